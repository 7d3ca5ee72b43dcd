#pragma once
// The end-to-end target program started as another process: a window of a foreign thread and
// process, as the window tags meet them in real use.
#include <windows.h>

#include <string>

class TargetProcess {
public:
    // Starts e2e_target.exe (beside the test program) with this title and waits for its window.
    explicit TargetProcess(const std::string& title);
    ~TargetProcess();
    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;

    HWND window() const { return m_window; }
    // The edit control's text as the target last reported it.
    std::string text() const;
    // Polls until the target's edit holds the expected text or the time-out passes.
    std::string waitText(const std::string& expected, DWORD timeoutMs = 10000) const;
    bool running() const;

private:
    PROCESS_INFORMATION m_process = {};
    HWND m_window = nullptr;
    std::string m_report;
};

// Polls a condition with pumped 10 ms sleeps.
template <typename Predicate>
bool WaitUntil(Predicate predicate, DWORD timeoutMs = 5000)
{
    DWORD start = GetTickCount();
    while (!predicate()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
    return true;
}
