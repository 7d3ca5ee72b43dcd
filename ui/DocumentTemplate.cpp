#include "ui/DocumentTemplate.h"

#include "fw/CDocTemplate.h"
#include "fw/CMDIFrameWnd.h"
#include "model/OrbKeysDoc.h"
#include "res/resource.h"
#include "ui/LeftView.h"

CDocTemplate* CreateOrbKeysDocTemplate()
{
    // The document window is a plain MDI child until the child frame with its splitters is in.
    return new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), RUNTIME_CLASS(CMDIChildWnd),
                                 RUNTIME_CLASS(CLeftView));
}
