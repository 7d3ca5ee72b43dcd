/*
 * Edits a date tag whose text travels through m_result in both directions: a recognised tag there
 * presets the format and shift on opening, and OK overwrites it with the new tag. Parsing and
 * formatting are left to the functions of DateTimeRules.
 */
#include "dialogs/commands/DateDlg.h"

#include "dialogs/commands/CommandFamilyControls.h"
#include "dialogs/commands/DateTimeRules.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

#include <iterator>

CDateDlg::CDateDlg(CWnd* parent) : CDialog(IDD_DATE, parent) {}

void CDateDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_DATE_DAY_ZERO, m_dayLeadingZero);
    DDX_Text(dx, IDC_DATE_SEPARATOR, m_separator);
    DDX_Text(dx, IDC_DATE_SHIFT, m_dayShift);
    DDX_CBIndex(dx, IDC_DATE_FORMAT, m_format);
    DDX_Check(dx, IDC_DATE_MONTH_ZERO, m_monthLeadingZero);
}

BOOL CDateDlg::OnInitDialog()
{
    FillComboBox(GetDlgItemHandle(IDC_DATE_FORMAT),
                 std::vector<const char*>(std::begin(kDateFormatNames), std::end(kDateFormatNames)));
    // Must run before the base call shows the members. A month tag with (-2) opens on format 3 and
    // shift -2; other text leaves the members as the opener set them.
    DatePreset preset = ReadDatePreset(m_result);
    if (preset.applies) {
        m_format = preset.format;
        m_dayShift = preset.dayShift;
    }
    return CDialog::OnInitDialog();
}

void CDateDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_result = FormatDate(m_format, m_separator, m_dayLeadingZero, m_monthLeadingZero, m_dayShift);
    EndDialog(IDOK);
}
