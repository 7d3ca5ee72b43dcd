// Reads the main toolbar of ORB Keys from outside: its buttons in order with their pictures and
// screen rectangles, and the part of the bar that the main window shows.
//
//   e2e_toolbarprobe.exe <report file> [command id]
//
// With a command id the report is only "1" or "0": whether that button is enabled.
// The report: the button count; "window left top right bottom", the main window's screen rectangle;
// "bar left top right bottom", the toolbar's screen rectangle cut to the main window's client area;
// then per button "index id picture text|- left top right bottom"
// (id 0 for a separator; "text" when the button shows its label). Exit code 1 when the program or
// its toolbar is missing.
#include "probe/ProbeReport.h"
#include "probe/RemoteMemory.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

// The main window's own toolbar: views inside document windows hold toolbars of their own.
BOOL CALLBACK FindToolbar(HWND child, LPARAM lParam)
{
    auto* found = reinterpret_cast<HWND*>(lParam);
    char className[64] = "";
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, TOOLBARCLASSNAMEA) != 0 || GetParent(child) != *found)
        return TRUE;
    *found = child;
    return FALSE;
}

LRESULT Ask(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(toolbar, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 2)
        return 2;
    HWND main = FindOrbKeysMainWindow();
    if (!main)
        return 1;
    HWND toolbar = main;
    EnumChildWindows(main, FindToolbar, reinterpret_cast<LPARAM>(&toolbar));
    Remote remote(toolbar);
    if (toolbar == main || !remote.Ok())
        return 1;
    if (__argc > 2)
        return WriteReport(__argv[1], Ask(toolbar, TB_ISBUTTONENABLED, std::stoul(__argv[2])) > 0 ? "1" : "0");

    RECT window = {}, shown = {}, bar = {};
    GetWindowRect(main, &window);
    GetClientRect(main, &shown);
    MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&shown), 2);
    GetWindowRect(toolbar, &bar);
    IntersectRect(&bar, &bar, &shown);

    LRESULT count = Ask(toolbar, TB_BUTTONCOUNT, 0);
    std::string report = std::to_string(count) + "\nwindow " + RectText(window) + "\nbar " + RectText(bar) + "\n";
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        RECT r = {};
        if (!Ask(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(remote.At(0))))
            return 1;
        remote.Read(0, &button, sizeof(button));
        Ask(toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(remote.At(0)));
        remote.Read(0, &r, sizeof(r));
        bool text = (button.fsStyle & BTNS_SHOWTEXT) != 0;
        report += std::to_string(i) + " " + std::to_string(button.idCommand) + " " + std::to_string(button.iBitmap)
                  + (text ? " text " : " - ") + ScreenRect(toolbar, r) + "\n";
    }
    return WriteReport(__argv[1], report);
}
