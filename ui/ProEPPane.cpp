/*
 * Shows the selected item in the active tab and carries edits from the macro editor back into the
 * item they were made for. SetItem notes the item and loads the active tab; LoadEditor keeps the
 * text as the editor returns it, and EditorTextChanged compares against that copy. A change found
 * when the user leaves is parked in m_pendingItem and m_pendingMacro, OnAskSave takes the pair out
 * and asks, and StoreMacro writes it. Item pointers are not owned, so they are looked up in
 * GlobalItemList after a wait. Macros are stored with CR LF and edited with LF, and are converted
 * on the way in and out.
 */
#include "ui/ProEPPane.h"

#include "fw/CFrameWnd.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ChildFrame.h"
#include "ui/MacroLineEnds.h"
#include "ui/Messages.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"

IMPLEMENT_DYNCREATE(CProEPPane, CTabView)

namespace {

void ShowCatchAll(HWND owner, LPCSTR text)
{
    g_prompts.messageBox(owner, text, kProgramCaption, MB_OK);
}

// Keys that would change an edit's text: characters, Enter, Backspace, Delete, and the clipboard
// and undo chords.
bool ChangesText(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return false;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    UINT key = static_cast<UINT>(msg.wParam);
    switch (key) {
    case VK_RETURN:
    case VK_BACK:
    case VK_DELETE:
        return true;
    case VK_INSERT:
        return shift;
    // Without Ctrl these are ordinary letters and go on to the character test below.
    case 'V':
    case 'X':
    case 'Z':
    case 'Y':
        if (ctrl)
            return true;
        break;
    default:
        break;
    }
    // With Ctrl or Alt held the key is a command or menu chord, not typing; the chords that do
    // change text were dealt with above.
    if (ctrl || GetKeyState(VK_MENU) < 0)
        return false;
    BYTE state[256] = {};
    GetKeyboardState(state);
    WORD chars[2] = {};
    // The scan code sits in bits 16 to 23 of lParam: 0x001E0001 gives 0x1E. Control characters are
    // filtered out by the comparison with a space: Tab yields 9 and Escape 27, both below 32,
    // while "a" yields 97 and counts.
    return ToAscii(key, static_cast<UINT>((msg.lParam >> 16) & 0xFF), state, chars, 0) > 0 && chars[0] >= ' ';
}

} // namespace

CProEPPaneEditor* CProEPPane::GetEditor() const
{
    // The view is found by its type, so the order in which the tabs were added does not matter.
    // Null means that neither tab holds one, and callers have to test for it.
    for (int tab : {0, 1}) {
        if (auto* editor = dynamic_cast<CProEPPaneEditor*>(GetTabView(tab)))
            return editor;
    }
    return nullptr;
}

CProEPPPaneProperties* CProEPPane::GetPropertiesView() const
{
    for (int tab : {0, 1}) {
        if (auto* view = dynamic_cast<CProEPPPaneProperties*>(GetTabView(tab)))
            return view;
    }
    return nullptr;
}

COrbKeysView* CProEPPane::GetItemList() const
{
    auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
    return frame ? frame->GetItemListView() : nullptr;
}

COrbKeysDoc* CProEPPane::GetOrbDocument() const
{
    return dynamic_cast<COrbKeysDoc*>(GetDocument());
}

CItem* CProEPPane::GetEditableItem() const
{
    return m_currentItem && !m_currentItem->m_passwordEnabled ? m_currentItem : nullptr;
}

bool CProEPPane::EditorIsActive() const
{
    CView* active = GetActiveTabView();
    // Without the null test, a pane with no active tab and no editor would compare null with null
    // and report the editor as active.
    return active && active == GetEditor();
}

bool CProEPPane::PropertiesAreActive() const
{
    CView* active = GetActiveTabView();
    return active && active == GetPropertiesView();
}

// ---- Showing an item ----

void CProEPPane::SetItem(CItem* item)
{
    try {
        // Set before anything else, because GetEditableItem, used throughout the rest of this
        // method, reads it.
        m_currentItem = item;
        CProEPPPaneProperties* properties = GetPropertiesView();
        // The grid never holds on to an item the pane no longer shows.
        if (properties && properties->m_item && properties->m_item != GetEditableItem())
            properties->ForgetItem();
        // A non-null GetEditableItem implies that item is not null, so it may be read here.
        m_macroCopy = GetEditableItem() ? item->m_macro : CString();
        // With the other tab in front the editor keeps its old text and m_shownItem its old item.
        // EditorTextChanged then answers false for the new item, and OnActivateView loads the
        // editor when its tab comes back.
        if (EditorIsActive())
            LoadEditor();
        if (properties && PropertiesAreActive())
            properties->ExchangeItem(CProEPPPaneProperties::Exchange::Load);
    } catch (...) {
        ShowCatchAll(m_hWnd, "Exception: CProEPPane::SetItem");
    }
}

