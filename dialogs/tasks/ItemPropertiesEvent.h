#pragma once
// CItemPropertiesEvent: the task page "General" (dialog 115) of the task properties sheet. One tab
// per open document, a list with one row per task of that document (TaskRowList.h), and the
// controls of the current task: name, kind, "Disabled" and, beside them, the time, idle or
// shutdown dialog of its kind. Apply and OK copy the controls into the current task; "Schedule a
// Task" runs the task schedule wizard; Delete (the list's context menu or key) removes a task.
//
// While the page exists the program is in application state 3 (a configuration window is open).
// The rules are in TaskPageRules.h and TaskTimeRules.h.

#include "dialogs/MyBCGPropertyPage.h"
#include "dialogs/tasks/TaskPageRules.h"

#include <memory>

class CEventIdleDlg;
class CEventShutdownDlg;
class CEventTimeDlg;
class COrbKeysDoc;
class CScheduleItem;

// Runs the task schedule wizard from its first page, without a parent: the task it made when it
// ended with Finish, null otherwise.
using TaskWizardRunner = CScheduleItem* (*)();

class CItemPropertiesEvent : public CMyBCGPropertyPage {
    DECLARE_DYNAMIC(CItemPropertiesEvent)

public:
    explicit CItemPropertiesEvent(TaskWizardRunner runWizard = nullptr);
    ~CItemPropertiesEvent() override;

    // The task the controls show (none allowed); before the page is up it is only recorded.
    void SetCurrentTask(CScheduleItem* task);
    CScheduleItem* GetCurrentTask() const { return m_currentTask; }
    // Rebuilds the tabs and the list (showing tab `tab`) when asked, then loads the current task.
    void Refresh(BOOL rebuild, int tab);
    // The list shows the document's task rows.
    void FillTaskList(COrbKeysDoc* document);
    // The controls into the current task; false (nothing written) when a value is refused, true
    // also when there is no current task.
    bool SaveTask();

    void OnScheduleTask();
    void OnDeleteTask();

    COrbKeysDoc* m_shownDocument = nullptr;
    int m_initialised = 0;
    int m_disabled = 0;
    int m_kind = 0;
    CString m_name = "Event";

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    HWND Tabs() const;
    CScheduleItem* TaskOfRow(int row) const;
    COrbKeysDoc* DocumentOfTab(int tab) const;
    void OnDisabledClicked();
    void OnKindClicked();
    void OnListRightClick(int row);
    void ShowKindDialog();
    void ApplyDisabled();
    void PlaceDialogs();
    void ChildChanged();
    void MarkTaskDocumentModified(const CScheduleItem* task);

    TaskWizardRunner m_runWizard;
    CScheduleItem* m_currentTask = nullptr;
    std::unique_ptr<CEventShutdownDlg> m_shutdownDlg;
    std::unique_ptr<CEventIdleDlg> m_idleDlg;
    std::unique_ptr<CEventTimeDlg> m_timeDlg;
    bool m_loading = false;   // filling the controls from a task is no edit
};
