/*
 * Hosts the macro text control and its toolbar in a view, and routes edit commands, searches and
 * saving between them and the surrounding pane. Commands and their enabled states arrive through
 * OnCmdMsg, while notifications from the control and the find dialog arrive through OnWndMsg. The
 * pane decides whether the text has changed and stores it; the view asks it again whenever the
 * toolbar is updated. The find dialog and the view point at each other, so whichever goes first
 * has to cut the link. The last search text and flags are shared by all editor views.
 */
#include "ui/ProEPPaneEditor.h"

#include "fw/CDocument.h"
#include "fw/CFrameWnd.h"
#include "fw/CTime.h"
#include "fw/FrameworkIds.h"
#include "fw/FwPrompt.h"
#include "fw/ViewEdits.h"
#include "model/Item.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ChildFrame.h"
#include "ui/OrbKeysView.h"
#include "ui/MacroLineEnds.h"
#include "ui/Messages.h"
#include "ui/ProEPPane.h"

#include <string>

IMPLEMENT_DYNCREATE(ProEPPaneEditorView, CView)
IMPLEMENT_DYNCREATE(CProEPPaneEditor, ProEPPaneEditorView)

CString g_lastFindText;
int g_lastFindFlags = FR_DOWN;

namespace {

void EnableMainWindow()
{
    if (g_mainFrame.window)
        ::EnableWindow(g_mainFrame.window, TRUE);
}

const CommandEntry<ProEPPaneEditorView> kEditorCommands[] = {
    {.first = ID_SAVE_MACRO, .onCommand = &ProEPPaneEditorView::OnSaveMacro,
     .onUpdate = &ProEPPaneEditorView::OnUpdateEditorSaveMacro},
    {.first = ID_EDIT_FIND, .onCommand = &ProEPPaneEditorView::OnEditFind},
};

} // namespace

void CProEPFindDialog::PostNcDestroy()
{
    // The view is told before the base class finishes with the object. The pointer is null when
    // the view was destroyed first, and then there is nobody to tell.
    if (m_view)
        m_view->OnFindDialogGone();
    CFindReplaceDialog::PostNcDestroy();
}

ProEPPaneEditorView::~ProEPPaneEditorView()
{
    // OnDestroy normally deletes the control and clears the pointer, which makes this a no-op; it
    // matters for a view that never got that far.
    delete m_edit;
}

CProEPPaneEditCtrl* ProEPPaneEditorView::CreateEditCtrl()
{
    return new CProEPPaneEditCtrl;
}

int ProEPPaneEditorView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    m_edit = CreateEditCtrl();
    if (!m_edit->Create(WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_EDITOR_EDIT))
        return -1;
    if (!m_toolBar.CreateBar(this, WS_VISIBLE | TBSTYLE_FLAT, IDW_EDITOR_TOOLBAR))
        return -1;
    m_toolBar.LoadButtons(IDR_EDITOR_TOOLBAR, {{ID_SAVE_MACRO, ImageFileSave, "Save macro"}});
    // The control was created with an empty rectangle, so it gets its first real size here, once
    // both windows exist.
    AdjustLayout();
    return 0;
}

// The toolbar across the top; the editor below it, from one pixel left of the client area.
void ProEPPaneEditorView::AdjustLayout()
{
    // Size messages can arrive while the view is still being created, before the control or
    // toolbar has a window.
    if (!m_edit || !m_edit->m_hWnd || !m_toolBar.m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    int barHeight = m_toolBar.CalcThickness(client);
    m_toolBar.MoveWindow(CRect(client.left, client.top, client.right, client.top + barHeight));
    m_edit->MoveWindow(CRect(client.left - 1, client.top + barHeight, client.right, client.bottom));
}

void ProEPPaneEditorView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    AdjustLayout();
}

void ProEPPaneEditorView::OnSetFocus(HWND oldFocus)
{
    CView::OnSetFocus(oldFocus);
    if (m_edit && m_edit->m_hWnd)
        m_edit->SetFocus();   // the keys are for the text
    UpdateToolBar();
}

