#pragma once
// CWaitForDlg: "Wait for", the command dialog for the wait-for tag. The object list (window,
// clipboard, key, mouse) decides the events offered and whether "Exact match" and the parameter are
// used; the mouse offers its three buttons as parameters. "OK" writes the tag into m_result.
//
// An opener presets the words the tag holds: m_objectText ("WIN", "CLIP", "KEY", "MOUSE"),
// m_eventText ("OPEN", ...) and m_parameterText (a window title, a key, "<mlbu>" ...), with the
// timeout and exact match; the dialog opens on them.

#include "fw/CDialog.h"

class CWaitForDlg : public CDialog {
public:
    explicit CWaitForDlg(CWnd* parent = nullptr);

    CString m_result;
    CWnd m_exactMatchCtrl;
    CWnd m_parameterCtrl;
    CWnd m_eventCtrl;
    int m_exactMatch = 0;
    int m_timeout = 0;
    int m_object = 0;
    int m_parameter = 0;
    int m_event = 0;
    CString m_parameterText;
    CString m_eventText;
    CString m_objectText;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnObjectChange();
    void OnEventChange();
    // The event list for the current object, with the event chosen, and what the object uses.
    void ShowObject(int event);
    // The parameter list for the current object: the mouse buttons with the one chosen, or the
    // parameter text alone.
    void ShowParameters(int mouseButton);
};
