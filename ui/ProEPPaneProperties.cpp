/*
 * Shows one item in a property grid and writes changes back into it. ExchangeItem(Load) fills the
 * rows and records the item in both the view and the grid. A change in the grid sends
 * ID_APPLY_PROPERTIES to the view, whose OnApply runs ExchangeItem(Save). The Key Shortcut row has
 * its own editor window, which leaves its key in m_keyCode; SaveValues stores that code and not
 * the row's text. An editor whose window is gone waits in m_retired until a posted message deletes
 * it, since its own code may still be running.
 */
#include "ui/ProEPPaneProperties.h"

#include "fw/FwPrompt.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/Messages.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"

IMPLEMENT_DYNCREATE(CProEPPPaneProperties, CView)

namespace {

// Posted to the grid: delete the key editors whose windows are gone.
constexpr UINT WM_DELETE_RETIRED_KEY_EDITS = WM_APP + 0x70;

// The index in this table is the value kept in m_playbackSpeed, so the order is fixed: 0 is
// "Recorded speed", 3 is "Ten times".
const char* const kSpeedOptions[] = {"Recorded speed", "Two times", "Five times", "Ten times", "As fast as possible"};
// Must match the number of entries above; LoadValues and SaveValues use it as their bound.
constexpr int kSpeedCount = 5;

const CommandEntry<CProEPPPaneProperties> kPropertiesCommands[] = {
    {.first = ID_APPLY_PROPERTIES, .onCommand = &CProEPPPaneProperties::OnApply,
     .onUpdate = &CProEPPPaneProperties::OnUpdateApply},
    {.first = ID_EDIT_CLEAR, .onCommand = &CProEPPPaneProperties::OnEditClear},
};

void ShowLockedMessage(HWND owner)
{
    g_prompts.messageBox(owner, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption, MB_OK | MB_ICONWARNING);
}

} // namespace

// The in-place key editor: a CHotKeyEdit that writes its text into the Key Shortcut row and
// tells the grid when its window is gone, so the grid deletes it.
class GridKeyEdit : public CHotKeyEdit, public HotKeyGridProperty {
public:
    // Both references are kept, so the grid and the row must outlive the editor's use of them.
    GridKeyEdit(CProEPPropList& list, CGridProperty& property) : m_list(list), m_property(property) {}
    void SetValueText(const CString& text) override { m_property.SetText(text); }

protected:
    void PostNcDestroy() override
    {
        CHotKeyEdit::PostNcDestroy();
        m_list.OnKeyEditDestroyed(this);
    }

private:
    CProEPPropList& m_list;
    CGridProperty& m_property;
};

// ---- CProEPPropList ----

CProEPPropList::~CProEPPropList()
{
    // An editor still open joins the retired ones, and m_keyEdit is cleared because DeleteRetired
    // skips the editor it points to.
    if (m_keyEdit)
        m_retired.push_back(static_cast<GridKeyEdit*>(m_keyEdit));
    m_keyEdit = nullptr;
    DeleteRetired();
}

CProEPPPaneProperties* CProEPPropList::GetView() const
{
    return dynamic_cast<CProEPPPaneProperties*>(GetParent());
}

void CProEPPropList::OnPropertyChanged(CGridProperty* property)
{
    CPropertyGrid::OnPropertyChanged(property);
    CProEPPPaneProperties* view = GetView();
    if (!view)
        return;
    // A macro is played at least once: a smaller count is refused and the row shows the item's.
    if (property == view->m_playbackTimes && property->GetInt() < 1) {
        // Example: typing 0 for an item with count 3 puts 3 back and sends no command.
        property->SetInt(m_item ? m_item->m_repeatCount : 1);
        return;
    }
    view->m_modified = TRUE;
    // Sent, not posted: OnApply has run by the time this returns.
    if (m_item)
        view->SendMessage(WM_COMMAND, ID_APPLY_PROPERTIES);
}