void ProEPPaneEditorView::OnDestroy()
{
    if (m_findDialog) {
        // The link is cut first because the close is only posted: the dialog outlives this call
        // and must not call back into a destroyed view. With the link gone OnFindDialogGone will
        // not run, so the main window is enabled here.
        m_findDialog->m_view = nullptr;
        m_findDialog->PostMessage(WM_CLOSE);
        m_findDialog = nullptr;
        EnableMainWindow();
    }
    if (m_edit) {
        m_edit->DestroyWindow();
        delete m_edit;
        // Later focus, layout and toolbar calls test this pointer, so it must not keep the deleted
        // address.
        m_edit = nullptr;
    }
    CView::OnDestroy();
}

void ProEPPaneEditorView::OnDraw(HDC)
{
    if (m_edit && m_edit->m_hWnd)
        m_edit->UpdateScrollBars();
}

void ProEPPaneEditorView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (m_edit && m_edit->m_hWnd)
        m_edit->Invalidate();
    UpdateToolBar();
}

void ProEPPaneEditorView::UpdateToolBar()
{
    if (m_toolBar.m_hWnd && m_edit)
        m_toolBar.UpdateFromOwner();
}

void ProEPPaneEditorView::BecomeActiveView()
{
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() != this)
        frame->SetActiveView(this, FALSE);
}

LRESULT ProEPPaneEditorView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEACTIVATE) {
        // The base class handles the click first, so this view is made active last and stays so,
        // whatever was activated on the message's way up.
        LRESULT result = CView::WindowProc(message, wParam, lParam);
        BecomeActiveView();
        return result;
    }
    return CView::WindowProc(message, wParam, lParam);
}

BOOL ProEPPaneEditorView::OnWndMsg(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message == CFindReplaceDialog::FindReplaceMessage()) {
        *result = OnFindReplace(lParam);
        return TRUE;
    }
    if (message == CommitEditsMessage()) {
        CommitEdits();
        *result = 0;
        return TRUE;
    }
    if (message == CEditCtrl::EditChangeMessage()) {
        *result = OnEditChange();
        return TRUE;
    }
    return FALSE;
}

// A user edit marks the document modified at once, before anything is saved into the item.
LRESULT ProEPPaneEditorView::OnEditChange()
{
    if (CDocument* doc = GetDocument())
        doc->SetModifiedFlag(TRUE);
    UpdateToolBar();
    return 0;
}

BOOL ProEPPaneEditorView::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // A null ui means carry the command out; otherwise only its enabled state is wanted. The table
    // is tried first, so Save and Find are handled even without a control.
    if (DispatchCommand(this, kEditorCommands, id, ui))
        return TRUE;
    if (!m_edit)
        return FALSE;
    if (ui && ui->m_probeOnly) {
        // A probe only asks whether the id is handled here and must change nothing. This list has
        // to match the switch below, or a probe and the real command would disagree.
        return id == ID_EDIT_CUT || id == ID_EDIT_COPY || id == ID_EDIT_PASTE || id == ID_EDIT_SELECT_ALL ||
               id == ID_EDIT_UNDO || id == ID_EDIT_REDO || id == ID_EDIT_CLEAR;
    }
    switch (id) {
    case ID_EDIT_CUT: ui ? OnUpdateEditCut(ui) : OnEditCut(); return TRUE;
    case ID_EDIT_COPY: ui ? OnUpdateEditCopy(ui) : OnEditCopy(); return TRUE;
    // Paste, Select All and Clear set no state on an update: they claim the command and leave ui
    // as it came.
    case ID_EDIT_PASTE: if (!ui) OnEditPaste(); return TRUE;
    case ID_EDIT_SELECT_ALL: if (!ui) OnEditSelectAll(); return TRUE;
    case ID_EDIT_UNDO: ui ? OnUpdateEditUndo(ui) : OnEditUndo(); return TRUE;
    case ID_EDIT_REDO: ui ? OnUpdateEditRedo(ui) : OnEditRedo(); return TRUE;
    case ID_EDIT_CLEAR: if (!ui) OnEditClear(); return TRUE;
    default: return FALSE;
    }
}

