#pragma once
// The application in front for in-process tests: our e2e target program (a window with an edit control,
// in a process of its own, as real applications are) started beside the test executable and brought to
// the front. It reports its edit text to a file of its own on every change; that file is read back.
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Pump.h"

#include <windows.h>

#include <string>

class TargetProcess {
public:
    explicit TargetProcess(const std::string& title)
        : m_report(UniqueReportPath())
    {
        std::string command = "\"" + Program() + "\" \"" + m_report + "\" \"" + title + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &m_process))
            return;
        // The first, empty report says the window is up.
        WaitUntil([this] { return GetFileAttributesA(m_report.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
        WindowOfProcess search = {m_process.dwProcessId, nullptr};
        WaitUntil([&] {
            EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        });
        m_window = search.found;
        if (m_window)
            SetForegroundWindow(m_window);
    }

    ~TargetProcess()
    {
        if (m_process.hProcess) {
            if (Running()) {
                if (m_window)
                    PostMessageA(m_window, WM_CLOSE, 0, 0);
                if (WaitForSingleObject(m_process.hProcess, 3000) == WAIT_TIMEOUT)
                    TerminateProcess(m_process.hProcess, 1);
            }
            CloseHandle(m_process.hProcess);
            CloseHandle(m_process.hThread);
        }
        DeleteFileA(m_report.c_str());
    }

    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;

    // The target program, for the tests whose macros start it themselves: its arguments are the
    // report file and the window title.
    static std::string Program() { return ProgramFolder() + "e2e_target.exe"; }
    // Closes a target window that a macro started, and waits for its process to end.
    static void CloseStarted(HWND window)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
        PostMessageA(window, WM_CLOSE, 0, 0);
        if (process) {
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }

    HWND Window() const { return m_window; }

    bool Running() const { return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }

    // The edit control's text as the target last reported it.
    std::string Text() const { return ReadFileBytes(m_report.c_str()); }

    // Polls until the edit holds the expected text; returns the last text.
    std::string WaitForText(const std::string& expected, DWORD timeoutMs = 10000) const
    {
        WaitUntil([&] { return Text() == expected; }, timeoutMs);
        return Text();
    }

private:
    struct WindowOfProcess {
        DWORD processId;
        HWND found;
    };

    static BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param)
    {
        auto* search = reinterpret_cast<WindowOfProcess*>(param);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        char cls[64] = "";
        GetClassNameA(window, cls, sizeof(cls));
        if (pid != search->processId || lstrcmpA(cls, "OrbE2ETarget") != 0)
            return TRUE;
        search->found = window;
        return FALSE;
    }

    static std::string UniqueReportPath()
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        char path[MAX_PATH];
        GetTempFileNameA(folder, "otr", 0, path);
        DeleteFileA(path);
        return path;
    }

    PROCESS_INFORMATION m_process = {};
    HWND m_window = nullptr;
    std::string m_report;
};
