#pragma once
// CWizTaskScheduleSheet: the task schedule wizard, "Wizard": choose an item, name the task and
// choose its kind, and for a time schedule set its start, end and period. The new task is added
// to the chosen item as soon as it is made (Next on the naming page for a time schedule, Finish
// for the others) and stays there, disabled, when the wizard is cancelled afterwards; Finish
// enables it. DoModal returns ID_WIZFINISH when the wizard ended with Finish; m_state.newTask is
// then the task.
//
// The wizard leaves the application state as its opener has it. Help (F1) opens the topic of the
// page shown.

#include "dialogs/tasklist/TaskWizardState.h"
#include "dialogs/tasklist/WizTaskSchedulePage1.h"
#include "dialogs/tasklist/WizTaskSchedulePage2.h"
#include "dialogs/tasklist/WizTaskSchedulePage4.h"
#include "fw/CPropertySheet.h"

class CItem;
class CScheduleItem;

class CWizTaskScheduleSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CWizTaskScheduleSheet)

public:
    explicit CWizTaskScheduleSheet(CWnd* parent = nullptr);

    // The item chosen already (the item list's selection): the wizard starts at naming the task,
    // and Back still leads to the choice.
    void PresetItem(CItem* item);

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    TaskWizardState m_state;
    CWizTaskSchedulePage1 m_page1;
    CWizTaskSchedulePage2 m_page2;
    CWizTaskSchedulePage4 m_page4;
};

// The item list's "Schedule Task..." on its selected item: the wizard without a parent, from
// naming the task. ID_WIZFINISH when it was finished.
INT_PTR RunTaskWizardFor(CItem* item);
// The task page's "Schedule a Task": the wizard without a parent, from the item choice. The task
// it made when it was finished, else null.
CScheduleItem* RunTaskWizard();