// Opens the key editor when the Key Shortcut row is entered and stores its key when the row is
// left.
void CProEPPropList::OnSelectionChange(CGridProperty* newSel, CGridProperty* oldSel)
{
    if (!m_item)
        return;
    try {
        if (newSel && newSel->GetData() == kKeyShortcutData && !theApp.IsLocked())
            BeginKeyEdit(newSel);
        else
            m_keyEditing = FALSE;
        if (oldSel && oldSel->GetData() == kKeyShortcutData) {
            // The pointer is null if the editor already went on losing the focus;
            // OnKeyEditDestroyed has then dealt with its key.
            if (m_keyEdit) {
                // Read before closing, because CloseKeyEditor detaches the editor and drops the
                // key in it.
                m_keyCode = m_keyEdit->GetHotKey();
                oldSel->SetText(HotkeyToText(m_keyCode));
                CloseKeyEditor();
            }
            // Leaving the row unchanged writes nothing.
            CProEPPPaneProperties* view = GetView();
            if (view && m_item && m_keyCode != m_item->m_keyShortcut)
                view->ExchangeItem(CProEPPPaneProperties::Exchange::Save);
        }
    } catch (...) {
    }
}

// Returns FALSE when no edit starts. The key row gets the key editor, the other rows the grid's
// own edit.
BOOL CProEPPropList::EditItem(CGridProperty* property)
{
    if (!property || !m_item)
        return FALSE;   // an emptied grid takes no edits
    if (theApp.IsLocked()) {
        ShowLockedMessage(m_hWnd);
        return FALSE;
    }
    if (property->GetData() == kKeyShortcutData)
        return BeginKeyEdit(property);
    return CPropertyGrid::EditItem(property);
}

BOOL CProEPPropList::BeginKeyEdit(CGridProperty* property)
{
    if (!m_item || !property)
        return FALSE;
    // A second editor would replace the pointer to the first, so an open one just gets the focus
    // back.
    if (m_keyEdit && m_keyEdit->m_hWnd) {
        m_keyEdit->SetFocus();
        return TRUE;
    }
    try {
        EndEditItem(true);
        auto* edit = new GridKeyEdit(*this, *property);
        if (!edit->CreateEx(0, "EDIT", nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, KeyEditRect(property), this,
                            IDC_KEY_SHORTCUT_EDIT)) {
            // If the window was bound before creation failed, its end runs PostNcDestroy, which
            // has put the object in m_retired; deleting it here too would free it twice.
            if (!CWnd::LastCreationWasBound())
                delete edit;
            m_keyEditing = FALSE;
            return FALSE;
        }
        m_keyEdit = edit;
        edit->SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        edit->SetHotKey(m_item->m_keyShortcut);
        edit->ShowNoneIfEmpty();
        edit->m_inPlace = 1;
        // The editor serves as its own HotKeyGridProperty: its text goes through SetValueText into
        // the row, its key code into m_keyCode.
        edit->m_gridProperty = edit;
        edit->m_result = &m_keyCode;
        // The row is blank beneath the editor; CloseKeyEditor fills it again from m_keyCode.
        property->SetText("");
        edit->SetFocus();
        m_keyEditing = TRUE;
        return TRUE;
    } catch (...) {
        m_keyEditing = FALSE;
        return FALSE;
    }
}

void CProEPPropList::CloseKeyEditor()
{
    CHotKeyEdit* edit = m_keyEdit;
    if (!edit)
        return;
    // Cleared before DestroyWindow, so that OnKeyEditDestroyed does not take this for the open
    // editor and save its key.
    m_keyEdit = nullptr;
    m_keyEditing = FALSE;
    edit->m_inPlace = 0;   // nothing written back as it goes
    edit->m_gridProperty = nullptr;
    edit->m_result = nullptr;
    // An editor without a window gets no PostNcDestroy call, so it is queued by hand.
    if (edit->m_hWnd)
        edit->DestroyWindow();   // OnKeyEditDestroyed retires it
    else
        m_retired.push_back(static_cast<GridKeyEdit*>(edit));
    // Shows the code the grid holds; a caller that wants the typed key puts it in m_keyCode first.
    if (CGridProperty* row = FindItemByData(kKeyShortcutData); row && m_item)
        row->SetText(HotkeyToText(m_keyCode));
    // Without a grid window nothing can be posted, and the destructor deletes the queued editors.
    if (m_hWnd)
        PostMessage(WM_DELETE_RETIRED_KEY_EDITS);
}

