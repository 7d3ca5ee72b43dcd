#include "ui/MyToolBar.h"

#include "fw/CWinApp.h"

IMPLEMENT_DYNAMIC(CMyToolBar, CToolBar)

BOOL CMyToolBar::OnCmdMsg(UINT id, CCmdUI* ui)
{
    static const CommandEntry<CMyToolBar> kCommands[] = {
        {.first = ID_FILE_SAVE, .onCommand = &CMyToolBar::OnFileSave, .onUpdate = &CMyToolBar::OnUpdateFileSave},
    };
    return DispatchCommand(this, kCommands, id, ui);
}

void CMyToolBar::OnUpdateFileSave(CCmdUI*)
{
    // The child frame's needs-save flag belongs to the document window; the toolbar leaves the
    // button as the frame's routing set it until document windows report the flag.
}

void CMyToolBar::OnFileSave()
{
    // The item list's column layout is saved with the list view.
}