void ProEPPaneEditorView::OnEditCut()
{
    m_edit->DeleteSelection(TRUE, TRUE);
}

void ProEPPaneEditorView::OnUpdateEditCut(CCmdUI* ui)
{
    ui->Enable(m_edit->IsSelected());
}

void ProEPPaneEditorView::OnEditCopy()
{
    m_edit->CopySelection();
}

void ProEPPaneEditorView::OnUpdateEditCopy(CCmdUI* ui)
{
    ui->Enable(m_edit->IsCopyEnabled());
}

void ProEPPaneEditorView::OnEditPaste()
{
    m_edit->PasteText();
}

void ProEPPaneEditorView::OnEditSelectAll()
{
    m_edit->MakeSelection(SelectAll);
}

void ProEPPaneEditorView::OnEditUndo()
{
    m_edit->Undo();
}

void ProEPPaneEditorView::OnUpdateEditUndo(CCmdUI* ui)
{
    ui->Enable(m_edit->CanUndo());
}

void ProEPPaneEditorView::OnEditRedo()
{
    m_edit->Redo();
}

void ProEPPaneEditorView::OnUpdateEditRedo(CCmdUI* ui)
{
    ui->Enable(m_edit->CanRedo());
}

void ProEPPaneEditorView::OnEditClear()
{
    m_edit->DeleteChar();
}

// ---- The item and the pane ----

// The pane knows the item its text was loaded from (and refuses a protected one, or while the
// program is locked); the list and the document it saves into are this view's own.
bool ProEPPaneEditorView::MacroChanged() const
{
    // Under any other kind of parent the cast gives null and the answer is false, so the save
    // button is disabled and CommitEdits asks nothing.
    auto* pane = dynamic_cast<CProEPPane*>(GetParent());
    return pane && m_edit && pane->IsMacroChanged();
}

bool ProEPPaneEditorView::SaveMacro()
{
    auto* pane = dynamic_cast<CProEPPane*>(GetParent());
    return pane && m_edit && pane->SaveMacro();
}

void ProEPPaneEditorView::OnSaveMacro()
{
    SaveMacro();
    // The button is asked again whether or not the save succeeded, since its state comes from
    // comparing the texts, not from the result.
    UpdateToolBar();
}

void ProEPPaneEditorView::OnUpdateEditorSaveMacro(CCmdUI* ui)
{
    try {
        if (!m_edit)
            return;
        bool changed = MacroChanged();
        // The previous answer has to be read before m_textChanged is overwritten below, or the
        // change that triggers the redraw would be missed.
        bool wasChanged = m_edit->m_textChanged != 0;
        ui->Enable(changed);
        m_edit->m_textChanged = changed;
        ui->SetCheck(0);
        // Asked after every message the program takes: the bar is redrawn only when the answer changes.
        if (changed != wasChanged)
            m_toolBar.Invalidate();
    } catch (...) {
        g_prompts.messageBox(m_hWnd, "Exception: OnUpdateEditorSaveMacro (button)", kProgramCaption, MB_OK);
    }
}

void ProEPPaneEditorView::CommitEdits()
{
    if (MacroChanged())
        GetParent()->SendMessage(WM_PROEP_ASK_SAVE, 0, 0);   // the pane asks, then stores or reloads
}

// ---- Find ----

void ProEPPaneEditorView::OnEditFind()
{
    // A view has one find dialog at most; asking again brings the open one to the front of the
    // keyboard input.
    if (m_findDialog) {
        m_findDialog->SetFocus();
        return;
    }
    auto* dialog = new CProEPFindDialog;
    dialog->m_view = this;
    if (!dialog->Create(TRUE, g_lastFindText, nullptr, static_cast<DWORD>(g_lastFindFlags), this)) {
        if (dialog->m_hWnd)
            dialog->DestroyWindow();   // bound or not, the window goes; an unbound object stays
        else
            delete dialog;
        return;
    }
    // Remembered, and the main window disabled, only after creation succeeded, so a failed dialog
    // leaves no stale pointer and no locked main window.
    m_findDialog = dialog;
    if (g_mainFrame.window)
        ::EnableWindow(g_mainFrame.window, FALSE);
}

