// Reads the macro editor of ORB Keys from outside: the editor's edit control (an "Edit" window,
// control id 1, beside a toolbar with control id 650 in the same view) and the tab control of
// the pane that holds it.
//
//   e2e_editprobe.exe <report file> [restore]
//
// With "restore" the program's main window is first restored (a playback minimises it) and
// brought to the front.
//
// Lines, rectangles on the screen as "left top right bottom":
//   edit<TAB>rectangle<TAB>style in hex      (the first shown editor)
//   toolbar<TAB>rectangle
//   tabs<TAB>rectangle                       (the pane's tab control)
//   text                                     (then the edit's text as it shows it, CR LF kept)
// Exit code 1 when no editor is shown.
#include "probe/ProbeReport.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Found {
    HWND edit = nullptr;
    HWND toolbar = nullptr;
    HWND tabs = nullptr;
};

bool IsClass(HWND window, const char* name)
{
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof(cls));
    return lstrcmpiA(cls, name) == 0;
}

BOOL CALLBACK FindEditor(HWND window, LPARAM lParam)
{
    auto* found = reinterpret_cast<Found*>(lParam);
    if (found->edit || !IsWindowVisible(window) || !IsClass(window, "Edit") || GetDlgCtrlID(window) != 1)
        return TRUE;
    HWND view = GetParent(window);
    HWND toolbar = GetDlgItem(view, 650);
    if (!toolbar || !IsClass(toolbar, "ToolbarWindow32"))
        return TRUE;
    found->edit = window;
    found->toolbar = toolbar;
    for (HWND child = GetWindow(GetParent(view), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsClass(child, "SysTabControl32"))
            found->tabs = child;
    }
    return TRUE;
}

std::string Rect(HWND window)
{
    RECT r = {};
    if (window)
        GetWindowRect(window, &r);
    return RectText(r);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 2)
        return 2;
    HWND main = FindOrbKeysMainWindow();
    if (main && __argc > 2 && strcmp(__argv[2], "restore") == 0) {
        ShowWindow(main, SW_RESTORE);
        SetForegroundWindow(main);
    }
    Found found;
    if (main)
        EnumChildWindows(main, FindEditor, reinterpret_cast<LPARAM>(&found));
    if (!found.edit)
        return 1;
    // WM_GETTEXT is marshalled across processes (GetWindowText is not).
    LRESULT length = SendMessageA(found.edit, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(SendMessageA(found.edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    char style[32];
    snprintf(style, sizeof(style), "%08lx", static_cast<unsigned long>(GetWindowLongA(found.edit, GWL_STYLE)));
    std::string report = "edit\t" + Rect(found.edit) + "\t" + style + "\n" + "toolbar\t" + Rect(found.toolbar) + "\n" +
                         "tabs\t" + Rect(found.tabs) + "\n" + "text\n" + text;
    return WriteReport(__argv[1], report);
}
