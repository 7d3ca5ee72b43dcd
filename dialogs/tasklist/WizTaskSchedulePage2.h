#pragma once
// CWizTaskSchedulePage2: "Name the task", the task's name (the item's name to start with) and its
// kind. A time schedule goes on to its times (the new task is made and added to the chosen item
// on Next); an idle or shutdown task is finished here.

#include "dialogs/tasklist/TaskWizardState.h"
#include "fw/CPropertyPage.h"

class CWizTaskSchedulePage2 : public CPropertyPage {
    DECLARE_DYNAMIC(CWizTaskSchedulePage2)

public:
    explicit CWizTaskSchedulePage2(TaskWizardState& state);

    CString m_taskName = "New Task";
    int m_kind = 0;   // TaskKind
    CString m_macroName;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnKindChanged();

    TaskWizardState& m_state;
};
