// Reads the preview/edit pane of ORB Keys from outside: every window inside the main window with
// its class, id, parent and screen rectangle and text, and the tabs of each tab control with their
// screen rectangles. A tab control answers into memory the caller names, so that memory is taken
// inside the program's process.
//
//   e2e_paneprobe.exe <report file>
//
// The report: "window<TAB>handle<TAB>parent<TAB>class<TAB>id<TAB>left top right bottom<TAB>text"
// (CR and LF in the text written as \r and \n, a backslash as \\), and
// "tab<TAB>control handle<TAB>label<TAB>left top right bottom", and first
// "main<TAB>left top right bottom<TAB>1 when minimised, else 0", then
// "focus<TAB>handle of the control with the keyboard<TAB>selection start end" (the selection an
// edit control reports; -1 -1 for anything else). Exit code 1 when the program is missing.
#include "probe/ProbeReport.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r')
            out += "\\r";
        else if (*p == '\n')
            out += "\\n";
        else if (*p == '\\')
            out += "\\\\";
        else if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out;
}

std::string Handle(HWND window)
{
    char text[32];
    snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

struct Probe {
    std::string report;
    HANDLE process = nullptr;
    char* remote = nullptr;
};

void AddTabs(Probe& probe, HWND tabs)
{
    int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        RECT r = {};
        SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(probe.remote));
        ReadProcessMemory(probe.process, probe.remote, &r, sizeof(r), nullptr);
        MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = probe.remote + 1024;
        item.cchTextMax = 256;
        WriteProcessMemory(probe.process, probe.remote + 512, &item, sizeof(item), nullptr);
        WriteProcessMemory(probe.process, probe.remote + 1024, "", 1, nullptr);
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(probe.remote + 512));
        char label[257] = {};
        ReadProcessMemory(probe.process, probe.remote + 1024, label, 256, nullptr);
        probe.report += "tab\t" + Handle(tabs) + "\t" + label + "\t" + RectText(r) + "\n";
    }
}

BOOL CALLBACK AddWindow(HWND window, LPARAM lParam)
{
    Probe& probe = *reinterpret_cast<Probe*>(lParam);
    if (!IsWindowVisible(window))
        return TRUE;
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof(cls));
    static char text[65536];
    text[0] = 0;
    DWORD_PTR length = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &length);
    RECT r = {};
    GetWindowRect(window, &r);
    char id[16];
    snprintf(id, sizeof(id), "%d", GetDlgCtrlID(window));
    probe.report += "window\t" + Handle(window) + "\t" + Handle(GetParent(window)) + "\t" + cls + "\t" + id + "\t" +
                    RectText(r) + "\t" + Escaped(text) + "\n";
    if (strcmp(cls, "SysTabControl32") == 0)
        AddTabs(probe, window);
    return TRUE;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 2)
        return 2;
    HWND main = FindOrbKeysMainWindow();
    if (!main)
        return 1;
    Probe probe;
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    probe.process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (probe.process)
        probe.remote = static_cast<char*>(VirtualAllocEx(probe.process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    if (!probe.remote)
        return 1;
    RECT mainRect = {};
    GetWindowRect(main, &mainRect);
    probe.report += "main\t" + RectText(mainRect) + "\t" + (IsIconic(main) ? "1" : "0") + "\n";
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof(thread);
    const DWORD threadId = GetWindowThreadProcessId(main, nullptr);
    HWND focus = GetGUIThreadInfo(threadId, &thread) ? thread.hwndFocus : nullptr;
    long selStart = -1, selEnd = -1;
    char cls[64] = "";
    if (focus && GetClassNameA(focus, cls, sizeof(cls)) && (_stricmp(cls, "Edit") == 0 || _strnicmp(cls, "RichEdit", 8) == 0)) {
        // Both ends packed into the answer: no memory of ours crosses to the program.
        DWORD_PTR sel = 0;
        if (SendMessageTimeoutA(focus, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &sel)) {
            selStart = LOWORD(sel);
            selEnd = HIWORD(sel);
        }
    }
    probe.report += "focus\t" + Handle(focus) + "\t" + std::to_string(selStart) + " " + std::to_string(selEnd) + "\n";
    EnumChildWindows(main, AddWindow, reinterpret_cast<LPARAM>(&probe));
    VirtualFreeEx(probe.process, probe.remote, 0, MEM_RELEASE);
    CloseHandle(probe.process);
    return WriteReport(__argv[1], probe.report);
}