void CProEPPane::LoadEditor()
{
    CProEPPaneEditor* editor = GetEditor();
    CProEPPaneEditCtrl* control = editor ? editor->GetEditCtrl() : nullptr;
    if (!control)
        return;
    try {
        control->SetText(GetEditableItem() ? CrLfToLf(m_macroCopy) : CString());
        // The editor may normalise what it was given (a lone CR): what it holds now is the text
        // against which a change is found.
        m_shownText = control->GetText();
        m_shownItem = GetEditableItem();
        control->m_textChanged = FALSE;
    } catch (...) {
        ShowCatchAll(m_hWnd, "SetItem: l_ECtrl->SetText(strBcg)");
    }
    // Stands outside the try block, so a protected item or a locked program leaves the editor
    // read-only even when loading the text threw.
    control->SetReadOnly(!GetEditableItem() || theApp.IsLocked());
}

void CProEPPane::LoadProperties(CItem* item)
{
    if (!item)
        return;
    CProEPPPaneProperties* properties = GetPropertiesView();
    if (!properties || !PropertiesAreActive())
        return;
    if (item != m_currentItem)
        SetItem(item);   // the grid shows only the pane's own item
    else
        properties->ExchangeItem(CProEPPPaneProperties::Exchange::Load);
}

// ---- Editor changes ----

bool CProEPPane::EditorTextChanged()
{
    CProEPPaneEditor* editor = GetEditor();
    CProEPPaneEditCtrl* control = editor ? editor->GetEditCtrl() : nullptr;
    CItem* item = GetEditableItem();
    // The editor may still hold the text of an earlier item; comparing that for the current one
    // would offer to save one item's macro into another.
    if (!control || !item || m_shownItem != item)
        return false;
    // The texts themselves are compared, so a character typed and deleted again counts as no
    // change and raises no question.
    return control->GetText() != m_shownText;
}

BOOL CProEPPane::IsMacroChanged()
{
    return EditorTextChanged() && !theApp.IsLocked();
}

BOOL CProEPPane::SaveMacro()
{
    if (theApp.IsLocked()) {
        ShowLockedMessage();
        return FALSE;
    }
    CItem* item = GetEditableItem();
    CProEPPaneEditor* editor = GetEditor();
    // The text is written only when the editor was loaded with this very item.
    if (!item || !editor || m_shownItem != item)
        return FALSE;
    StoreMacro(item, LfToCrLf(editor->GetEditCtrl()->GetText()), item);
    // Saving answers a question that is still waiting. A WM_PROEP_ASK_SAVE already in the queue
    // then finds no pending item and an unchanged editor, and ends without asking.
    m_pendingMacro.Empty();
    m_pendingItem = nullptr;
    return TRUE;
}

void CProEPPane::StoreMacro(CItem* item, const CString& macro, CItem* select)
{
    item->m_macro = macro;
    item->m_modified = CTime::GetCurrentTime();
    if (item == m_currentItem) {
        m_macroCopy = macro;
        // The saved text becomes the new base for comparison; otherwise the editor would go on
        // reporting a change that has been stored.
        if (m_shownItem == item && GetEditor())
            m_shownText = GetEditor()->GetEditCtrl()->GetText();
    }
    if (COrbKeysDoc* document = GetOrbDocument())
        document->SetModifiedFlag(TRUE);
    if (COrbKeysView* list = GetItemList())
        list->RefreshList(-1, select);
}

void CProEPPane::OnCheckModified()
{
    try {
        // Sent by the edit control when the focus goes to the item list or the folder tree. Item
        // and text are captured at once, because selecting another item there reloads the editor
        // before the posted question is handled.
        if (!EditorIsActive() || !EditorTextChanged() || theApp.IsLocked())
            return;
        m_pendingItem = m_currentItem;
        m_pendingMacro = LfToCrLf(GetEditor()->GetEditCtrl()->GetText());
        // The flag keeps a single question in the queue however often the focus leaves. If posting
        // fails it stays false, and the next departure tries again.
        if (!m_askPosted)
            m_askPosted = PostMessage(WM_PROEP_ASK_SAVE) != FALSE;
    } catch (...) {
        ShowCatchAll(m_hWnd, "Exception: OnUpdateEditorSaveMacro (button)");
    }
}

