// Reads the main toolbar of another process for the end-to-end tests: the button count, then one
// line "index id" for every command id from the given ranges that the toolbar holds. Buttons are
// asked for by id (TB_COMMANDTOINDEX), which needs no memory shared with the other process.
//
// With a command id after the title, the report is only "1" or "0": whether that button is enabled.
//
//   e2e_toolbarprobe.exe <report file> <window title> [command id]
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HWND g_toolbar = nullptr;

// The main window's own toolbar: views inside document windows hold toolbars of their own.
BOOL CALLBACK FindToolbar(HWND child, LPARAM main)
{
    char className[64] = "";
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, TOOLBARCLASSNAMEA) != 0 || GetParent(child) != reinterpret_cast<HWND>(main))
        return TRUE;
    g_toolbar = child;
    return FALSE;
}

LRESULT Ask(UINT message, WPARAM wParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(g_toolbar, message, wParam, 0, SMTO_ABORTIFHUNG, 2000, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 3)
        return 2;
    HWND window = FindWindowA(nullptr, __argv[2]);
    if (!window)
        return 1;
    EnumChildWindows(window, FindToolbar, reinterpret_cast<LPARAM>(window));
    if (!g_toolbar)
        return 1;
    std::string report = std::to_string(Ask(TB_BUTTONCOUNT, 0)) + "\n";
    if (__argc > 3)
        report = (Ask(TB_ISBUTTONENABLED, static_cast<WPARAM>(atoi(__argv[3]))) > 0 ? "1" : "0");
    const UINT ranges[][2] = {{400, 700}, {57600, 57700}};
    for (const auto& range : ranges) {
        for (UINT id = range[0]; id <= range[1] && __argc <= 3; ++id) {
            LRESULT index = Ask(TB_COMMANDTOINDEX, id);
            if (index >= 0)
                report += std::to_string(index) + " " + std::to_string(id) + "\n";
        }
    }
    FILE* out = fopen(__argv[1], "wb");
    if (!out)
        return 2;
    fwrite(report.data(), 1, report.size(), out);
    fclose(out);
    return 0;
}
