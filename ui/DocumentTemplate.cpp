#include "ui/DocumentTemplate.h"

#include "fw/CDocTemplate.h"
#include "fw/CMDIFrameWnd.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"
#include "ui/LeftView.h"

CDocTemplate* CreateOrbKeysDocTemplate()
{
    // The framework's child frame holds the folder tree until the document window with its
    // splitters (CChildFrame) takes its place.
    return new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), RUNTIME_CLASS(CMDIChildWnd),
                                 RUNTIME_CLASS(CLeftView));
}
