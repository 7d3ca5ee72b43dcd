#pragma once
// The dial-up dialogs of the <dialup> tag: "Connect to" shows the phone-book entry's stored
// settings; "Calling..." dials it and follows the connection states until it is made, fails or
// is cancelled.

#include "fw/CDialog.h"
#include "fw/CString.h"
#include "res/resource.h"

#include <windows.h>
#include <ras.h>

// The dial notifier posts WM_RASDIALEVENT (0xCCCD, from <ras.h>) to g_dialWindow: wParam the
// connection state, lParam the error.

// The Calling dialog while it dials; null otherwise (the notifier then drops events).
extern HWND g_dialWindow;

// The text of a connection state ("Undefine Error Code" for a state the service does not define).
const char* DialStateText(DWORD state);

// The notifier given to the dial (notifier type 0). It may run on a thread of the service.
VOID WINAPI RasDialCallback(UINT message, RASCONNSTATE state, DWORD error);

class CDialUpConnectDlg : public CDialog {
public:
    enum { IDD = IDD_DIALUP_CONNECT };
    explicit CDialUpConnectDlg(CWnd* parent = nullptr);
    ~CDialUpConnectDlg() override;

    // The record the dial uses: the stored user name and password with the phone book's number
    // and domain while "Use default settings" is ticked, the edited values otherwise.
    RASDIALPARAMSA MakeDialParams() const;

    CString m_entryName;
    int m_useDefaults = 1;
    CString m_userName;
    CString m_password;
    CString m_phoneNumber;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ReadStoredParams();
    void EnableEdits();
    void BringToFront();

    RASDIALPARAMSA m_stored;
};

class CDialUpCallingDlg : public CDialog {
public:
    enum { IDD = IDD_DIALUP_CALLING };
    // The parent is the Connect dialog, whose entry and settings are dialled.
    explicit CDialUpCallingDlg(CDialUpConnectDlg* parent);

    HRASCONN m_connection = nullptr;
    CString m_status;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnDestroy() override;

private:
    void OnDialEvent(DWORD state, DWORD error);
    void ShowError(const CString& text);
    void HangUp();

    CDialUpConnectDlg* m_connect;
};
