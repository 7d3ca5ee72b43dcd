#pragma once
// CHelpDialog: a dialog whose Help button and the F1 key both open its help page (OnHelp).

#include "fw/CDialog.h"

class CHelpDialog : public CDialog {
public:
    using CDialog::CDialog;

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnHelp() = 0;
};
