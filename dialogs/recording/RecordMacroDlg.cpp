/*
 * Lets the user choose what a recording captures, which window it activates and how it is saved.
 * The application state selects one of two sets of stored options: the defaults in the dialog
 * state, the general set otherwise. Opening loads that set into the fields and then the controls;
 * OK reads the controls back, extends the title history and saves. Changes to the keyboard, mouse
 * and activation choices re-evaluate which controls are usable.
 */
#include "dialogs/recording/RecordMacroDlg.h"

#include "dialogs/recording/RecordMacroRules.h"
#include "engine/RecorderRules.h"
#include "fw/CProfile.h"
#include "fw/DataExchange.h"
#include "model/Settings.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

namespace {

// The two profile sections use the same value names, so Save can write either set with one piece
// of code.
constexpr char kGeneralSection[] = "RecordMacroDlgGen";
constexpr char kDefaultsSection[] = "RecordMacroDlg";

} // namespace

CRecordMacroDlg::CRecordMacroDlg(CWnd* parent) : CDialog(IDD_RECORD_MACRO, parent) {}

void CRecordMacroDlg::Load(int km, int activation, const CString& defaultTitle, int saveAs, const CString& titles,
                           BOOL withList)
{
    // One stored number carries all three recording flags; Save packs them again with the matching
    // function.
    RecordKM kinds = UnpackRecordKM(km);
    m_recordKeyboard = kinds.keyboard;
    m_recordMouse = kinds.mouse;
    m_recordMouseMoves = kinds.mouseMoves;
    m_activation = activation;
    m_defaultTitle = defaultTitle;
    m_saveAs = saveAs;
    // Without the list the titles already in m_titles stay as they are.
    if (withList)
        m_titles = ParseTitleHistory(titles);
}

void CRecordMacroDlg::LoadGeneral(BOOL withList)
{
    const CProfile& profile = AppProfile();
    // The last argument of each call is used when the profile has no such value, so a first run
    // starts with these.
    Load(static_cast<int>(profile.GetProfileInt(kGeneralSection, "KM", 0)),
         static_cast<int>(profile.GetProfileInt(kGeneralSection, "ActWnd", 0)),
         profile.GetProfileString(kGeneralSection, "DefWinTitle", ""),
         static_cast<int>(profile.GetProfileInt(kGeneralSection, "SaveAs", 1)),
         profile.GetProfileString(kGeneralSection, "SelectWinTitle", "|"), withList);
}

void CRecordMacroDlg::LoadDefaults(BOOL withList)
{
    Load(GetKM(), GetActWnd(), GetDefWinTitle(), GetSaveAs(), GetSelectWinTitle(), withList);
}

void CRecordMacroDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_RECORD_NUMPAD, m_replaceNumpad);
    DDX_CBString(dx, IDC_RECORD_TITLE_COMBO, m_selectedTitle);
    DDX_Radio(dx, IDC_RECORD_SAVE_DEFAULT, m_saveAs);
    DDX_Check(dx, IDC_RECORD_KEYBOARD, m_recordKeyboard);
    DDX_Check(dx, IDC_RECORD_MOUSE, m_recordMouse);
    DDX_Check(dx, IDC_RECORD_MOUSE_MOVES, m_recordMouseMoves);
    DDX_Radio(dx, IDC_RECORD_ACT_NONE, m_activation);
    DDX_Text(dx, IDC_RECORD_DEFAULT_TITLE, m_defaultTitle);
}