// Runs inside the editor's own destruction (often inside its lost-focus message): the object is
// deleted later, from a posted message.
void CProEPPropList::OnKeyEditDestroyed(GridKeyEdit* edit)
{
    m_retired.push_back(edit);
    // False when CloseKeyEditor started the destruction, which tells a deliberate close from a
    // lost focus.
    bool wasOpen = edit == m_keyEdit;
    if (wasOpen) {
        // Must be null before the posted message is handled: DeleteRetired passes over m_keyEdit,
        // and the emptied queue would no longer hold it.
        m_keyEdit = nullptr;
        m_keyEditing = FALSE;
    }
    // While the grid is going down no key is saved; the editor stays queued for the destructor.
    if (m_destroying || !m_hWnd || !IsWindow(m_hWnd))
        return;
    PostMessage(WM_DELETE_RETIRED_KEY_EDITS);
    // The editor wrote its key back as it lost the focus: the key goes into the item at once.
    CProEPPPaneProperties* view = GetView();
    if (wasOpen && view && m_item && m_keyCode != m_item->m_keyShortcut) {
        view->m_modified = TRUE;
        view->ExchangeItem(CProEPPPaneProperties::Exchange::Save);
    }
}

void CProEPPropList::DeleteRetired()
{
    // The queue is swapped out first, so an editor retired during the deletions cannot change the
    // vector being walked.
    std::vector<GridKeyEdit*> retired;
    retired.swap(m_retired);
    for (GridKeyEdit* edit : retired) {
        if (edit != m_keyEdit)
            delete edit;
    }
}

// The value cell less one pixel on each side: 100..200 across becomes 101..199. An empty cell
// stays empty, which PlaceKeyEditor takes as "not on show".
CRect CProEPPropList::KeyEditRect(const CGridProperty* property) const
{
    CRect cell = GetValueRect(property);
    if (!cell.IsRectEmpty())
        InflateRect(&cell, -1, -1);
    return cell;
}

// Moves the open editor onto its row, or hides it while the row has no cell to show. It is hidden,
// not closed, so a later layout or scroll can bring it back.
void CProEPPropList::PlaceKeyEditor()
{
    if (!m_keyEdit || !m_keyEdit->m_hWnd)
        return;
    CGridProperty* row = FindItemByData(kKeyShortcutData);
    CRect rect = row ? KeyEditRect(row) : CRect();
    if (rect.IsRectEmpty()) {
        m_keyEdit->ShowWindow(SW_HIDE);
        return;
    }
    m_keyEdit->MoveWindow(rect);
    m_keyEdit->ShowWindow(SW_SHOW);
    m_keyEdit->Invalidate();
}

void CProEPPropList::AdjustLayout()
{
    // The base goes first, because the editor's place is taken from the rows as they are now laid
    // out.
    CPropertyGrid::AdjustLayout();
    PlaceKeyEditor();
}

void CProEPPropList::OnVScroll(UINT code)
{
    CPropertyGrid::OnVScroll(code);
    PlaceKeyEditor();
}

LRESULT CProEPPropList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DELETE_RETIRED_KEY_EDITS) {
        DeleteRetired();
        return 0;
    }
    // A parent gets WM_DESTROY before its children, so the flag is already set when the key
    // editor's window goes and OnKeyEditDestroyed saves nothing.
    if (message == WM_DESTROY)
        m_destroying = true;
    return CPropertyGrid::WindowProc(message, wParam, lParam);
}

// ---- CProEPPPaneProperties ----

CProEPPane* CProEPPPaneProperties::GetPane() const
{
    return dynamic_cast<CProEPPane*>(GetParent());
}

// Only the base view and the grid are required. The combo box and toolbar may fail to appear, so
// later code tests their handles.
int CProEPPPaneProperties::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    m_combo = CreateWindowExA(0, "COMBOBOX", nullptr,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | CBS_DROPDOWNLIST,
                              0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_PROPERTIES_COMBO)),
                              ResourceInstance(), nullptr);
    if (m_combo) {
        for (LPCSTR text : {"List item properties", "Tree item properties", "Macro editor properties"})
            ::SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        ::SendMessageA(m_combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        ::SendMessageA(m_combo, CB_SETCURSEL, 0, 0);
    }
    if (!m_propList.Create(WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_PROPERTIES_LIST))
        return -1;
    m_propList.SetBooleanLabels("On", "Off");
    BuildPropertyGrid();
    if (m_toolBar.CreateBar(this, WS_VISIBLE | TBSTYLE_FLAT, IDR_PROPERTIES_TOOLBAR))
        m_toolBar.LoadButtons(IDR_PROPERTIES_TOOLBAR, {{ID_APPLY_PROPERTIES, ImageProperties, "Apply"}});
    ForgetItem();
    AdjustLayout();
    return 0;
}

