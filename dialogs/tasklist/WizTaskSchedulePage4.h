#pragma once
// CWizTaskSchedulePage4: "Time Scheduled", the last page of a time schedule, with the controls
// of the task page's time schedule: start (now to begin with), end (a day later), "Run
// indefinitely", the period and its interval. Finish refuses a start before now; otherwise the
// task takes the times and is enabled.

#include "dialogs/tasklist/TaskWizardState.h"
#include "dialogs/tasks/TaskTimeRules.h"
#include "fw/CPropertyPage.h"

class CWizTaskSchedulePage4 : public CPropertyPage {
    DECLARE_DYNAMIC(CWizTaskSchedulePage4)

public:
    explicit CWizTaskSchedulePage4(TaskWizardState& state);

    TaskTimeValues m_time;
    int m_ctrlPresses = 1;

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnRunIndefinitely();
    void OnCurrentTime();

    TaskWizardState& m_state;
};