void CProEPPane::OnAskSave()
{
    m_askPosted = false;
    // Sent with nothing waiting (the editor before a save or a close): the editor's text now.
    if (!m_pendingItem && EditorTextChanged() && !theApp.IsLocked()) {
        m_pendingItem = m_currentItem;
        m_pendingMacro = LfToCrLf(GetEditor()->GetEditCtrl()->GetText());
    }
    // The pair is moved into locals and the members are cleared before the message box. The box
    // dispatches messages, so a new pair parked meanwhile is neither mixed with this one nor wiped
    // afterwards.
    CItem* item = m_pendingItem;
    CString macro = m_pendingMacro;
    m_pendingItem = nullptr;
    m_pendingMacro.Empty();
    // The item may have gone, or been protected, while the question waited: nothing to ask then.
    if (!item || !GlobalItemList.Contains(item) || item->m_passwordEnabled)
        return;
    int answer = g_prompts.messageBox(m_hWnd, "Do you want to save changes in macro?", kProgramCaption,
                                      MB_YESNO | MB_ICONQUESTION);
    // Looked up again, since the item can be deleted or protected while the box is open. Contains
    // comes first, so a pointer to a deleted item is not read.
    bool stillThere = GlobalItemList.Contains(item) && !item->m_passwordEnabled;
    if (answer == IDYES) {
        if (!stillThere || theApp.IsLocked())
            return;
        COrbKeysView* list = GetItemList();
        // A late Yes does not pull the user back: after editing A and clicking B, the macro goes
        // into A while the list keeps B selected.
        CItem* select = item == m_currentItem || !list ? item : list->GetSelectedItem();
        StoreMacro(item, macro, select);
        return;
    }
    // No: the editor shows again what it was given, when it still shows that item.
    if (stillThere && item == m_currentItem && m_shownItem == item)
        LoadEditor();
}

// ---- Tabs ----

void CProEPPane::OnActivateTab(int newTab, int)
{
    OnChangeActiveTab(newTab);
}

LRESULT CProEPPane::OnChangeActiveTab(int index)
{
    CFrameWnd* frame = GetParentFrame();
    CView* view = index < 0 ? nullptr : GetTabView(index);
    // The frame is told first, so commands go to the view of the new tab by the time its contents
    // are loaded.
    if (frame)
        frame->SetActiveView(view, TRUE);
    OnActivateView(view);
    return 0;
}

void CProEPPane::OnActivateView(CView* view)
{
    if (!view || !m_currentItem)
        return;
    if (view == GetPropertiesView() && EditorTextChanged() && !theApp.IsLocked()) {
        m_pendingItem = m_currentItem;
        m_pendingMacro = LfToCrLf(GetEditor()->GetEditCtrl()->GetText());
        // Sent rather than posted: the answer is in before SetItem below fills the grid, which
        // therefore shows the macro as saved or as left alone.
        SendMessage(WM_PROEP_ASK_SAVE);
    }
    SetItem(m_currentItem);
}

// ---- Messages ----

LRESULT CProEPPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both private messages are handled here and still passed on to the base class below.
    if (message == WM_PROEP_ASK_SAVE)
        OnAskSave();
    else if (message == WM_PROEP_CHECK_MODIFIED)
        OnCheckModified();
    // The pane is no view of its own for the frame: the view of its active tab is.
    if (message == WM_MOUSEACTIVATE || message == WM_SETFOCUS)
        return CWnd::WindowProc(message, wParam, lParam);
    return CTabView::WindowProc(message, wParam, lParam);
}

BOOL CProEPPane::PreTranslateMessage(MSG* msg)
{
    if (RefuseLockedKey(*msg))
        return TRUE;
    // Acts on the release of Tab: with Shift the previous pane gets the focus, without it the
    // folder tree. The message is not swallowed and goes on to the base class.
    if (msg->message == WM_KEYUP && msg->wParam == VK_TAB) {
        auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
        if (frame && GetKeyState(VK_SHIFT) < 0)
            frame->OnCmdMsg(ID_PREV_PANE, nullptr);
        else if (frame)
            frame->ActivateFolderTree();
    }
    return CTabView::PreTranslateMessage(msg);
}

bool CProEPPane::RefuseLockedKey(const MSG& msg)
{
    if (!theApp.IsLocked() || !ChangesText(msg))
        return false;
    CProEPPaneEditor* editor = GetEditor();
    // Keys meant for windows outside the editor pass untouched; the editor view and its children
    // are covered.
    if (!editor || !editor->m_hWnd || (msg.hwnd != editor->m_hWnd && !::IsChild(editor->m_hWnd, msg.hwnd)))
        return false;
    // The program may have been locked after LoadEditor last set this state, so the control is
    // brought into line here.
    editor->GetEditCtrl()->SetReadOnly(true);
    ShowLockedMessage();
    return true;
}

void CProEPPane::ShowLockedMessage()
{
    g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption, MB_OK | MB_ICONWARNING);
}

void CProEPPane::OnUpdate(CView*, LPARAM, CObject*)
{
    if (HWND tabs = GetTabControl())
        InvalidateRect(tabs, nullptr, TRUE);
    if (CView* view = GetActiveTabView())
        view->UpdateWindow();
}

void CProEPPane::OnDraw(HDC)
{
    if (HWND tabs = GetTabControl())
        InvalidateRect(tabs, nullptr, TRUE);
    if (CView* view = GetActiveTabView())
        view->UpdateWindow();
}
