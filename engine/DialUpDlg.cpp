/*
 * Makes a dial-up connection through two modal dialogs. The first loads the entry's stored
 * parameters and, on OK, opens the second, which asks it for the final parameters and starts the
 * dial. Progress comes back through RasDialCallback, which posts WM_RASDIALEVENT to the window in
 * g_dialWindow, so one calling dialog at a time receives events. The functions in g_ras may be
 * null and are tested before each call.
 */
#include "engine/DialUpDlg.h"

#include "engine/RasApi.h"
#include "platform/Seams.h"
#include "fw/DataExchange.h"

#include <cstring>

// The callback has no context argument, so it finds its dialog here. Set before the dial starts
// and cleared when that dialog is destroyed.
HWND g_dialWindow = nullptr;

namespace {

struct StateText {
    DWORD state;
    const char* text;
};

const StateText kStateTexts[] = {
    {0, "Opening Port"},
    {1, "Port Opened"},
    {2, "Connecting Device"},
    {3, "Device Connected"},
    {4, "All Devices Connected"},
    {5, "Starting Authentication"},
    {6, "Authentication Notify"},
    {7, "Authentication Retry"},
    {8, "Callback Requested"},
    {9, "Change Password Requested"},
    {10, "Projection Phase Started"},
    {11, "Link Speed Calculation"},
    {12, "Authentication Acknowledged"},
    {13, "Reauthenticatation Started"},
    {14, "Authenticated"},
    {15, "Preparation For Callback"},
    {16, "Waiting For Modem Reset"},
    {17, "Waiting For Callback"},
    {4096, "Interactive"},
    {4097, "Retry Authentication"},
    {4098, "Callback Set By Caller"},
    {4099, "Password Expired"},
    {8192, "Connected"},
    {8193, "Disconnected"},
};

// Connected and disconnected both carry this bit: the dial is over.
const DWORD kStateDoneBit = 0x2000;

// The size counts the terminating null, and longer values are cut: a field of 5 bytes keeps 4
// characters.
void CopyField(char* field, size_t size, const CString& value)
{
    lstrcpynA(field, value, static_cast<int>(size));
}

// The fallback is a format string that is given the error as a long: with "(%ld)" in it, error 623
// ends the text in "(623)".
CString RasErrorText(DWORD error, const char* fallback)
{
    char text[256] = "";
    // The service leaves the buffer untouched when it has no text: show it only on success.
    if (g_ras.getErrorString && g_ras.getErrorString(error, text, sizeof(text)) == 0 && text[0])
        return text;
    CString message;
    message.Format(fallback, static_cast<long>(error));
    return message;
}

} // namespace

// The codes have gaps (17 is followed by 4096), so the table is searched by value, not indexed.
const char* DialStateText(DWORD state)
{
    for (const StateText& entry : kStateTexts)
        if (entry.state == state)
            return entry.text;
    return "Undefine Error Code";
}

// RAS may call this on another thread, so it touches no dialog and only posts: state in wParam,
// error in lParam.
VOID WINAPI RasDialCallback(UINT, RASCONNSTATE state, DWORD error)
{
    HWND window = g_dialWindow;
    if (window)
        PostMessageA(window, WM_RASDIALEVENT, static_cast<WPARAM>(state), static_cast<LPARAM>(error));
}

// ---- Connect to ----

CDialUpConnectDlg::CDialUpConnectDlg(CWnd* parent) : CDialog(IDD, parent), m_stored()
{
}

CDialUpConnectDlg::~CDialUpConnectDlg()
{
    // The structure holds the stored password. A plain memset just before the object ends could be
    // optimised away.
    SecureZeroMemory(&m_stored, sizeof(m_stored));
}

void CDialUpConnectDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_DIALUP_ENTRY, m_entryName);
    DDX_Check(dx, IDC_DIALUP_USE_DEFAULTS, m_useDefaults);
    DDX_Text(dx, IDC_DIALUP_USER_NAME, m_userName);
    DDX_Text(dx, IDC_DIALUP_PASSWORD, m_password);
    DDX_Text(dx, IDC_DIALUP_PHONE_NUMBER, m_phoneNumber);
}

void CDialUpConnectDlg::ReadStoredParams()
{
    // Zeroed first: a failing call then shows empty fields, never leftover memory.
    SecureZeroMemory(&m_stored, sizeof(m_stored));
    // RAS recognises the structure's version by its size, so this must follow the wipe and precede
    // the call. The entry name below selects whose parameters are read.
    m_stored.dwSize = sizeof(m_stored);
    CopyField(m_stored.szEntryName, sizeof(m_stored.szEntryName), m_entryName);
    BOOL hasPassword = FALSE;
    if (g_ras.getEntryDialParams)
        g_ras.getEntryDialParams(nullptr, &m_stored, &hasPassword);
    m_phoneNumber = m_stored.szPhoneNumber;
    m_userName = m_stored.szUserName;
    m_password = m_stored.szPassword;
}

BOOL CDialUpConnectDlg::OnInitDialog()
{
    m_useDefaults = 1;
    // Runs before the base OnInitDialog so that the members hold the stored values when they are
    // moved into the controls.
    ReadStoredParams();
    CDialog::OnInitDialog();
    EnableEdits();
    BringToFront();
    return TRUE;
}

