/*
 * Lists the scheduled tasks of the macro documents, one tab per document, and lets the user open,
 * delete and sort them. Tabs carry document pointers and rows carry task pointers, so a selection
 * leads straight to its object, and a row must go or be refilled once its task is removed.
 * FillList keeps m_shownDocument in step with the rows. Properties works on m_chosenRow, which a
 * right or double click sets beforehand, while Delete asks for the selection when it runs.
 */
#include "dialogs/tasklist/ScheduledTasksDlg.h"

#include "dialogs/pickers/SelectMacroRows.h"
#include "dialogs/tasks/TaskRowList.h"
#include "fw/FwPrompt.h"
#include "kit/CPopupMenu.h"
#include "kit/ListTextSort.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

// Pixels of this colour in the arrow bitmap become transparent.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// The client size at the last WM_SIZE, the same for every instance: the first WM_SIZE comes while
// the dialog is being created, before its controls, and sets it to the size they were laid out in.
SIZE g_lastTaskListSize = {0, 0};

// Applies a size change to the control's size when `grow` is set, otherwise to its position. With
// a change of (20, 10), a list of 400 by 300 grows to 420 by 310, while a button at (300, 200)
// moves to (320, 210).
void MoveControlBy(HWND dialog, HWND control, SIZE change, bool grow)
{
    if (!control)
        return;
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client coordinates, hence the mapping.
    RECT r = {};
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    if (grow)
        ::SetWindowPos(control, nullptr, 0, 0, r.right - r.left + change.cx, r.bottom - r.top + change.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ::SetWindowPos(control, nullptr, r.left + change.cx, r.top + change.cy, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The commands of the row's context menu; OnCmdMsg looks them up here.
const CommandEntry<CScheduledTasksDlg> kCommands[] = {
    {.first = ID_TEMPLATE_PROPERTIES, .onCommand = &CScheduledTasksDlg::OnProperties},
    {.first = ID_TEMPLATE_DELETE, .onCommand = &CScheduledTasksDlg::OnDelete},
};

} // namespace

CScheduledTasksDlg::CScheduledTasksDlg(CWnd* parent, OpenTaskProperties openTask)
    : CDialog(IDD_SCHEDULED_TASKS, parent),
      m_headerImages(ImageList_LoadImageA(ResourceInstance(), MAKEINTRESOURCEA(IDB_SORT_ARROWS), 16, 0, kMaskColour,
                                          IMAGE_BITMAP, LR_CREATEDIBSECTION)),
      m_openTask(openTask)
{
}

CScheduledTasksDlg::~CScheduledTasksDlg()
{
    // The image list loaded in the constructor belongs to this object; the header just uses it.
    if (m_headerImages)
        ImageList_Destroy(m_headerImages);
}

HWND CScheduledTasksDlg::List() const
{
    return GetDlgItemHandle(IDC_SCHEDULED_TASKS_LIST);
}

HWND CScheduledTasksDlg::Tabs() const
{
    return GetDlgItemHandle(IDC_SCHEDULED_TASKS_TABS);
}

BOOL CScheduledTasksDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND list = List();
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    InsertTaskColumns(list);
    int tab = 0;
    for (COrbKeysDoc* document : SelectMacroDocuments(nullptr)) {
        // The document pointer goes in as the tab's parameter, from which SelectedDocument reads
        // it back.
        const CString text = DocumentTabText(document->GetTitle());
        AddTab(Tabs(), tab++, text, reinterpret_cast<LPARAM>(document));
    }
    if (COrbKeysDoc* first = SelectedDocument())
        FillList(first);
    if (HWND header = ListView_GetHeader(list))
        Header_SetImageList(header, m_headerImages);
    ShowHeaderImage(0, kHeaderImageAscending);
    return TRUE;
}

COrbKeysDoc* CScheduledTasksDlg::SelectedDocument() const
{
    const int tab = TabCtrl_GetCurSel(Tabs());
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

void CScheduledTasksDlg::FillList(COrbKeysDoc* document)
{
    // Remembered so that Properties and Delete act on the document whose rows are on show.
    m_shownDocument = document;
    if (document)
        FillTaskRows(List(), *document);
    else
        ListView_DeleteAllItems(List());
}

// The task pointer is kept in the row itself and moves with it, so after a sort the row number
// still leads to the right task.
CScheduleItem* CScheduledTasksDlg::TaskOfRow(int row) const
{
    return reinterpret_cast<CScheduleItem*>(GetListRowParam(List(), row));
}

// The row that counts is the selected one: the selection mark may stay on a row whose selection
// was taken away (a click on the empty part of the list).
int CScheduledTasksDlg::SelectedRow() const
{
    return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

void CScheduledTasksDlg::OnProperties()
{
    // A double click on the empty part of the list leaves -1 here. Leaving before the state
    // changes also means StateDialog is not left behind.
    if (m_chosenRow < 0)
        return;
    ChangeAppState(StateDialog);
    if (CScheduleItem* task = TaskOfRow(m_chosenRow)) {
        m_openTask(task);
        // Filled again whatever the sheet's end: its own Delete removes a task at once, also when
        // the sheet is then cancelled, and no row may keep pointing at it.
        FillList(m_shownDocument);
    }
    ChangeAppState(StateActive);
}

void CScheduledTasksDlg::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    ChangeAppState(StateDialog);
    if (g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DELETE_TASK), kProgramCaption,
                             MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CScheduleItem* task = TaskOfRow(row);
        // Without a task or its owning item nothing is removed, and the row stays as well.
        if (task && task->m_item) {
            // The task pointer is not used after this call, and its row goes next, so the list no
            // longer leads to it.
            task->m_item->RemoveTask(task);
            ListView_DeleteItem(List(), row);
            // The task's own document: the tab shown may be another than the active document's.
            if (m_shownDocument)
                m_shownDocument->SetModifiedFlag(TRUE);
        }
    }
    ChangeAppState(StateActive);
}

BOOL CScheduledTasksDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_SCHEDULED_TASKS_TABS && header->code == TCN_SELCHANGE) {
        // TCN_SELCHANGE comes after the switch, so SelectedDocument already gives the new tab's
        // document.
        FillList(SelectedDocument());
        return TRUE;
    }
    if (header->idFrom != IDC_SCHEDULED_TASKS_LIST)
        return CDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case NM_RCLICK:
        OnListRightClick();
        return TRUE;
    case NM_DBLCLK:
        // Set before OnProperties, which reads the row from this member and not from the
        // selection.
        m_chosenRow = SelectedRow();
        OnProperties();
        return TRUE;
    case LVN_KEYDOWN:
        // Delete is the one key acted on; the notification counts as handled for other keys too.
        if (reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnDelete();
        return TRUE;
    case LVN_COLUMNCLICK:
        OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

void CScheduledTasksDlg::OnListRightClick()
{
    HWND list = List();
    POINT screen = {};
    ::GetCursorPos(&screen);
    LVHITTESTINFO hit = {};
    // The cursor comes in screen coordinates, while the hit test wants those of the list.
    hit.pt = screen;
    ::ScreenToClient(list, &hit.pt);
    const int row = ListView_HitTest(list, &hit);
    if (row < 0)
        return;
    // Index -1 addresses every row, so the old selection is cleared before the clicked row alone
    // is selected. Delete then finds that row through SelectedRow.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
    // Must be stored before the menu opens, because its Properties command reads it.
    m_chosenRow = row;
    CPopupMenu::OpenCommandsAtCursor(IDR_TEMPLATE_MENU, m_hWnd);
}

BOOL CScheduledTasksDlg::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CDialog::OnCmdMsg(id, ui);
}