// Must run before the first LoadValues, which uses the row pointers without testing them.
void CProEPPPaneProperties::BuildPropertyGrid()
{
    m_propList.EnableDescriptionArea();
    m_mainGroup = new CGridProperty(CString("Main"));
    m_name = new CGridProperty("Name", CString(""), "");
    m_description = new CGridProperty("Description", CString(""), "");
    m_textShortcut = new CGridProperty("Text Shortcut", CString(""), "");
    // The data value marks this row for EditItem, OnSelectionChange and FindItemByData.
    m_keyShortcut = new CGridProperty("Key Shortcut", CString(""), "", kKeyShortcutData);
    for (CGridProperty* property : {m_name, m_description, m_textShortcut, m_keyShortcut})
        m_mainGroup->AddSubItem(property);
    m_propList.AddProperty(m_mainGroup);

    m_miscGroup = new CGridProperty(CString("Misc"));
    m_useClipboard = new CGridProperty("Use clipboard", false, "If true we pass text through clipboard");
    m_autoExpand = new CGridProperty("Auto-expand", false, "Some about auto-expand");
    m_partOfWord = new CGridProperty("Can be part of a word", false, "Some about can be part of a word");
    m_deactivate = new CGridProperty("Deactivate", false, "Some about deactivate");
    m_speed = new CGridProperty("Macro playback speed", CString(kSpeedOptions[0]),
                                "One of: Recorded speed, Two times, Five times, Ten times, or As fast as possible");
    for (LPCSTR option : kSpeedOptions)
        m_speed->AddOption(option);
    // The text has to stay one of the options, since SaveValues finds the speed by comparing it
    // with kSpeedOptions.
    m_speed->AllowEdit(false);
    m_playbackTimes = new CGridProperty("Playback times", 1, "How much times do you want to palyback your macro");
    for (CGridProperty* property : {m_useClipboard, m_autoExpand, m_partOfWord, m_deactivate, m_speed, m_playbackTimes})
        m_miscGroup->AddSubItem(property);
    m_propList.AddProperty(m_miscGroup);
}

void CProEPPPaneProperties::ExchangeItem(Exchange direction)
{
    CProEPPane* pane = GetPane();
    if (direction == Exchange::Load) {
        CItem* item = pane ? pane->GetEditableItem() : nullptr;
        if (!item) {
            ForgetItem();
            return;
        }
        // Both editors close without storing while the old item is still set, so a half-typed
        // value cannot end up in the new one.
        m_propList.CloseKeyEditor();
        m_propList.EndEditItem(false, false);
        m_item = item;
        // The view and the grid must name the same item, or MaySave refuses.
        m_propList.m_item = item;
        LoadValues(*item);
        m_modified = FALSE;
        UpdateToolBar();
        return;
    }
    if (!MaySave())
        return;
    try {
        SaveValues(*m_item);
    } catch (...) {
    }
}

// The pane is asked again at each save and the items are compared by address only, so an item the
// pane has moved away from is not written.
bool CProEPPPaneProperties::MaySave() const
{
    CProEPPane* pane = GetPane();
    return m_item && pane && m_item == pane->GetEditableItem() && m_propList.m_item == m_item && !theApp.IsLocked();
}

void CProEPPPaneProperties::ForgetItem()
{
    // CloseKeyEditor may still write the key row's text while m_item is set; the loop below clears
    // it afterwards.
    m_propList.CloseKeyEditor();
    m_propList.EndEditItem(false, false);
    m_item = nullptr;
    m_propList.m_item = nullptr;
    m_propList.m_keyCode = 0;
    m_modified = FALSE;
    for (CGridProperty* property : {m_name, m_description, m_textShortcut, m_keyShortcut, m_useClipboard, m_autoExpand,
                                    m_partOfWord, m_deactivate, m_speed, m_playbackTimes}) {
        // The rows are null until BuildPropertyGrid has run.
        if (property)
            property->ClearValue();
    }
    UpdateToolBar();
}

