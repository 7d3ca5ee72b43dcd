#pragma once
// CMyPropertySheet: "Task Properties", the sheet of the task page (CItemPropertiesEvent) with OK,
// Cancel and Apply. The openers build it without a parent, give the page its current task (or
// none) and run it modally; IDOK when it was closed with OK. Help (F1, the help command) opens
// the sheet's help topic.

#include "dialogs/tasks/ItemPropertiesEvent.h"
#include "fw/CPropertySheet.h"

class CMyPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMyPropertySheet)

public:
    // `runWizard` serves the page's "Schedule a Task"; without it the button is not usable.
    explicit CMyPropertySheet(CWnd* parent = nullptr, TaskWizardRunner runWizard = nullptr);

    CItemPropertiesEvent& GetTaskPage() { return m_page; }

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

private:
    CItemPropertiesEvent m_page;
};

// The sheet run as its openers run it: without a parent, `current` (may be none) as the page's
// current task, `runWizard` behind "Schedule a Task". IDOK when it was closed with OK.
INT_PTR RunTaskProperties(CScheduleItem* current, TaskWizardRunner runWizard);
