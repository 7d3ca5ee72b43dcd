#pragma once
// CEventIdleDlg: the idle time of the task page (dialog 513), a hidden child dialog: the minutes
// without keyboard or mouse input after which the task runs, at least 1.

#include "fw/CDialog.h"

#include <functional>

class CEventIdleDlg : public CDialog {
    DECLARE_DYNAMIC(CEventIdleDlg)

public:
    CEventIdleDlg() : CDialog(IDD) {}
    static constexpr UINT IDD = 513;

    int m_minutes = 1;
    std::function<void()> m_onChange;

    void EnableControls(bool enabled);
    // The minutes edit holds a value that saving takes without a message.
    bool HoldsValidValues() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
};
