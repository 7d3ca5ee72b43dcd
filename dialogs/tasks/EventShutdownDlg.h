#pragma once
// CEventShutdownDlg: the shutdown kind of the task page (dialog 512), a hidden child dialog with
// one line of text and nothing to edit.

#include "fw/CDialog.h"

class CEventShutdownDlg : public CDialog {
    DECLARE_DYNAMIC(CEventShutdownDlg)

public:
    CEventShutdownDlg() : CDialog(IDD) {}
    static constexpr UINT IDD = 512;

protected:
    void OnOK() override {}
    void OnCancel() override {}
};
