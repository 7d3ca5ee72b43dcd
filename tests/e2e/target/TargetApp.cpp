// Stand-in for the application in front: a top-level window whose edit control takes typed text.
// Every change of the text is written to the report file named on the command line (written to a
// temporary file first, then moved over, so the test never reads half a report). A change log, when
// named, gets one line per change: the time (microseconds since 1970, UTC) and the text's length, for
// the benches that time when each character arrived; the report then follows a moment after the
// last change, so that writing it does not slow the typing the benches time.
//
//   e2e_target.exe <report file> [window title] [change log]
#include <windows.h>

#include <string>

namespace {

const int kEditId = 100;
const UINT_PTR kReportTimer = 1;
const UINT kReportDelayMs = 50;
std::string g_reportPath;
HWND g_edit;
HANDLE g_changeLog = INVALID_HANDLE_VALUE;

void LogChange(int length)
{
    if (g_changeLog == INVALID_HANDLE_VALUE)
        return;
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    ULONGLONG ticks = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;  // 100 ns since 1601
    const ULONGLONG kUnixEpoch = 116444736000000000ULL;
    std::string line = std::to_string((ticks - kUnixEpoch) / 10) + " " + std::to_string(length) + "\n";
    DWORD written = 0;
    WriteFile(g_changeLog, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void WriteReport()
{
    int length = GetWindowTextLengthA(g_edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(g_edit, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));

    std::string temp = g_reportPath + ".tmp";
    HANDLE file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    // A reader that holds the report open without sharing its deletion makes the move fail for a
    // moment: the latest text must still get there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (MoveFileExA(temp.c_str(), g_reportPath.c_str(), MOVEFILE_REPLACE_EXISTING))
            return;
        Sleep(10);
    }
}

LRESULT CALLBACK TargetWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        g_edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                                 0, 0, 0, 0, hwnd, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
        return g_edit ? 0 : -1;
    case WM_SIZE:
        MoveWindow(g_edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        SetFocus(g_edit);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) {
            if (g_changeLog == INVALID_HANDLE_VALUE) {
                WriteReport();
            } else {
                LogChange(GetWindowTextLengthA(g_edit));
                SetTimer(hwnd, kReportTimer, kReportDelayMs, nullptr);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam == kReportTimer) {
            KillTimer(hwnd, kReportTimer);
            WriteReport();
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 2)
        return 2;
    g_reportPath = __argv[1];
    const char* title = __argc > 2 ? __argv[2] : "ORB Target";
    if (__argc > 3)
        g_changeLog = CreateFileA(__argv[3], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_ALWAYS, 0, nullptr);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = TargetWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "OrbE2ETarget";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowA(wc.lpszClassName, title, WS_OVERLAPPEDWINDOW, 100, 100, 600, 400,
                              nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    SetFocus(g_edit);
    WriteReport(); // an empty report says the window is ready

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
