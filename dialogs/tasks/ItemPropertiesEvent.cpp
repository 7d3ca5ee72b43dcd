/*
 * Moves one task's values between the page's controls, three child dialogs and the model.
 * Selecting a list row runs OnNotify, SetCurrentTask and Refresh, which fills the controls from
 * LoadTaskPage; OnOK and OnApply run SaveTask, which ends in StoreTaskPage. List rows and tabs
 * carry plain task and document pointers as their data, so a row has to go when its task is
 * deleted. The paths share m_currentTask, which may be null, and m_loading, which tells filling
 * the controls from a user's edit.
 */
#include "dialogs/tasks/ItemPropertiesEvent.h"

#include "dialogs/tasks/EventIdleDlg.h"
#include "dialogs/tasks/EventShutdownDlg.h"
#include "dialogs/tasks/EventTimeDlg.h"
#include "dialogs/tasks/TaskRowList.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "kit/CPopupMenu.h"
#include "kit/ListViewCells.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CItemPropertiesEvent, CMyBCGPropertyPage)

namespace {

// ApplyDisabled switches these together. OnCommand tests the same three ids by name, so a new kind
// button has to be added in both places.
constexpr int kKindButtons[] = {IDC_TASK_KIND_TIME, IDC_TASK_KIND_IDLE, IDC_TASK_KIND_SHUTDOWN};

} // namespace

// The child dialogs are only constructed here; their windows are made in OnInitDialog, and a task
// given before that is merely kept in m_currentTask.
CItemPropertiesEvent::CItemPropertiesEvent(TaskWizardRunner runWizard)
    : CMyBCGPropertyPage(IDD_TASK_PAGE), m_runWizard(runWizard), m_shutdownDlg(std::make_unique<CEventShutdownDlg>()),
      m_idleDlg(std::make_unique<CEventIdleDlg>()), m_timeDlg(std::make_unique<CEventTimeDlg>())
{
    ChangeAppState(StateDialog);
}

CItemPropertiesEvent::~CItemPropertiesEvent()
{
    // Reset by hand so that the dialogs are gone before the state changes back; left to the member
    // destructors, they would go after it.
    m_timeDlg.reset();
    m_idleDlg.reset();
    m_shutdownDlg.reset();
    ChangeAppState(StateActive);
}

HWND CItemPropertiesEvent::List() const
{
    return GetDlgItemHandle(IDC_TASK_LIST);
}

HWND CItemPropertiesEvent::Tabs() const
{
    return GetDlgItemHandle(IDC_TASK_TABS);
}

void CItemPropertiesEvent::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_TASK_DISABLED, m_disabled);
    // m_kind becomes the zero-based index of the pressed button in the group that starts at this
    // id, so idle reads as 1. The order of the buttons must therefore match the task kinds.
    DDX_Radio(dx, IDC_TASK_KIND_TIME, m_kind);
    DDX_Text(dx, IDC_TASK_NAME, m_name);
}

BOOL CItemPropertiesEvent::OnInitDialog()
{
    m_initialised = 1;
    CMyBCGPropertyPage::OnInitDialog();
    // Set before Create, so a change reported during creation already finds its callback. The
    // lambdas hold `this`, which is sound because the page owns both dialogs and outlives them.
    m_idleDlg->m_onChange = [this] { ChildChanged(); };
    m_timeDlg->m_onChange = [this] { ChildChanged(); };
    m_idleDlg->Create(IDD_TASK_IDLE, this);
    m_shutdownDlg->Create(IDD_TASK_SHUTDOWN, this);
    m_timeDlg->Create(IDD_TASK_TIME, this);
    ListView_SetExtendedListViewStyle(List(), LVS_EX_FULLROWSELECT);
    InsertTaskColumns(List());
    ::EnableWindow(GetDlgItemHandle(IDC_TASK_SCHEDULE), m_runWizard ? TRUE : FALSE);
    // Creating the time dialog pressed its "Current time"; nothing was edited yet. A task the
    // opener made current marks the page again as it is loaded.
    SetModified(FALSE);
    // Loads the task that SetCurrentTask recorded before the window existed. It has to come after
    // the mark is cleared above, or the mark for that task would be lost.
    Refresh(TRUE, 0);
    return TRUE;
}

// The system's sheet forgets a mark given while it was still making the page (the opener's task
// loaded by OnInitDialog): it is given again once the page is about to show.
BOOL CItemPropertiesEvent::OnSetActive()
{
    if (IsModified())
        SetModified(TRUE);
    return CMyBCGPropertyPage::OnSetActive();
}

