/*
 * Lets the user set up a time tag: the members are loaded into the controls when the dialog opens,
 * read back on OK and formatted into m_result.
 */
#include "dialogs/commands/TimeDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/DateTimeRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

CTimeDlg::CTimeDlg(CWnd* parent) : CDialog(IDD_TIME, parent) {}

void CTimeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_TIME_AMPM, m_amPm);
    DDX_Check(dx, IDC_TIME_HOUR_ZERO, m_hourLeadingZero);
    DDX_Check(dx, IDC_TIME_MINUTE_ZERO, m_minuteLeadingZero);
    DDX_CBIndex(dx, IDC_TIME_BASE, m_timeBase);
    DDX_Text(dx, IDC_TIME_SHIFT, m_timeShift);
    DDX_Check(dx, IDC_TIME_SECOND_ZERO, m_secondLeadingZero);
}

BOOL CTimeDlg::OnInitDialog()
{
    // Filled before the base class loads the controls, because an index can select only an entry
    // that exists.
    FillComboBox(GetDlgItemHandle(IDC_TIME_BASE), {"24 hours", "12 hours"});
    return CDialog::OnInitDialog();
}

void CTimeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Passed by position, in a different order from DoDataExchange: the shift comes first and the
    // time base last.
    m_result = FormatTime({m_timeShift, m_hourLeadingZero, m_minuteLeadingZero, m_secondLeadingZero, m_amPm, m_timeBase});
    EndDialog(IDOK);
}
