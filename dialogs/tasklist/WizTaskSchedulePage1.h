#pragma once
// CWizTaskSchedulePage1: "Select a macro you want to run", the first page of the task schedule
// wizard: one tab per open document and its items (templates left out), sorted by name. Next
// needs a selected row and makes its item the wizard's chosen item.

#include "dialogs/tasklist/TaskWizardState.h"
#include "fw/CPropertyPage.h"

class COrbKeysDoc;

class CWizTaskSchedulePage1 : public CPropertyPage {
    DECLARE_DYNAMIC(CWizTaskSchedulePage1)

public:
    explicit CWizTaskSchedulePage1(TaskWizardState& state);

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    HWND Tabs() const;
    COrbKeysDoc* SelectedDocument() const;
    void FillList(COrbKeysDoc* document);

    TaskWizardState& m_state;
};
