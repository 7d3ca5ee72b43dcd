// Reads the texts of a window that the end-to-end tests cannot read through xdotool (a message box's
// text, a dialog's labels): the top-level window with exactly the given title, then each of its child
// windows, one text a line, written to the report file. Exit code 1 when no such window exists.
// With "rects" each line also holds the window's screen rectangle after a tab, so that a test can
// click a button where it stands: "text<TAB>left top right bottom". With "top" the report holds
// one line instead: the title of the top-level window that is in front at the middle of the named
// window (the named window's own title unless another window covers it there).
//
//   e2e_wintext.exe <report file> <window title> [rects|top]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr UINT kTextTimeoutMs = 2000;

struct Report {
    std::string lines;
    bool withRects = false;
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
    if (report.withRects)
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
    HWND window = FindWindowA(nullptr, __argv[2]);
    if (!window)
        return 1;
    Report report;
    report.withRects = __argc > 3 && std::strcmp(__argv[3], "rects") == 0;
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
