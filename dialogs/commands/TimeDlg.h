#pragma once
// CTimeDlg: "Time", the command dialog for the time tag: the shift in minutes, the leading zeros,
// A.M./P.M. and the time base. "Insert" writes the tag into m_result.
//
// An opener may set the members before DoModal.

#include "fw/CDialog.h"

class CTimeDlg : public CDialog {
public:
    explicit CTimeDlg(CWnd* parent = nullptr);

    CString m_result;
    int m_amPm = 0;
    int m_hourLeadingZero = 1;
    int m_minuteLeadingZero = 1;
    int m_timeBase = 0;
    int m_timeShift = 0;
    int m_secondLeadingZero = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
