/*
 * Shows the templates of ItemTemplateList in a report list and hands back the one confirmed with
 * OK. Each list row carries its CItem pointer as row data, so OK, delete and properties all find
 * their template the same way: SelectedRow, then TemplateOfRow. A right click selects the row
 * under the cursor and opens the menu; its commands come back through OnCmdMsg. The pointers are
 * borrowed from ItemTemplateList, so a change to that list or to a template has to be followed by
 * FillList.
 */
#include "dialogs/small/SelectTemplateDlg.h"

#include "dialogs/items/ItemPropertiesSheet.h"
#include "dialogs/small/SelectTemplateRows.h"
#include "fw/FwPrompt.h"
#include "kit/CPopupMenu.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

constexpr char kSelectTemplateTopic[] = "::/Select_a_Template_ dialog.htm";

// Maps the context menu's ids to their handlers; OnCmdMsg searches it before the base class gets
// the command.
const CommandEntry<CSelectTemplateDlg> kCommands[] = {
    {.first = ID_TEMPLATE_PROPERTIES, .onCommand = &CSelectTemplateDlg::OnTemplateProperties},
    {.first = ID_TEMPLATE_DELETE, .onCommand = &CSelectTemplateDlg::OnDeleteTemplate},
};

} // namespace

CSelectTemplateDlg::CSelectTemplateDlg(CWnd* parent) : CHelpDialog(IDD_SELECT_TEMPLATE, parent) {}

HWND CSelectTemplateDlg::List() const
{
    return GetDlgItemHandle(IDC_TEMPLATE_LIST);
}

BOOL CSelectTemplateDlg::OnInitDialog()
{
    // The base call comes first, and the columns before the rows: FillList writes cell texts into
    // columns that must already exist.
    CHelpDialog::OnInitDialog();
    HWND list = List();
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int column = 0; column < kTemplateColumns; ++column)
        AddListColumn(list, column, kTemplateColumnTable[column].title, kTemplateColumnTable[column].width);
    FillList();
    // FALSE tells the dialog manager to leave the focus where FillList put it; TRUE, for an empty
    // list, lets it choose the default control.
    return ListView_GetItemCount(list) == 0;   // with rows, the focus stays on the list
}

void CSelectTemplateDlg::FillList()
{
    HWND list = List();
    ListView_DeleteAllItems(list);
    std::vector<CItem*> rows = SelectTemplateRows(ItemTemplateList);
    for (CItem* item : rows) {
        auto cells = SelectTemplateCells(*item);
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = ListView_GetItemCount(list);
        // The control copies the text during the insert, so it is enough that cells lives to the
        // end of this loop pass.
        entry.pszText = const_cast<char*>(cells[0].GetString());
        entry.lParam = reinterpret_cast<LPARAM>(item);
        // The list keeps its rows sorted: the row goes where the control puts it.
        int row = ListView_InsertItem(list, &entry);
        // Starts at 1 because the insert has already written column 0, the name.
        for (int column = 1; column < kTemplateColumns; ++column)
            SetListCell(list, row, column, cells[static_cast<size_t>(column)]);
    }
    if (rows.empty())
        return;
    // Index -1 addresses all rows at once: the old selection is cleared before the first row gets
    // it.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, 0);
    ::SetFocus(list);
}

// The callers pass SelectedRow's -1 straight in when nothing is selected and count on null coming
// back.
CItem* CSelectTemplateDlg::TemplateOfRow(int row) const
{
    return reinterpret_cast<CItem*>(GetListRowParam(List(), row));
}

// The row that counts is the selected one: the selection mark may stay on a row whose selection
// was taken away (a click on the empty part of the list).
int CSelectTemplateDlg::SelectedRow() const
{
    return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

void CSelectTemplateDlg::OnOK()
{
    CItem* chosen = TemplateOfRow(SelectedRow());
    if (!chosen)
        return;
    // Set only here, so a cancelled dialog leaves the member at its initial null.
    m_selectedTemplate = chosen;
    EndDialog(IDOK);
}

BOOL CSelectTemplateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_TEMPLATE_LIST && header->code == NM_RCLICK) {
        OnListRightClick();
        return TRUE;
    }
    return CHelpDialog::OnNotify(wParam, lParam, result);
}

void CSelectTemplateDlg::OnListRightClick()
{
    HWND list = List();
    POINT screen = {};
    ::GetCursorPos(&screen);
    LVHITTESTINFO hit = {};
    // The cursor position is in screen coordinates, while the hit test wants the list's client
    // coordinates.
    hit.pt = screen;
    ::ScreenToClient(list, &hit.pt);
    int row = ListView_HitTest(list, &hit);
    // -1 means the click missed the rows: the selection stays as it is and no menu opens.
    if (row < 0)
        return;
    // The menu's commands act on the selected row, so the clicked row has to be selected before
    // the menu opens.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
    CPopupMenu::OpenCommandsAtCursor(IDR_TEMPLATE_MENU, m_hWnd);
}

BOOL CSelectTemplateDlg::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CHelpDialog::OnCmdMsg(id, ui);
}

void CSelectTemplateDlg::OnDeleteTemplate()
{
    CItem* chosen = TemplateOfRow(SelectedRow());
    // No and Cancel both keep the template.
    if (chosen && g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DELETE_FOLDER), kProgramCaption,
                                       MB_YESNOCANCEL | MB_ICONQUESTION) == IDYES) {
        // Taken out of the list before it is freed, so ItemTemplateList does not keep a pointer to
        // a deleted item.
        ItemTemplateList.Remove(chosen);
        delete chosen;
    }
    // The deleted template's row still holds the freed pointer until this refill. It also runs
    // when nothing was deleted, and the selection then returns to the first row.
    FillList();
}

void CSelectTemplateDlg::OnTemplateProperties()
{
    CItem* chosen = TemplateOfRow(SelectedRow());
    if (!chosen)
        return;
    CItemPropertiesSheet sheet(chosen, TRUE, CWnd::FromHandle(g_mainFrame.window));
    // An edit may have changed the name and with it the row's place, so the whole list is rebuilt
    // instead of one row.
    if (sheet.DoModal() == IDOK)
        FillList();
}

void CSelectTemplateDlg::OnHelp()
{
    g_help.htmlHelp(nullptr, g_helpFilePath, kHelpDisplayTopic, reinterpret_cast<DWORD_PTR>(kSelectTemplateTopic));
}