void CProEPPPaneProperties::LoadValues(CItem& item)
{
    m_name->SetText(item.m_name);
    m_description->SetText(item.m_description);
    m_textShortcut->SetText(item.m_textShortcut);
    m_keyShortcut->SetText(HotkeyToText(item.m_keyShortcut));
    // The row's text is for display; this code is what SaveValues compares and stores.
    m_propList.m_keyCode = item.m_keyShortcut;
    m_useClipboard->SetBool(item.m_passTextThroughClipboard != 0);
    m_autoExpand->SetBool(item.m_autoExpand != 0);
    m_partOfWord->SetBool(item.m_canBePartOfWord != 0);
    m_deactivate->SetBool(item.m_deactivated != 0);
    // The bounds keep the index inside the table: 2 shows "Five times", while 5 would read past
    // the end.
    if (item.m_playbackSpeed >= 0 && item.m_playbackSpeed < kSpeedCount)
        m_speed->SetText(kSpeedOptions[item.m_playbackSpeed]);
    m_playbackTimes->SetInt(item.m_repeatCount);
}

// Writes all the rows, not just the changed one, and keeps the document's text index and key map
// in step with the item. ExchangeItem calls it only after MaySave has agreed.
void CProEPPPaneProperties::SaveValues(CItem& item)
{
    // The text typed in the open in-place edit counts.
    m_propList.EndEditItem(true, false);
    CProEPPane* pane = GetPane();
    COrbKeysDoc* document = pane ? pane->GetOrbDocument() : nullptr;
    item.m_name = m_name->GetText();
    item.m_description = m_description->GetText();

    // Key first: the clash question below looks at both shortcuts.
    DWORD oldKey = item.m_keyShortcut;
    if (m_propList.m_keyCode != oldKey)
        SetItemKeyShortcut(&item, m_propList.m_keyCode);
    CString newText = m_textShortcut->GetText();
    if (newText != item.m_textShortcut) {
        CString oldText = item.m_textShortcut;
        // The item leaves the index while it still has its old text and is filed again once the
        // new text is set.
        ItemIndex* index = document ? document->m_itemIndex : nullptr;
        if (index)
            index->RemoveItem(&item);
        item.SetTextShortcut(newText);
        // Filed under the text it ends with (the clash question may change it); declined, the
        // item keeps its old text.
        if (index && !index->AddItem(item.m_textShortcut, &item)) {
            // The old text goes back first, then the item is filed under it, so a declined change
            // does not drop it from the index.
            item.SetTextShortcut(oldText);
            index->AddItem(item.m_textShortcut, &item);
        }
    }
    // The map follows the key the item holds after SetItemKeyShortcut, not the one asked for.
    if (document && item.m_keyShortcut != oldKey) {
        auto old = document->m_keyShortcutMap.find(oldKey);
        // The entry is erased only if it points to this item; one that belongs to another item
        // with the same key stays. Zero means no key and is not filed.
        if (oldKey != 0 && old != document->m_keyShortcutMap.end() && old->second == &item)
            document->m_keyShortcutMap.erase(old);
        if (item.m_keyShortcut != 0)
            document->m_keyShortcutMap[item.m_keyShortcut] = &item;
    }
    item.m_passTextThroughClipboard = m_useClipboard->GetBool() ? 1 : 0;
    item.m_autoExpand = m_autoExpand->GetBool() ? 1 : 0;
    item.m_canBePartOfWord = m_partOfWord->GetBool() ? 1 : 0;
    item.m_deactivated = m_deactivate->GetBool() ? 1 : 0;
    for (int speed = 0; speed < kSpeedCount; ++speed) {
        if (m_speed->GetText() == kSpeedOptions[speed])
            item.m_playbackSpeed = speed;
    }
    if (m_playbackTimes->GetInt() >= 1)
        item.m_repeatCount = m_playbackTimes->GetInt();
    item.m_modified = CTime::GetCurrentTime();
    m_modified = FALSE;
    if (document)
        document->SetModifiedFlag(TRUE);
    if (COrbKeysView* list = pane ? pane->GetItemList() : nullptr)
        list->RefreshList(-1, &item);
}

// ---- Commands ----

BOOL CProEPPPaneProperties::OnCmdMsg(UINT id, CCmdUI* ui)
{
    return DispatchCommand(this, kPropertiesCommands, id, ui);
}

