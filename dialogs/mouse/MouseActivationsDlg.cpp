/*
 * Runs the dialog that lists mouse activations, one tab per document, and edits the one in the
 * selected row. Showing a tab sets the current document and refills the list; selecting a row
 * loads its item into the controls; Apply or Ok writes the controls back, marks the document
 * modified and refreshes the hook. The selected item must belong to the current document, so every
 * refill clears it. Tabs and rows carry document and item pointers as their parameters, which is
 * how a tab or row leads back to the model.
 */
#include "dialogs/mouse/MouseActivationsDlg.h"

#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "dialogs/pickers/SelectMacroRows.h"
#include "engine/MouseGesture.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "kit/CPopupMenu.h"
#include "kit/ListTextSort.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/MouseActiveItem.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Pixels of this colour in the arrow bitmap are drawn transparent.
constexpr COLORREF kSortImageMask = RGB(0xFF, 0x00, 0xFF);

// Every header item shows its text with an image on its right; only `column` shows `image`.
void SetHeaderMark(HWND list, int column, int image)
{
    HWND header = ListView_GetHeader(list);
    int count = header ? Header_GetItemCount(header) : 0;
    for (int i = 0; i < count; ++i) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        // The format is read first so that the column's alignment survives. Keeping only the
        // alignment bits also drops the image flag left by an earlier mark.
        Header_GetItem(header, i, &item);
        item.mask = HDI_FORMAT | HDI_IMAGE;
        item.fmt = (item.fmt & HDF_JUSTIFYMASK) | HDF_STRING | HDF_BITMAP_ON_RIGHT;
        if (i == column && image >= 0) {
            item.fmt |= HDF_IMAGE;
            item.iImage = image;
        }
        Header_SetItem(header, i, &item);
    }
}

} // namespace

CMouseActivationsDlg::CMouseActivationsDlg(CWnd* parent) : CHelpDialog(IDD_MOUSE_ACTIVATIONS, parent)
{
    // The state is tied to the lifetime of the dialog object, from here to the destructor, not to
    // its window.
    ChangeAppState(StateDialog);
    m_sortImages.Create(IDB_SORT_ARROWS, 16, 0, kSortImageMask);
}

CMouseActivationsDlg::~CMouseActivationsDlg()
{
    m_sortImages.DeleteImageList();
    ChangeAppState(StateActive);
}

HWND CMouseActivationsDlg::List() const
{
    return GetDlgItemHandle(IDC_MA_LIST);
}

HWND CMouseActivationsDlg::Tabs() const
{
    return GetDlgItemHandle(IDC_MA_TABS);
}

void CMouseActivationsDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_MA_KEYS, m_keys);
    // Only the check box travels by data exchange; the radio buttons are read one by one in
    // WriteActivation.
    DDX_Check(dx, IDC_MA_DISABLED, m_disabled);
}

BOOL CMouseActivationsDlg::OnInitDialog()
{
    CHelpDialog::OnInitDialog();
    CenterOverShownOwner(m_hWnd);
    CheckDlgButton(IDC_MA_HORIZONTAL, BST_CHECKED);
    CheckDlgButton(IDC_MA_BUTTON_LEFT, BST_CHECKED);
    m_keys.m_modifierKeysMode = 1;
    m_keys.ShowNoneIfEmpty();

    HWND list = List();
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kActivationColumns; ++column)
        AddListColumn(list, column, kActivationColumnTable[column].title, kActivationColumnTable[column].width);
    if (HWND header = ListView_GetHeader(list))
        Header_SetImageList(header, m_sortImages.GetSafeHandle());

    int tab = 0;
    int shownTab = 0;
    for (COrbKeysDoc* document : SelectMacroDocuments(nullptr)) {
        const CString& title = document->GetTitle();
        AddTab(Tabs(), tab, title, reinterpret_cast<LPARAM>(document));
        // Without a matching title the first tab is shown; among equal titles the last one wins.
        if (title == m_showTitle)
            shownTab = tab;
        ++tab;
    }
    // This marks the header only. m_sort still holds no direction, so the first click on any
    // column sorts ascending.
    SetHeaderMark(list, 0, 1);
    ShowTab(shownTab);

    // The search needs the rows that ShowTab has just filled in, and it finds the preset item only
    // if it is listed in the shown tab.
    int row = RowOf(m_presetItem);
    if (!m_presetItem || row < 0)
        return TRUE;
    SelectRow(row);
    ::SetFocus(list);
    return FALSE;   // the focus stays on the preset row
}

