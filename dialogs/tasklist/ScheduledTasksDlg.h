#pragma once
// CScheduledTasksDlg: "Scheduled Tasks", every task of the open documents: one tab per document
// and one row per task of the selected tab's document (the task rows of the task page). A task is
// opened in the task properties sheet (Properties... or a double click) or deleted (Delete, after
// a question); a click on a column header sorts the rows by its texts. OK and Cancel only close:
// every change is applied at once.
//
// The list leaves the application state as it is, so shortcuts and tasks keep firing while it is
// open (its rows show the values of their last filling); Properties and Delete set state 3 while
// they work. The rows are filled again after Properties, a tab change or nothing else.

#include "dialogs/tasklist/ScheduledTasksRules.h"
#include "fw/CDialog.h"

#include <commctrl.h>

class COrbKeysDoc;
class CScheduleItem;

class CScheduledTasksDlg : public CDialog {
public:
    // Opens the task in the task properties sheet; IDOK when the sheet ended with OK.
    using OpenTaskProperties = INT_PTR (*)(CScheduleItem* task);

    CScheduledTasksDlg(CWnd* parent, OpenTaskProperties openTask);
    ~CScheduledTasksDlg() override;

    // Shows the document's tasks as they are now.
    void FillList(COrbKeysDoc* document);

    void OnProperties();
    void OnDelete();

    // The context menu's "Properties..." and "Delete" arrive as commands.
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    HWND List() const;
    HWND Tabs() const;
    COrbKeysDoc* SelectedDocument() const;
    CScheduleItem* TaskOfRow(int row) const;
    int SelectedRow() const;
    void OnListRightClick();
    void OnColumnClick(int column);
    void ShowHeaderImage(int column, int image);

    COrbKeysDoc* m_shownDocument = nullptr;
    int m_chosenRow = -1;   // the row Properties acts on
    TaskListSortStates m_sortStates = UnsortedTaskList();
    HIMAGELIST m_headerImages = nullptr;
    OpenTaskProperties m_openTask;
};
