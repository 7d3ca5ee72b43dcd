// Reads what ORB Keys shows that another process cannot read from outside: the entries of its open
// popup menu, or the nodes of its tree views with their screen rectangles. It hooks the program's
// user-interface thread with UiProbeHook.dll, which answers inside the program.
//
//   e2e_uiprobe.exe <report file> menu|menubar|tree|cursor
//   e2e_uiprobe.exe - command <id>
//
// menu: one line per entry, "text<TAB>enabled|grayed<TAB>left top right bottom<TAB>command", "---"
// for a separator; menubar: one line per entry of the main window's menu bar, "text<TAB>left top
// right bottom" (a maximised document window's system menu comes first, its text empty); a tab inside an entry's text comes as the two characters "\t". tree: for each tree view "tree<TAB>rectangle<TAB>client rectangle", "zoomed<TAB>0|1" (its document
// window), a "SysListView32<TAB>rectangle" or "SysTabControl32<TAB>rectangle" line for each list and
// tab control of that window, then one line per node in tree order,
// "depth<TAB>text<TAB>left top right bottom<TAB>selected|-<TAB>image" (a zero rectangle when not
// shown). cursor: one line naming the mouse cursor the program shows, "arrow", "ibeam", "sizewe",
// "sizens" or "other". Rectangles are "left top right bottom" on the screen. Exit code 1 when the program or its
// answer is missing. command: posts WM_COMMAND <id> to the main window, as a menu entry or an
// accelerator does, for the commands no menu carries; there is no report.
#include "probe/ProbeReport.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 3)
        return 2;
    const char* report = __argv[1];
    HWND main = FindOrbKeysMainWindow();
    if (!main)
        return 1;
    if (strcmp(__argv[2], "command") == 0)
        return __argc > 3 && PostMessageA(main, WM_COMMAND, MAKEWPARAM(atoi(__argv[3]), 0), 0) ? 0 : 1;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    std::string request = std::string(folder) + "orb_uiprobe.req";
    DeleteFileA(report);
    FILE* out = fopen(request.c_str(), "w");
    if (!out)
        return 1;
    fprintf(out, "%s %s\n", __argv[2], report);
    fclose(out);

    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string dll = self;
    dll = dll.substr(0, dll.find_last_of('\\') + 1) + "UiProbeHook.dll";
    HMODULE module = LoadLibraryA(dll.c_str());
    auto proc = module ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module, "UiProbeCallWndProc"))) : nullptr;
    DWORD thread = GetWindowThreadProcessId(main, nullptr);
    HHOOK hook = proc ? SetWindowsHookExA(WH_CALLWNDPROC, proc, module, thread) : nullptr;
    if (!hook)
        return 1;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(main, RegisterWindowMessageA("OrbUiProbe"), 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    for (int i = 0; i < 100 && GetFileAttributesA(report) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(20);
    UnhookWindowsHookEx(hook);
    return GetFileAttributesA(report) == INVALID_FILE_ATTRIBUTES ? 1 : 0;
}
