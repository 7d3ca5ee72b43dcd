/*
 * Collects a QuickList's look and rows in one dialog and turns them into tag text. Presets are
 * merged into the fields and the row list before the controls are filled. Clicks go first to the
 * position boxes, then to the row list, then to the base class. OK reads the controls back and
 * builds m_result from the fields and from the rows, which the row list keeps itself, outside data
 * exchange.
 */
#include "dialogs/quicklist/InsertQuickListDlg.h"

#include "dialogs/commands/CommandDialogParts.h"
#include "fw/DataExchange.h"
#include "res/resource.h"

#include <algorithm>

CInsertQuickListDlg::CInsertQuickListDlg(CWnd* parent) : CDialog(IDD_INSERT_QUICKLIST, parent) {}

void CInsertQuickListDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_CBIndex(dx, IDC_QLIST_ROWS, m_rowsIndex);
    DDX_Text(dx, IDC_QUICKLIST_HELP, m_help);
    DDX_Radio(dx, IDC_QLIST_NUMERIC, m_numberingIndex);
    DDX_Text(dx, IDC_QLIST_TITLE, m_title);
    DDX_Text(dx, IDC_QLIST_X, m_x);
    DDX_Text(dx, IDC_QLIST_Y, m_y);
    DDX_Check(dx, IDC_QLIST_CENTRE, m_centre);
    DDX_Check(dx, IDC_QLIST_REMAIN_OPEN, m_remainOpen);
    DDX_Check(dx, IDC_QLIST_USE_MOUSE, m_useMousePosition);
    DDX_Check(dx, IDC_QLIST_ALWAYS_ON_TOP, m_alwaysOnTop);
}

BOOL CInsertQuickListDlg::OnInitDialog()
{
    // Shortcuts and names pair by index and the shorter vector decides: three shortcuts with two
    // names give two rows.
    size_t presets = std::min(m_presetShortcuts.size(), m_presetNames.size());
    for (size_t i = 0; i < presets; ++i)
        m_list.m_rows.push_back({m_presetShortcuts[i], m_presetNames[i]});
    // The preset rows must be in m_rows by now, since Attach shows the rows it finds there.
    m_list.Attach(*this);
    FillComboTexts(GetDlgItemHandle(IDC_QLIST_ROWS), kQuickListRowChoices, kQuickListRowChoiceCount);
    SplitQuickListPositionPreset(m_useMousePosition, m_centre);
    // Copies the fields into the controls, so the combo entries and the split position preset have
    // to be ready before it. The enabling that follows reads the check boxes and has to come after
    // it.
    CDialog::OnInitDialog();
    ShowStartPositionControls();
    return TRUE;
}

void CInsertQuickListDlg::ShowStartPositionControls()
{
    int centre = IsDlgButtonChecked(IDC_QLIST_CENTRE) == BST_CHECKED;
    int useMouse = IsDlgButtonChecked(IDC_QLIST_USE_MOUSE) == BST_CHECKED;
    ShowPositionControls(QuickListPositionControlsOf(centre, useMouse));
}

void CInsertQuickListDlg::OnPositionBoxClicked(int id)
{
    int ticked = IsDlgButtonChecked(id) == BST_CHECKED;
    ShowPositionControls(QuickListPositionControlsAfterClick(id == IDC_QLIST_CENTRE, ticked));
}

void CInsertQuickListDlg::ShowPositionControls(const QuickListPositionControls& controls)
{
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_X), controls.xyEnabled);
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_Y), controls.xyEnabled);
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_USE_MOUSE), controls.useMouseEnabled);
    ::EnableWindow(GetDlgItemHandle(IDC_QLIST_CENTRE), controls.centreEnabled);
}

BOOL CInsertQuickListDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // A nonzero lParam marks a message from a control; a menu command also has 0, the value of
    // BN_CLICKED, in its high word.
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        if (id == IDC_QLIST_CENTRE || id == IDC_QLIST_USE_MOUSE) {
            OnPositionBoxClicked(static_cast<int>(id));
            return TRUE;
        }
        if (m_list.OnButton(id))
            return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CInsertQuickListDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    QuickListOptions options;
    options.numberingIndex = m_numberingIndex;
    options.rowsIndex = m_rowsIndex;
    options.x = m_x;
    options.y = m_y;
    options.positionMode = QuickListPositionModeOf(m_centre, m_useMousePosition);
    options.alwaysOnTop = m_alwaysOnTop;
    options.remainOpen = m_remainOpen;
    options.title = m_title;
    options.help = m_help;
    m_result = FormatQuickListTag(options, m_list.m_rows);
    EndDialog(IDOK);
}
