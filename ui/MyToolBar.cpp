#include "ui/MyToolBar.h"

#include "fw/CDocument.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CWinApp.h"

IMPLEMENT_DYNAMIC(CMyToolBar, CToolBar)

BOOL CMyToolBar::OnCmdMsg(UINT id, CCmdUI* ui)
{
    static const CommandEntry<CMyToolBar> kCommands[] = {
        {.first = ID_FILE_SAVE, .onUpdate = &CMyToolBar::OnUpdateFileSave},
    };
    return DispatchCommand(this, kCommands, id, ui);
}

void CMyToolBar::OnUpdateFileSave(CCmdUI* ui)
{
    CWnd* main = CWinApp::GetMainWnd();
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return;
    CMDIChildWnd* child = static_cast<CMDIFrameWnd*>(main)->MDIGetActive();
    if (!child)
        return;
    // The document window's own needs-save mark (set for a new document) joins this test when
    // the document windows keep one.
    CDocument* doc = child->GetActiveDocument();
    ui->Enable(doc && doc->IsModified());
}