void CItemPropertiesEvent::SetCurrentTask(CScheduleItem* task)
{
    m_currentTask = task;
    // No rebuild: the tabs, the rows and the selection that may have led here stay as they are.
    if (m_initialised)
        Refresh(FALSE, 0);
}

// Works in two halves: the optional rebuild of tabs and rows, then the load of m_currentTask.
// Without a current task the second half is skipped, and the controls and the page's mark are left
// alone.
void CItemPropertiesEvent::Refresh(BOOL rebuild, int tab)
{
    ::EnableWindow(GetDlgItemHandle(IDC_TASK_DISABLED), m_currentTask ? TRUE : FALSE);
    if (rebuild) {
        TabCtrl_DeleteAllItems(Tabs());
        ListView_DeleteAllItems(List());
        int position = 0;
        for (COrbKeysDoc* document : OpenTaskDocuments()) {
            CString text = TaskTabText(document->GetTitle());
            AddTab(Tabs(), position, text, reinterpret_cast<LPARAM>(document));
            // Tab positions follow the order of OpenTaskDocuments. If `tab` matches no position,
            // nothing is filled and the list stays empty after the clearing above.
            if (position == tab)
                FillTaskList(document);
            ++position;
        }
    }
    if (!m_currentTask)
        return;

    const TaskPageValues values = LoadTaskPage(*m_currentTask);
    // Setting the name edit's text sends EN_CHANGE just as typing does, so the flag must cover all
    // the updates up to its reset.
    m_loading = true;
    m_name = values.name;
    m_disabled = values.disabled;
    m_kind = values.kind;
    UpdateData(FALSE);
    m_idleDlg->m_minutes = values.idleMinutes;
    m_idleDlg->UpdateData(FALSE);
    m_timeDlg->m_time = values.time;
    m_timeDlg->UpdateData(FALSE);
    // Needs the check box as UpdateData(FALSE) has just set it, because the end pickers are
    // switched according to the box.
    m_timeDlg->OnRunIndefinitely();
    m_loading = false;
    // A loaded task is one OK or Apply saves: the page offers Apply until a list selection, which
    // loads the task it made current, clears the mark again.
    SetModified(TRUE);

    // Placed before being shown, so the dialog of the task's kind appears at its final position.
    // ApplyDisabled relies on m_disabled as loaded above.
    PlaceDialogs();
    ShowKindDialog();
    ApplyDisabled();
}

void CItemPropertiesEvent::FillTaskList(COrbKeysDoc* document)
{
    m_shownDocument = document;
    if (document)
        FillTaskRows(List(), *document);
    else
        ListView_DeleteAllItems(List());
}

bool CItemPropertiesEvent::SaveTask()
{
    // Without a current task the result is true even if the exchange failed, as there is nothing
    // to save; with one, a failed exchange gives false.
    if (!UpdateData(TRUE) || !m_currentTask)
        return !m_currentTask;
    // Starts from what the task holds now, so a part skipped below is written back unchanged. With
    // kind idle and 0 in the hidden interval edit, for example, the time part is skipped and the
    // stored schedule survives.
    TaskPageValues values = LoadTaskPage(*m_currentTask);
    values.name = m_name;
    values.disabled = m_disabled;
    values.kind = m_kind;
    // Both dialogs are stored, so an edit made before the kind was changed is kept. The dialog of
    // the chosen kind is checked as usual (its message, and the save refused); the hidden one is
    // out of sight, so a value it would refuse is not asked about and the task keeps its own.
    if (m_kind == TaskIdle || m_idleDlg->HoldsValidValues()) {
        if (!m_idleDlg->UpdateData(TRUE))
            return false;
        values.idleMinutes = m_idleDlg->m_minutes;
    }
    if (m_kind == TaskTimeSchedule || m_timeDlg->HoldsValidValues()) {
        if (!m_timeDlg->UpdateData(TRUE))
            return false;
        values.time = m_timeDlg->m_time;
    }
    // Reached after both dialogs have passed, so a refused value leaves the whole task untouched
    // rather than half written.
    StoreTaskPage(values, *m_currentTask);
    return true;
}

void CItemPropertiesEvent::OnOK()
{
    SaveTask();
    CMyBCGPropertyPage::OnOK();
}