void CProEPPPaneProperties::OnApply()
{
    try {
        if (CHotKeyEdit* edit = m_propList.m_keyEdit) {
            // The open editor may hold a newer key than m_keyCode, and closing drops it, so it is
            // read out first.
            m_propList.m_keyCode = edit->GetHotKey();
            m_propList.CloseKeyEditor();
        }
        ExchangeItem(Exchange::Save);
        m_modified = FALSE;
        UpdateToolBar();
    } catch (...) {
    }
}

void CProEPPPaneProperties::OnUpdateApply(CCmdUI* ui)
{
    CGridProperty* selected = m_propList.GetCurSel();
    bool textRow = selected && (selected == m_name || selected == m_description || selected == m_textShortcut ||
                                selected == m_keyShortcut);
    // m_modified is set only once the grid reports a change, so a selected text row also enables
    // Apply while its text is still being typed.
    ui->Enable(m_item && (m_modified || textRow));
}

// Deletes text in the open in-place edit of the name, description or text shortcut row; elsewhere
// it does nothing.
void CProEPPPaneProperties::OnEditClear()
{
    try {
        CGridProperty* selected = m_propList.GetCurSel();
        HWND edit = m_propList.GetInPlaceEdit();
        if (!edit || !(selected == m_name || selected == m_description || selected == m_textShortcut))
            return;
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // With no selection, the character after the caret is selected and removed: in "abcdef"
        // with the caret at 3, "d" goes. At the end of the text there is nothing to remove.
        if (start == end) {
            ::SendMessageA(edit, EM_SETSEL, start, start + 1);
            ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
        }
        ::SendMessageA(edit, WM_CLEAR, 0, 0);
    } catch (...) {
        g_prompts.messageBox(m_hWnd, "Exception: CProEPPPaneProperties::OnEditClear", kProgramCaption, MB_OK);
    }
}

void CProEPPPaneProperties::UpdateToolBar()
{
    if (m_toolBar.m_hWnd)
        m_toolBar.UpdateFromOwner();
}

// ---- Layout and painting ----

void CProEPPPaneProperties::AdjustLayout()
{
    // A size message may come before the grid exists; OnCreate calls this itself once the parts
    // are made.
    if (!m_hWnd || !m_propList.m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    int comboHeight = 0;
    if (m_combo) {
        ::SetWindowPos(m_combo, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT combo;
        ::GetWindowRect(m_combo, &combo);
        // Measured after the resize, since a drop-down combo box sets its own closed height
        // instead of taking the zero given.
        comboHeight = combo.bottom - combo.top;
    }
    int toolHeight = m_toolBar.m_hWnd ? m_toolBar.CalcThickness(client) : 0;
    if (m_toolBar.m_hWnd)
        m_toolBar.SetWindowPos(nullptr, client.left, client.top + comboHeight, client.Width(), toolHeight,
                               SWP_NOZORDER | SWP_NOACTIVATE);
    int top = client.top + comboHeight + toolHeight;
    // Leaves one pixel free all round for the frame. Example: a 300 by 400 client with 47 pixels
    // used above puts the grid at (1, 48), 298 wide and 351 high, ending at 399.
    m_propList.SetWindowPos(nullptr, client.left + 1, top + 1, client.Width() - 2, client.bottom - top - 2,
                            SWP_NOZORDER | SWP_NOACTIVATE);
}

void CProEPPPaneProperties::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    AdjustLayout();
}

void CProEPPPaneProperties::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    OnDraw(dc);
    if (m_propList.m_hWnd) {
        // The frame goes into the margin AdjustLayout leaves; the grid's rectangle comes in screen
        // coordinates and must be mapped to the view's first.
        CRect frame;
        m_propList.GetWindowRect(&frame);
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&frame), 2);
        InflateRect(&frame, 1, 1);
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
    }
    EndPaint(m_hWnd, &ps);
}

void CProEPPPaneProperties::OnDraw(HDC)
{
    // UpdateWindow makes the children paint their pending areas now, before OnPaint draws the
    // frame.
    if (m_propList.m_hWnd)
        m_propList.UpdateWindow();
    if (m_toolBar.m_hWnd)
        m_toolBar.UpdateWindow();
}

LRESULT CProEPPPaneProperties::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PROEP_SAVE_PROPERTIES) {
        // MaySave still decides whether anything is written.
        ExchangeItem(Exchange::Save);
        m_modified = FALSE;
        return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
}