COrbKeysDoc* CMouseActivationsDlg::TabDocument(int tab) const
{
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

void CMouseActivationsDlg::ShowTab(int tab)
{
    // Setting the tab from code sends no TCN_SELCHANGE, so the document has to be switched and
    // listed here.
    TabCtrl_SetCurSel(Tabs(), tab);
    m_document = TabDocument(tab);
    ListDocument();
}

void CMouseActivationsDlg::ListDocument()
{
    HWND list = List();
    // The rows of another document go: so does the item the controls were showing, or Apply would
    // write into an item whose document is not the one marked modified.
    m_selectedItem = nullptr;
    EnableApply(false);
    ListView_DeleteAllItems(list);
    if (!m_document || !m_document->m_itemIndex)
        return;
    int row = 0;
    for (CItem* item : ActivationItems(*m_document->m_itemIndex)) {
        std::array<CString, kActivationColumns> cells = ActivationCells(*item, LeftButtonWording::Click);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row;
        entry.pszText = const_cast<char*>(cells[0].GetString());
        // The pointer stays with its row when the list is sorted, so RowOf and ItemOfRow keep
        // working where a remembered row number would not.
        entry.lParam = reinterpret_cast<LPARAM>(item);
        ListView_InsertItem(list, &entry);
        for (int column = 1; column < kActivationColumns; ++column)
            SetListCell(list, row, column, cells[column]);
        ++row;
    }
}

int CMouseActivationsDlg::RowOf(const CItem* item) const
{
    if (!item)
        return -1;
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = reinterpret_cast<LPARAM>(item);
    // A start of -1 searches from the first row.
    return ListView_FindItem(List(), -1, &find);
}

CItem* CMouseActivationsDlg::ItemOfRow(int row) const
{
    return reinterpret_cast<CItem*>(GetListRowParam(List(), row));
}

void CMouseActivationsDlg::SelectRow(int row)
{
    HWND list = List();
    // The new selection raises LVN_ITEMCHANGED, and that loads the controls through
    // OnSelectionChange. A row that is already selected raises no such load.
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // OnDelete takes its row from the selection mark, which setting the item state does not move.
    ListView_SetSelectionMark(list, row);
    ListView_EnsureVisible(list, row, FALSE);
}

void CMouseActivationsDlg::OnSelectionChange(int row)
{
    CItem* item = ItemOfRow(row);
    if (!item || !item->m_mouseActivation)
        return;
    m_selectedItem = item;
    const CMouseActiveItem& activation = *item->m_mouseActivation;
    m_disabled = activation.m_disabled;
    CheckDlgButton(IDC_MA_DISABLED, m_disabled ? BST_CHECKED : BST_UNCHECKED);
    m_keys.SetHotKey(static_cast<DWORD>(activation.m_keys));
    // The edit keeps its old text for a single modifier ("Ctrl + "), which would show the keys of the
    // row selected before: the row's own keys are shown as the list shows them.
    SetDlgItemText(IDC_MA_KEYS, KeysText(activation.m_keys));
    // RadioOf names one id for the whole table, so exactly one button ends up checked and the
    // others are cleared.
    for (const RadioChoice& radio : kMovementRadios)
        CheckDlgButton(radio.id, radio.id == RadioOf(kMovementRadios, activation.m_direction));
    for (const RadioChoice& radio : kButtonRadios)
        CheckDlgButton(radio.id, radio.id == RadioOf(kButtonRadios, activation.m_button));
    ApplyDisabledRule();
    // This must come last: filling the keys edit raises EN_CHANGE, which enables Apply although
    // the user has changed nothing.
    EnableApply(false);
}

void CMouseActivationsDlg::ApplyDisabledRule()
{
    BOOL enable = IsDlgButtonChecked(IDC_MA_DISABLED) != BST_CHECKED;
    for (int id : kGestureControls)
        ::EnableWindow(GetDlgItemHandle(id), enable);
}

void CMouseActivationsDlg::EnableApply(bool enable)
{
    ::EnableWindow(GetDlgItemHandle(IDC_MA_APPLY), enable);
}

void CMouseActivationsDlg::OnDisabledClicked()
{
    ApplyDisabledRule();
    OnGestureChanged();
}

void CMouseActivationsDlg::OnGestureChanged()
{
    // Without a selected item there is nothing to write into, so the controls can be changed but
    // Apply stays grey.
    EnableApply(m_selectedItem != nullptr);
}

void CMouseActivationsDlg::WriteActivation()
{
    // UpdateData is reached only when there is an activation to write, and it refreshes
    // m_disabled, which is read below.
    if (!m_selectedItem || !m_selectedItem->m_mouseActivation || !UpdateData(TRUE))
        return;
    if (m_document)
        m_document->SetModifiedFlag(TRUE);
    GestureChoice choice;
    choice.disabled = m_disabled;
    choice.keys = static_cast<int>(m_keys.GetHotKey());
    auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    // With no radio checked the value is empty, and WriteGesture then leaves the old direction or
    // button in place.
    choice.direction = CheckedValue(kMovementRadios, checked);
    choice.button = CheckedValue(kButtonRadios, checked);
    WriteGesture(*m_selectedItem->m_mouseActivation, choice);

    int row = RowOf(m_selectedItem);
    if (row < 0)
        return;
    std::array<CString, kActivationColumns> cells = ActivationCells(*m_selectedItem, LeftButtonWording::Button);
    // Name and description cannot be edited in this dialog, so the two gesture columns are enough.
    SetListCell(List(), row, 1, cells[1]);
    SetListCell(List(), row, 2, cells[2]);
}

void CMouseActivationsDlg::OnApply()
{
    EnableApply(false);
    WriteActivation();
    // Comes after the write, so that the refresh meets the new values.
    RefreshMouseActivationHook();
}

void CMouseActivationsDlg::OnOK()
{
    // Changes are written on Ok even if Apply was not pressed. With no selected item RowOf returns
    // -1 and nothing is written.
    if (RowOf(m_selectedItem) >= 0)
        WriteActivation();
    RefreshMouseActivationHook();
    EndDialog(IDOK);
}

void CMouseActivationsDlg::OnDelete()
{
    HWND list = List();
    // The row comes from the selection mark, so the item deleted here need not be the one in the
    // controls; that case is sorted out below.
    int row = ListView_GetSelectionMark(list);
    CItem* item = ItemOfRow(row);
    if (!item)
        return;
    if (g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DELETE_MOUSE_ACTIVATION), kProgramCaption,
                             MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    delete item->m_mouseActivation;
    // The item itself stays in its document. ActivationItems goes by this pointer, so null keeps
    // the item out of the next refill and makes it a candidate for the wizard again.
    item->m_mouseActivation = nullptr;
    ListView_DeleteItem(list, row);
    // The controls would otherwise go on pointing at an item without an activation, with Apply
    // still enabled.
    if (item == m_selectedItem) {
        m_selectedItem = nullptr;
        EnableApply(false);
    }
    if (m_document)
        m_document->SetModifiedFlag(TRUE);
    // The gesture must stop firing now, not only after Ok.
    RefreshMouseActivationHook();
}

void CMouseActivationsDlg::OnRowMenu()
{
    CPopupMenu::OpenCommandsAtCursor(IDR_MOUSE_ACTIVATION_MENU, m_hWnd);
}

void CMouseActivationsDlg::OnColumnClick(int column)
{
    // The sort call is handed no column, so the shared column number is set before it.
    g_sortColumn = column;
    int direction = m_sort.Click(column);
    SortListByColumnText(List(), direction == SortAscending ? CompareItemTextAscending : CompareItemTextDescending);
    SetHeaderMark(List(), column, ColumnSortState::MarkFor(direction));
}

void CMouseActivationsDlg::OnNewMouseActivation()
{
    CMouseActiveWizSheet wizard(kMouseWizardTitle, nullptr, 0);
    INT_PTR result = wizard.DoModal();
    CItem* item = wizard.m_chosenItem;
    // Other ends of the wizard leave the tab, the list and the modified flag alone.
    if (result == ID_WIZFINISH && item && item->m_mouseActivation) {
        COrbKeysDoc* document = wizard.GetDocument();
        for (int tab = 0; tab < TabCtrl_GetItemCount(Tabs()); ++tab) {
            // Showing the tab refills its list, which brings in the new row even when that tab was
            // already in front.
            if (TabDocument(tab) == document)
                ShowTab(tab);
        }
        if (document)
            document->SetModifiedFlag(TRUE);
    }
    // Done whatever the wizard's result.
    RefreshMouseActivationHook();
}

void CMouseActivationsDlg::OnHelp()
{
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, IDH_MOUSE_ACTIVATIONS);
}