BOOL CItemPropertiesEvent::OnApply()
{
    // Kept aside because selecting the row again below sends LVN_ITEMCHANGED, and its handler
    // makes that row's task the current one.
    CScheduleItem* saved = m_currentTask;
    if (!SaveTask())
        return FALSE;
    // Tab and row are read before Refresh deletes them all, and are restored by index afterwards.
    const int tab = TabCtrl_GetCurSel(Tabs());
    const int row = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
    Refresh(TRUE, tab);
    TabCtrl_SetCurSel(Tabs(), tab);
    if (row >= 0) {
        ListView_SetItemState(List(), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // OnDeleteTask and the click handler go by the selection mark, not by the selected state,
        // so both are restored.
        ListView_SetSelectionMark(List(), row);
    }
    // The saved task's own document; without a task, the document in front, as the user sees it.
    if (saved)
        MarkTaskDocumentModified(saved);
    else if (COrbKeysDoc* active = ActiveTaskDocument())
        active->SetModifiedFlag(TRUE);
    // Calls the base class by name: this class's own OnOK would run SaveTask a second time.
    CMyBCGPropertyPage::OnOK();
    return TRUE;
}

CScheduleItem* CItemPropertiesEvent::TaskOfRow(int row) const
{
    // The row data is the task pointer stored by FillTaskRows. It is good only while the task
    // exists, which is why OnDeleteTask removes the row along with the task.
    return reinterpret_cast<CScheduleItem*>(GetListRowParam(List(), row));
}

COrbKeysDoc* CItemPropertiesEvent::DocumentOfTab(int tab) const
{
    return reinterpret_cast<COrbKeysDoc*>(GetTabParam(Tabs(), tab));
}

BOOL CItemPropertiesEvent::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == IDC_TASK_DISABLED && code == BN_CLICKED) {
        OnDisabledClicked();
        return TRUE;
    }
    if ((id == IDC_TASK_KIND_TIME || id == IDC_TASK_KIND_IDLE || id == IDC_TASK_KIND_SHUTDOWN) && code == BN_CLICKED) {
        OnKindClicked();
        return TRUE;
    }
    if (id == IDC_TASK_NAME && code == EN_CHANGE) {
        if (m_currentTask && !m_loading)
            SetModified(TRUE);
        return TRUE;
    }
    if (id == IDC_TASK_SCHEDULE && code == BN_CLICKED) {
        OnScheduleTask();
        return TRUE;
    }
    // A menu command arrives with code 0 and no control handle in lParam, which sets the context
    // menu's Delete apart from a control's notification.
    if (id == ID_TASK_DELETE && code == 0 && !lParam) {
        OnDeleteTask();
        return TRUE;
    }
    return CMyBCGPropertyPage::OnCommand(wParam, lParam);
}

BOOL CItemPropertiesEvent::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_TASK_TABS && header->code == TCN_SELCHANGE) {
        // Changing the tab refills the list alone; the current task and its controls stay until a
        // row is chosen.
        FillTaskList(DocumentOfTab(TabCtrl_GetCurSel(Tabs())));
        return TRUE;
    }
    if (header->idFrom != IDC_TASK_LIST)
        return CMyBCGPropertyPage::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case NM_CLICK:
        // Clicking a row that is already selected brings no selection change, so this path loads
        // its task again.
        m_currentTask = TaskOfRow(ListView_GetSelectionMark(List()));
        Refresh(FALSE, 0);
        return TRUE;
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The row that became selected; the one losing its selection changes nothing.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED)) {
            SetCurrentTask(TaskOfRow(change->iItem));
            ::SetFocus(List());
            // Has to follow SetCurrentTask, because Refresh marks the page as modified whenever it
            // loads a task.
            SetModified(FALSE);
        }
        return TRUE;
    }
    case NM_RCLICK:
        OnListRightClick(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
        return TRUE;
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnDeleteTask();
        return TRUE;
    default:
        return CMyBCGPropertyPage::OnNotify(wParam, lParam, result);
    }
}

void CItemPropertiesEvent::OnListRightClick(int row)
{
    // A right click outside the rows arrives as -1 and opens no menu.
    if (row < 0)
        return;
    // Moves the mark to the clicked row, since OnDeleteTask takes its row from there. The chosen
    // command comes back to this page's OnCommand.
    ListView_SetSelectionMark(List(), row);
    CPopupMenu::OpenCommandsAtCursor(IDR_TASK_MENU, m_hWnd);
}

void CItemPropertiesEvent::OnDisabledClicked()
{
    // Brings the box's new state into m_disabled, which ApplyDisabled reads. The task itself
    // changes only in SaveTask.
    UpdateData(TRUE);
    ApplyDisabled();
    if (m_currentTask)
        SetModified(TRUE);
}

