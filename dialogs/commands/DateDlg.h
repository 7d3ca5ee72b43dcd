#pragma once
// CDateDlg: "Date", the command dialog for the date tags. The format list chooses between the day,
// month and year tags and the general date tag with its separator and leading zeros. "Insert"
// writes the tag into m_result.
//
// An opener may set the members before DoModal, or put a day, month or year tag into m_result: the
// dialog then opens on its format and day shift.

#include "fw/CDialog.h"

class CDateDlg : public CDialog {
public:
    explicit CDateDlg(CWnd* parent = nullptr);

    CString m_result;
    int m_dayLeadingZero = 1;
    CString m_separator = "/";
    int m_dayShift = 0;
    int m_format = 1;
    int m_monthLeadingZero = 1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
};
