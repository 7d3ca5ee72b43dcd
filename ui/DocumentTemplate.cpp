#include "ui/DocumentTemplate.h"

CDocTemplate* CreateOrbKeysDocTemplate()
{
    // Call point: new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc),
    // RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CLeftView)) once those classes are in.
    return nullptr;
}