void CDialUpConnectDlg::EnableEdits()
{
    BOOL edit = !m_useDefaults;
    for (int id : {IDC_DIALUP_USER_NAME, IDC_DIALUP_PASSWORD, IDC_DIALUP_PHONE_NUMBER})
        ::EnableWindow(GetDlgItemHandle(id), edit);
}

void CDialUpConnectDlg::BringToFront()
{
    RECT r;
    GetWindowRect(&r);
    // Puts the top left corner 100 pixels left of and above the screen's centre: 860, 440 on a
    // 1920 by 1080 screen. The size is kept.
    int x = GetSystemMetrics(SM_CXSCREEN) / 2 - 100;
    int y = GetSystemMetrics(SM_CYSCREEN) / 2 - 100;
    SetWindowPos(HWND_TOPMOST, x, y, r.right - r.left, r.bottom - r.top, 0);
    // Hidden, minimised and restored: the way to the front from behind another program's window.
    ShowWindow(SW_HIDE);
    ShowWindow(SW_MINIMIZE);
    ShowWindow(SW_RESTORE);
}

BOOL CDialUpConnectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_DIALUP_USE_DEFAULTS && HIWORD(wParam) == BN_CLICKED) {
        // Brings the new state of the box into m_useDefaults first; EnableEdits decides by that
        // member.
        UpdateData(TRUE);
        EnableEdits();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// What the user typed counts only while the defaults box is clear. The result contains the
// password, so the caller wipes its copy after use.
RASDIALPARAMSA CDialUpConnectDlg::MakeDialParams() const
{
    RASDIALPARAMSA params = {};
    params.dwSize = sizeof(params);
    CopyField(params.szEntryName, sizeof(params.szEntryName), m_entryName);
    if (m_useDefaults) {
        // The phone book's own number and domain, with the entry's saved credentials.
        CopyField(params.szUserName, sizeof(params.szUserName), m_stored.szUserName);
        CopyField(params.szPassword, sizeof(params.szPassword), m_stored.szPassword);
    } else {
        CopyField(params.szUserName, sizeof(params.szUserName), m_userName);
        CopyField(params.szPassword, sizeof(params.szPassword), m_password);
        CopyField(params.szPhoneNumber, sizeof(params.szPhoneNumber), m_phoneNumber);
    }
    lstrcpyA(params.szDomain, "*");
    return params;
}

void CDialUpConnectDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CDialUpCallingDlg calling(this);
    // The outcome is not looked at: this dialog closes with IDOK after a failed or cancelled call
    // too, so IDOK does not mean connected.
    calling.DoModal();
    EndDialog(IDOK);
}

// ---- Calling... ----

CDialUpCallingDlg::CDialUpCallingDlg(CDialUpConnectDlg* parent) : CDialog(IDD, parent), m_connect(parent)
{
}

void CDialUpCallingDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_DIALUP_STATUS, m_status);
}

BOOL CDialUpCallingDlg::OnInitDialog()
{
    m_status = "Dialing...";
    CDialog::OnInitDialog();
    // Must come before the dial, or the callback would find no window and drop the first events.
    g_dialWindow = m_hWnd;

    RASDIALPARAMSA params = m_connect->MakeDialParams();
    // RasDial requires the handle to be null on entry.
    m_connection = nullptr;
    // With a callback given, RasDial returns at once: 0 means the dial has started, not that it is
    // connected. A missing function takes the same error path as a failed dial.
    DWORD result = g_ras.dial ? g_ras.dial(nullptr, nullptr, &params, 0, reinterpret_cast<LPVOID>(RasDialCallback),
                                           &m_connection)
                              : ERROR_INVALID_FUNCTION;
    // Wiped before the error box below, which would otherwise keep the password in memory until
    // the user answers it.
    SecureZeroMemory(&params, sizeof(params));
    if (result != 0) {
        ShowError(RasErrorText(result, "Undefined RAS Dial Error (%ld)."));
        // A failed dial can still leave a connection handle, and that has to be hung up as well.
        HangUp();
        EndDialog(0);
    }
    return TRUE;
}

BOOL CDialUpCallingDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_RASDIALEVENT)
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    OnDialEvent(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    *result = 0;
    return TRUE;
}

void CDialUpCallingDlg::OnDialEvent(DWORD state, DWORD error)
{
    m_status = DialStateText(state);
    // Shows the new state first, so the step that failed stays readable behind the error box.
    UpdateData(FALSE);
    if (error != 0) {
        ShowError(RasErrorText(error, "Undefined RAS Dial Error."));
        HangUp();
        EndDialog(0);
        return;
    }
    // 8192 and 8193 contain the bit and close the dialog; 17 and 4096 do not, and the wait goes
    // on. Nothing is hung up here, so an established connection outlives the dialog.
    if (state & kStateDoneBit)
        EndDialog(IDOK);
}

void CDialUpCallingDlg::ShowError(const CString& text)
{
    g_prompts.messageBox(m_hWnd, text, "Error...", MB_ICONERROR);
}

void CDialUpCallingDlg::HangUp()
{
    if (m_connection && g_ras.hangUp)
        g_ras.hangUp(m_connection);
    // Cleared so that a second call does not hang up the same handle again.
    m_connection = nullptr;
}

void CDialUpCallingDlg::OnCancel()
{
    HangUp();
    CDialog::OnCancel();
}

void CDialUpCallingDlg::OnDestroy()
{
    // Only this dialog's own registration is removed, never that of another window.
    if (g_dialWindow == m_hWnd)
        g_dialWindow = nullptr;
    CDialog::OnDestroy();
}