BOOL CRecordMacroDlg::OnInitDialog()
{
    // Save makes the same test to choose where to write; the two must agree, or options would be
    // loaded from one set and stored in the other.
    if (CurrentAppState() == StateDialog)
        LoadDefaults(TRUE);
    else
        LoadGeneral(TRUE);
    // Keyboard recording starts ticked whatever was stored.
    m_recordKeyboard = 1;
    // A stored choice of an existing item would select a radio button that is disabled below, so
    // it becomes a new item.
    if (!m_allowExisting && m_saveAs == SaveAsExistingItem)
        m_saveAs = SaveAsNewItem;
    HWND combo = GetDlgItemHandle(IDC_RECORD_TITLE_COMBO);
    for (const CString& title : m_titles)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.GetString()));
    CDialog::OnInitDialog();
    // Comes after the base call because it reads the keyboard and mouse boxes, which that call has
    // just filled.
    ApplyEnabling();
    if (!m_recordNowCaption)
        SetDlgItemText(IDOK, "OK");
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_SAVE_DEFAULT), m_allowDefault);
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_SAVE_EXISTING), m_allowExisting);

    // Topmost and centred on the screen, in front of whatever the user was working in.
    RECT window;
    GetWindowRect(&window);
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    // The zero size is ignored because of SWP_NOSIZE. On a screen 1920 wide, a dialog 400 wide
    // gets x = (1920 - 400) / 2 = 760.
    SetWindowPos(HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE);
    // Windows may refuse to bring the dialog to the front; it is then shown restored instead.
    if (!SetForegroundWindow())
        ShowWindow(SW_RESTORE);
    return TRUE;
}

void CRecordMacroDlg::ApplyEnabling()
{
    // The boxes are read from the controls, but the activation comes from m_activation, which must
    // be current before this call.
    RecordOptionsEnabling enabling = DecideRecordOptionsEnabling(IsDlgButtonChecked(IDC_RECORD_KEYBOARD),
                                                                 IsDlgButtonChecked(IDC_RECORD_MOUSE), m_activation);
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_MOUSE), enabling.mouse);
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_MOUSE_MOVES), enabling.mouseMoves);
    ::EnableWindow(GetDlgItemHandle(IDOK), enabling.ok);
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_DEFAULT_TITLE), enabling.defaultTitle);
    ::EnableWindow(GetDlgItemHandle(IDC_RECORD_TITLE_COMBO), enabling.titleCombo);
}

BOOL CRecordMacroDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_RECORD_ACT_NONE:
        case IDC_RECORD_ACT_DEFAULT:
        case IDC_RECORD_ACT_CAPTURE:
        case IDC_RECORD_ACT_SELECT:
            // Relies on the four radio ids being consecutive in this order: they give 0, 1, 2 and
            // 3, the same index the radio data exchange uses. The fall through then applies the
            // enabling for the new choice.
            m_activation = LOWORD(wParam) - IDC_RECORD_ACT_NONE;
            [[fallthrough]];
        case IDC_RECORD_KEYBOARD:
        case IDC_RECORD_MOUSE:
            ApplyEnabling();
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRecordMacroDlg::OnOK()
{
    HWND combo = GetDlgItemHandle(IDC_RECORD_TITLE_COMBO);
    size_t before = m_titles.size();
    AddTitleToHistory(m_titles, GetDlgItemText(IDC_RECORD_TITLE_COMBO));
    // A changed size means a new title was added; it is taken from the front of the history and
    // goes to the top of the combo. If the data exchange below fails, the dialog stays open with
    // this entry already listed.
    if (m_titles.size() != before)
        ::SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(m_titles.front().GetString()));
    if (!UpdateData(TRUE))
        return;
    Save();
    EndDialog(IDOK);
}

void CRecordMacroDlg::Save()
{
    bool defaults = CurrentAppState() == StateDialog;
    // Shared default options are not written here, though OK still closes the dialog with IDOK.
    // The general set is written either way.
    if (defaults && g_sharedOptions)
        return;
    const char* section = defaults ? kDefaultsSection : kGeneralSection;
    CProfile& profile = AppProfile();
    profile.WriteProfileInt(section, "KM", PackRecordKM(m_recordKeyboard, m_recordMouse, m_recordMouseMoves));
    profile.WriteProfileInt(section, "ActWnd", m_activation);
    profile.WriteProfileString(section, "DefWinTitle", m_defaultTitle);
    profile.WriteProfileInt(section, "SaveAs", m_saveAs);
    // The numpad choice is not among the stored values; it stays in its field for the opener to
    // read.
    profile.WriteProfileString(section, "SelectWinTitle", BuildTitleHistory(m_titles));
}
