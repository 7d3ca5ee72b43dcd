/*
 * Answers the toolbar's Save command: the update handler decides whether the button is live from
 * the active document window, and the command handler stores the item list's columns.
 */
#include "ui/MyToolBar.h"

#include "fw/CDocument.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CWinApp.h"
#include "platform/MainFrameLink.h"
#include "ui/ChildFrame.h"
#include "ui/OrbKeysView.h"

IMPLEMENT_DYNAMIC(CMyToolBar, CToolBar)

BOOL CMyToolBar::OnCmdMsg(UINT id, CCmdUI* ui)
{
    static const CommandEntry<CMyToolBar> kCommands[] = {
        {.first = ID_FILE_SAVE, .onCommand = &CMyToolBar::OnFileSave, .onUpdate = &CMyToolBar::OnUpdateFileSave},
    };
    return DispatchCommand(this, kCommands, id, ui);
}

void CMyToolBar::OnUpdateFileSave(CCmdUI* ui)
{
    // The static cast below relies on this kind check.
    CWnd* main = CWinApp::GetMainWnd();
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return;
    CMDIChildWnd* child = static_cast<CMDIFrameWnd*>(main)->MDIGetActive();
    if (!child)
        return;
    // A new document is unmodified but still has something to save.
    auto* frame = dynamic_cast<CChildFrame*>(child);
    COrbKeysView* list = frame ? frame->GetItemListView() : nullptr;
    // A child without an item list falls back on its own active document; with no document at all,
    // the frame's flag alone decides.
    CDocument* doc = list ? list->GetDocument() : child->GetActiveDocument();
    ui->Enable((frame && frame->m_needsSave) || (doc && doc->IsModified()));
}

void CMyToolBar::OnFileSave()
{
    SaveListColumnLayout();
}
