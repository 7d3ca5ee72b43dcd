#pragma once
// Driving a command dialog as a person would: run it with a scenario once it is up (through the
// dialog test hook), type into its edits, click its buttons, choose in its combo boxes, and read
// what it shows. The scenario usually ends with a click on OK or Cancel.
#include "tests/support/DialogDriving.h"
#include "fw/CDialog.h"
#include "fw/DialogTestHook.h"

#include <functional>
#include <string>

// Runs the dialog; `scenario` runs once it is up, with the dialog's window.
template <typename Dialog>
INT_PTR RunDialogScenario(Dialog& dialog, const std::function<void(HWND window)>& scenario)
{
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (&window == &dialog && event == DialogTestEvent::Initialised)
            scenario(window.GetSafeHwnd());
    });
    INT_PTR result = dialog.DoModal();
    SetDialogTestHook(nullptr);
    return result;
}

namespace dialog_script {

inline std::string Text(HWND dialog, int id)
{
    char buffer[4096] = {};
    GetDlgItemTextA(dialog, id, buffer, sizeof(buffer));
    return buffer;
}

// As typed: the edit's whole text replaced through its selection, so the dialog hears EN_CHANGE.
inline void Type(HWND dialog, int id, const char* text)
{
    HWND edit = GetDlgItem(dialog, id);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

inline void Click(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

inline bool Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

inline bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

inline int Selection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

inline int Count(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0));
}

inline std::string Entry(HWND dialog, int id, int index)
{
    char buffer[512] = {};
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// A combo box entry chosen; the dialog hears CBN_SELCHANGE.
inline void Choose(HWND dialog, int id, int index)
{
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Whether the dialog is still open after the scenario's last click.
inline bool Open(HWND dialog)
{
    return IsWindow(dialog) && IsWindowVisible(dialog);
}

}  // namespace dialog_script
