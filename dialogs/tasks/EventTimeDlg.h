#pragma once
// CEventTimeDlg: the time schedule of the task page (dialog 520), a hidden child dialog that the
// page places and shows beside its controls. The rules are in TaskTimeRules.h; edits tell the page
// through m_onChange, which marks it modified.

#include "dialogs/tasks/TaskTimeRules.h"
#include "fw/CDialog.h"

#include <functional>

class CEventTimeDlg : public CDialog {
    DECLARE_DYNAMIC(CEventTimeDlg)

public:
    CEventTimeDlg() : CDialog(IDD) {}
    static constexpr UINT IDD = 520;

    TaskTimeValues m_time;
    int m_ctrlPresses = 1;
    std::function<void()> m_onChange;

    // "Run indefinitely" as the check box shows it: the end pickers follow it.
    void OnRunIndefinitely();
    void OnCurrentTime();
    // Every control usable or not (the task's "Disabled"); the end pickers stay with "Run
    // indefinitely".
    void EnableControls(bool enabled);
    // The interval edit holds a value that saving takes without a message (the pickers and the
    // period always do).
    bool HoldsValidValues() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // A child of the page: Enter and Esc belong to the sheet.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void Changed();
};