void CItemPropertiesEvent::OnKindClicked()
{
    UpdateData(TRUE);
    // The dialog being hidden keeps its control contents, so going back to its kind shows the
    // earlier edits again.
    ShowKindDialog();
    if (m_currentTask)
        SetModified(TRUE);
}

void CItemPropertiesEvent::ShowKindDialog()
{
    // An unknown kind such as 7 gives -1, which equals none of the three, so all the dialogs are
    // hidden.
    const int shown = TaskDialogOfKind(m_kind);
    m_timeDlg->ShowWindow(shown == TaskTimeSchedule ? SW_SHOW : SW_HIDE);
    m_idleDlg->ShowWindow(shown == TaskIdle ? SW_SHOW : SW_HIDE);
    m_shutdownDlg->ShowWindow(shown == TaskShutdown ? SW_SHOW : SW_HIDE);
}

void CItemPropertiesEvent::ApplyDisabled()
{
    // A checked box turns off the name, the kind buttons and the controls of the time and idle
    // dialogs. The box itself is left out, so the user can clear it again; Refresh switches it by
    // whether a task is loaded.
    const TaskControlStates states = DecideTaskControls(m_currentTask != nullptr, m_disabled);
    const BOOL enabled = states.taskControls ? TRUE : FALSE;
    ::EnableWindow(GetDlgItemHandle(IDC_TASK_NAME), enabled);
    for (int id : kKindButtons)
        ::EnableWindow(GetDlgItemHandle(id), enabled);
    m_timeDlg->EnableControls(states.taskControls);
    m_idleDlg->EnableControls(states.taskControls);
}

void CItemPropertiesEvent::PlaceDialogs()
{
    RECT group = {};
    HWND groupBox = GetDlgItemHandle(IDC_TASK_NAME_GROUP);
    if (groupBox) {
        ::GetWindowRect(groupBox, &group);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&group), 2);
    }
    // The group box was converted from screen to page client coordinates, the system in which
    // SetWindowPos places a child window. SWP_NOSIZE makes it ignore the two zero sizes.
    const POINT origin = TaskDialogOrigin(groupBox ? &group : nullptr);
    for (CDialog* dialog : {static_cast<CDialog*>(m_idleDlg.get()), static_cast<CDialog*>(m_shutdownDlg.get()),
                            static_cast<CDialog*>(m_timeDlg.get())})
        dialog->SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CItemPropertiesEvent::ChildChanged()
{
    if (!m_loading)
        SetModified(TRUE);
}

void CItemPropertiesEvent::OnScheduleTask()
{
    if (!m_runWizard)
        return;
    CScheduleItem* task = m_runWizard();
    // Null means the wizard ended without a task; the page stays as it was.
    if (!task)
        return;
    // The wizard put the task into its item already: the document holds a change even if this
    // sheet is cancelled.
    MarkTaskDocumentModified(task);
    // Rebuilds while the former task is still current; SetCurrentTask then loads the new one
    // without a second rebuild.
    Refresh(TRUE, 0);
    SetCurrentTask(task);
}

void CItemPropertiesEvent::OnDeleteTask()
{
    const int row = ListView_GetSelectionMark(List());
    if (row < 0)
        return;
    // The state is not stacked: the question holds state 3 and leaves 1 behind, as every delete
    // of a task does.
    ChangeAppState(StateDialog);
    const int answer = g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DELETE_TASK), kProgramCaption,
                                            MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
        if (CScheduleItem* task = TaskOfRow(row)) {
            // Looked up before the deletion, because task->m_item cannot be read once the task is
            // gone.
            COrbKeysDoc* document = DocumentOfItem(OpenTaskDocuments(), task->m_item);
            // m_currentTask goes in by reference and becomes null if it was this task, so a later
            // SaveTask does not write through a dead pointer. The row goes only if the owner
            // really gave up the task.
            if (DeleteTask(task, m_currentTask)) {
                ListView_DeleteItem(List(), row);
                if (document)
                    document->SetModifiedFlag(TRUE);
            }
        }
    }
    ChangeAppState(StateActive);
}

void CItemPropertiesEvent::MarkTaskDocumentModified(const CScheduleItem* task)
{
    if (!task)
        return;
    // The document is found through the task's owner item; if no open document's index holds that
    // item, nothing is marked.
    if (COrbKeysDoc* document = DocumentOfItem(OpenTaskDocuments(), task->m_item))
        document->SetModifiedFlag(TRUE);
}
