// Tags served by the shell's automation object: minimise all windows and undo it, the Find Files
// and Find Computer windows, and the Run dialog.
#include "engine/TagExecutors.h"

#include <objbase.h>
#include <shldisp.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

// The playback may run on a thread of its own, where nobody has initialised COM yet.
class ComForThisThread {
public:
    ComForThisThread()
        : m_result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    {
    }
    ~ComForThisThread()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComForThisThread(const ComForThisThread&) = delete;
    ComForThisThread& operator=(const ComForThisThread&) = delete;

private:
    HRESULT m_result;
};

// Calls one method of the shell object; a shell that cannot be created or asked ends the tag
// silently (the result is then S_OK: there is nothing a fallback could do better).
template <typename Call>
HRESULT CallShell(Call call)
{
    ComForThisThread com;
    IShellDispatch* shell = nullptr;
    if (FAILED(CoCreateInstance(CLSID_Shell, nullptr, CLSCTX_ALL, IID_IShellDispatch,
                                reinterpret_cast<void**>(&shell))))
        return S_OK;
    HRESULT result = call(shell);
    shell->Release();
    return result;
}

// Some shells (Wine's among them) leave minimise-all unimplemented: we then minimise the windows
// ourselves and remember them for the undo.
std::mutex s_minimizedLock;
std::vector<HWND> s_minimizedByUs;

bool IsMinimizableAppWindow(HWND window)
{
    LONG style = GetWindowLongA(window, GWL_STYLE);
    LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    return IsWindowVisible(window) && !IsIconic(window) && (style & WS_MINIMIZEBOX) &&
           !(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}

BOOL CALLBACK MinimizeAppWindow(HWND window, LPARAM)
{
    if (!IsMinimizableAppWindow(window))
        return TRUE;
    ShowWindowAsync(window, SW_MINIMIZE);
    s_minimizedByUs.push_back(window);
    return TRUE;
}

void MinimizeAllOurselves()
{
    std::lock_guard<std::mutex> lock(s_minimizedLock);
    s_minimizedByUs.clear();
    EnumWindows(MinimizeAppWindow, 0);
}

void UndoMinimizeAllOurselves()
{
    std::lock_guard<std::mutex> lock(s_minimizedLock);
    for (HWND window : s_minimizedByUs) {
        if (IsWindow(window) && IsIconic(window))
            ShowWindowAsync(window, SW_RESTORE);
    }
    s_minimizedByUs.clear();
}

// shell32's Run dialog (by ordinal: it has no name). It runs modally, so it gets a thread of its
// own and the macro goes on, as with the shell's own Run window.
void ShowRunDialogOurselves()
{
    using RunFileDlgProc = void(WINAPI*)(HWND, HICON, LPCWSTR, LPCWSTR, LPCWSTR, UINT);
    HMODULE shell32 = GetModuleHandleA("shell32.dll");
    auto runFileDlg = reinterpret_cast<RunFileDlgProc>(
        reinterpret_cast<void*>(shell32 ? GetProcAddress(shell32, MAKEINTRESOURCEA(61)) : nullptr));
    if (!runFileDlg)
        return;
    std::thread([runFileDlg] { runFileDlg(nullptr, nullptr, nullptr, nullptr, nullptr, 0); }).detach();
}

} // namespace

void ExecWinMinAll(const char*, int&, char*, int&, int)
{
    if (FAILED(CallShell([](IShellDispatch* shell) { return shell->MinimizeAll(); })))
        MinimizeAllOurselves();
}

void ExecWinUnMinAll(const char*, int&, char*, int&, int)
{
    if (FAILED(CallShell([](IShellDispatch* shell) { return shell->UndoMinimizeALL(); })))
        UndoMinimizeAllOurselves();
}

void ExecFindFilesDlg(const char*, int&, char*, int&, int)
{
    CallShell([](IShellDispatch* shell) { return shell->FindFiles(); });
}

void ExecFindCompDlg(const char*, int&, char*, int&, int)
{
    CallShell([](IShellDispatch* shell) { return shell->FindComputer(); });
}

void ExecRunDlg(const char*, int&, char*, int&, int)
{
    if (FAILED(CallShell([](IShellDispatch* shell) { return shell->FileRun(); })))
        ShowRunDialogOurselves();
}