BOOL CMouseActivationsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The context menu's "Delete", posted as a menu command.
    if (id == ID_MOUSE_ACTIVATION_DELETE && code == 0 && !lParam) {
        OnDelete();
        return TRUE;
    }
    if (id == IDC_MA_KEYS && code == EN_CHANGE) {
        OnGestureChanged();
        return TRUE;
    }
    // BN_CLICKED is 0, the same code a menu command carries, which is why the menu's Delete is
    // told apart above by its empty lParam.
    if (code == BN_CLICKED) {
        if (id == IDC_MA_DISABLED) {
            OnDisabledClicked();
            return TRUE;
        }
        if (id == IDC_MA_APPLY) {
            OnApply();
            return TRUE;
        }
        if (id == IDC_MA_NEW) {
            OnNewMouseActivation();
            return TRUE;
        }
        if (id == IDC_MA_HELP) {
            OnHelp();
            return TRUE;
        }
        auto isRadio = [id](const RadioChoice& radio) { return radio.id == id; };
        // A click on a radio that is already checked counts as a change too.
        if (std::any_of(kMovementRadios.begin(), kMovementRadios.end(), isRadio) ||
            std::any_of(kButtonRadios.begin(), kButtonRadios.end(), isRadio)) {
            OnGestureChanged();
            return TRUE;
        }
    }
    // Commands not handled above, IDOK among them, go on to the base class.
    return CHelpDialog::OnCommand(wParam, lParam);
}

BOOL CMouseActivationsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_MA_TABS && header->code == TCN_SELCHANGE) {
        ShowTab(TabCtrl_GetCurSel(Tabs()));
        return TRUE;
    }
    if (header->idFrom != IDC_MA_LIST)
        return CHelpDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The notification also arrives for focus changes and for the row losing its selection;
        // only the step from unselected to selected loads the controls.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED))
            OnSelectionChange(change->iItem);
        return TRUE;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnDelete();
        return TRUE;
    case NM_RCLICK: {
        int row = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
        // A right click beside the rows reports row -1; the menu opens only where an item stands
        // behind the row.
        if (!ItemOfRow(row))
            return TRUE;
        // Selecting first moves the selection mark, so the menu's Delete acts on the row under the
        // cursor.
        SelectRow(row);
        OnRowMenu();
        return TRUE;
    }
    case LVN_COLUMNCLICK:
        // For a header click the column number arrives in iSubItem.
        OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        return TRUE;
    default:
        return CHelpDialog::OnNotify(wParam, lParam, result);
    }
}