void CScheduledTasksDlg::OnColumnClick(int column)
{
    // The column also picks an entry of the sort states, so one out of range is turned away first.
    if (column < 0 || column >= kTaskColumns)
        return;
    // Has to be set before sorting, as nothing in the sort call itself names the column.
    g_sortColumn = column;
    // The click's step yields both the direction and the arrow, which keeps the header in
    // agreement with the order of the rows.
    const TaskListSortStep step = ClickTaskListColumn(m_sortStates, column);
    SortListByColumnText(List(), step.descending ? &CompareItemTextDescending : &CompareItemTextAscending);
    ShowHeaderImage(column, step.headerImage);
}

void CScheduledTasksDlg::ShowHeaderImage(int column, int image)
{
    HWND header = ListView_GetHeader(List());
    const int count = header ? Header_GetItemCount(header) : 0;
    // Goes through all the columns, not just the clicked one, so that the arrow of the previously
    // sorted column disappears. Without a header the count is 0 and nothing happens.
    for (int index = 0; index < count; ++index) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        // The present format is read first to keep the column's alignment; the mask then drops the
        // other bits, including an earlier image flag.
        Header_GetItem(header, index, &item);
        item.mask = HDI_FORMAT | HDI_IMAGE;
        item.fmt = (item.fmt & HDF_JUSTIFYMASK) | HDF_STRING | HDF_BITMAP_ON_RIGHT;
        item.iImage = I_IMAGENONE;
        if (index == column) {
            item.fmt |= HDF_IMAGE;
            item.iImage = image;
        }
        Header_SetItem(header, index, &item);
    }
}

void CScheduledTasksDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    const TaskListResize resize = ResizeTaskList(g_lastTaskListSize, cx, cy);
    // Recorded before the check for the controls: the first WM_SIZE arrives without them, and
    // later changes are measured from the size stored here.
    g_lastTaskListSize = resize.recorded;
    HWND list = List();
    HWND tabs = Tabs();
    if (!list || !tabs)
        return;
    // The list and the tabs take up the change in size; the buttons keep theirs and move along
    // with the lower right corner.
    MoveControlBy(m_hWnd, list, resize.change, true);
    MoveControlBy(m_hWnd, tabs, resize.change, true);
    MoveControlBy(m_hWnd, GetDlgItemHandle(IDOK), resize.change, false);
    HWND cancel = GetDlgItemHandle(IDCANCEL);
    MoveControlBy(m_hWnd, cancel, resize.change, false);
    ::InvalidateRect(cancel, nullptr, TRUE);
}
