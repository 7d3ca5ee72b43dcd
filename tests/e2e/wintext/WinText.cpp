// Reads the texts of a window that the end-to-end tests cannot read through xdotool (a message box's
// text, a dialog's labels): the top-level window with exactly the given title, then each of its child
// windows, one text a line, written to the report file. Exit code 1 when no such window exists.
// With "rects" each line also holds the window's screen rectangle after a tab, so that a test can
// click a button where it stands: "text<TAB>left top right bottom". With "top" the report holds
// one line instead: the title of the top-level window that is in front at the middle of the named
// window (the named window's own title unless another window covers it there).
//
// With "states" each line is "text<TAB>class<TAB>1|0<TAB>left top right bottom", 1 for a window
// that takes input (enabled) and 0 for a disabled one.
// A title "class:NAME" names the top-level window of that window class instead (the kit's popup
// menu, "class:OrbKitPopupMenu", has no title).
//
//   e2e_wintext.exe <report file> <window title> [rects|states|top]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr UINT kTextTimeoutMs = 2000;

struct Report {
    std::string lines;
    bool withRects = false;
    bool withStates = false;
};

// Another process's window: GetWindowText gives nothing across processes, WM_GETTEXT does.
std::string TextOf(HWND window)
{
    char text[1024] = "";
    DWORD_PTR length = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        kTextTimeoutMs, &length);
    return text;
}

std::string RectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    char text[64];
    snprintf(text, sizeof(text), "\t%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

void AddLine(Report& report, HWND window)
{
    report.lines += TextOf(window);
    if (report.withStates) {
        char className[64] = "";
        GetClassNameA(window, className, sizeof(className));
        report.lines += std::string("\t") + className + (IsWindowEnabled(window) ? "\t1" : "\t0");
    }
    if (report.withRects || report.withStates)
        report.lines += RectOf(window);
    report.lines += "\n";
}

BOOL CALLBACK AddChildLine(HWND child, LPARAM report)
{
    AddLine(*reinterpret_cast<Report*>(report), child);
    return TRUE;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 3)
        return 2;
    const char* title = __argv[2];
    HWND window = std::strncmp(title, "class:", 6) == 0 ? FindWindowA(title + 6, nullptr) : FindWindowA(nullptr, title);
    if (!window)
        return 1;
    Report report;
    report.withRects = __argc > 3 && std::strcmp(__argv[3], "rects") == 0;
    report.withStates = __argc > 3 && std::strcmp(__argv[3], "states") == 0;
    if (__argc > 3 && std::strcmp(__argv[3], "top") == 0) {
        RECT rect = {};
        GetWindowRect(window, &rect);
        POINT middle = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        HWND hit = WindowFromPoint(middle);
        report.lines = (hit ? TextOf(GetAncestor(hit, GA_ROOT)) : std::string()) + "\n";
    } else {
        AddLine(report, window);
        EnumChildWindows(window, AddChildLine, reinterpret_cast<LPARAM>(&report));
    }
    std::string temp = std::string(__argv[1]) + ".tmp";
    FILE* file = fopen(temp.c_str(), "wb");
    if (!file)
        return 2;
    fwrite(report.lines.data(), 1, report.lines.size(), file);
    fclose(file);
    return MoveFileExA(temp.c_str(), __argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 2;
}