void ProEPPaneEditorView::OnFindDialogGone()
{
    m_findDialog = nullptr;
    // The main window is enabled before the focus is taken, because a child of a disabled window
    // cannot receive it.
    EnableMainWindow();
    SetFocus();
}

LRESULT ProEPPaneEditorView::OnFindReplace(LPARAM lParam)
{
    CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
    // A notification that does not come from this view's own dialog repeats the last search with
    // the stored text and flags.
    if (!dialog || dialog != m_findDialog) {
        FindText(g_lastFindText, static_cast<DWORD>(g_lastFindFlags));
        SetFocus();
        return 0;
    }
    if (dialog->IsTerminating()) {
        // m_findDialog stays set here; OnFindDialogGone clears it once the window is really gone.
        EnableMainWindow();   // before the dialog's window goes, so the activation finds a window
        return 0;
    }
    g_lastFindText = dialog->GetFindString();
    // Only the search options are kept, because they are also the starting flags of the next
    // dialog. A click on Find Next with match case, searching down, brings 1 + 4 + 8 = 13, and 5
    // is stored: the 8 is FR_FINDNEXT, which describes the click.
    g_lastFindFlags = static_cast<int>(dialog->GetFlags() & (FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE));
    FindText(g_lastFindText, static_cast<DWORD>(g_lastFindFlags));
    dialog->SetFocus();
    return 0;
}

BOOL ProEPPaneEditorView::FindText(LPCSTR text, DWORD flags)
{
    if (!m_edit)
        return FALSE;
    BOOL found = m_edit->FindText(text, (flags & FR_DOWN) != 0, (flags & FR_MATCHCASE) != 0, (flags & FR_WHOLEWORD) != 0);
    // OnTextNotFound does nothing in this class, so a failed search is silent unless a derived
    // view overrides it.
    if (!found)
        OnTextNotFound(text);
    return found;
}

// ---- CProEPPaneEditor ----

int CProEPPaneEditor::OnCreate(LPCREATESTRUCTA cs)
{
    // The base class creates the control, so m_edit can be used below only after it succeeded.
    if (ProEPPaneEditorView::OnCreate(cs) == -1)
        return -1;
    LOGFONTA logFont = {};
    // Starting from the system's GUI font keeps its height and character set; the face, style and
    // pitch are replaced below. A width of 0 lets the system choose the one that suits the height.
    CFont::GetLogFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), &logFont);
    lstrcpynA(logFont.lfFaceName, "Courier New", LF_FACESIZE);
    logFont.lfWidth = 0;
    logFont.lfEscapement = 0;
    logFont.lfOrientation = 0;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfItalic = FALSE;
    logFont.lfUnderline = FALSE;
    logFont.lfStrikeOut = FALSE;
    // Lines are broken by a count of characters: where the system lacks Courier New, the font it
    // gives instead must be fixed-pitch too, or the lines would outgrow the control.
    logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // The font is a member because the control goes on drawing with it after this call. If it
    // cannot be created, the control keeps the font it had.
    if (m_font.CreateFontIndirect(logFont))
        m_edit->SetFont(m_font, TRUE);
    return 0;
}

BOOL CProEPPaneEditor::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // Claimed before the base class sees it: returning TRUE ends the routing, so invoking the
    // command here does nothing, and a probe leaves ui untouched.
    if (id == ID_EDIT_PROPERTIES) {   // item properties are not for the editor
        if (ui && !ui->m_probeOnly)
            ui->Enable(FALSE);
        return TRUE;
    }
    return ProEPPaneEditorView::OnCmdMsg(id, ui);
}
