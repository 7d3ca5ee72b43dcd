/*
 * Looks up in the profile whether the warning is due and, on OK, stores the tick that silences it.
 */
#include "dialogs/recording/RecordWarningDlg.h"

#include "fw/CProfile.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

namespace {

constexpr char kSection[] = "Dialog";
constexpr char kValue[] = "war";

} // namespace

CRecordWarningDlg::CRecordWarningDlg(CWnd* parent) : CDialog(IDD_RECORD_WARNING, parent) {}

bool CRecordWarningDlg::IsDue()
{
    return AppProfile().GetProfileString(kSection, kValue, "").IsEmpty();
}

void CRecordWarningDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_RECORD_WARNING_DONT_SHOW, m_dontShowAgain);
}

void CRecordWarningDlg::OnOK()
{
    // This exchange fills m_dontShowAgain; if it fails, the dialog stays open and nothing is
    // written.
    if (!UpdateData(TRUE))
        return;
    if (m_dontShowAgain)
        AppProfile().WriteProfileString(kSection, kValue, "1");
    EndDialog(IDOK);
}
