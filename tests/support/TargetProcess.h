#pragma once
// The application in front for in-process playback tests: our e2e target program (a window with an
// edit control) started beside the test executable, brought to the front, its text read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

class TargetProcess {
public:
    explicit TargetProcess(const char* title)
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        std::string command = "\"" + ProgramFolder() + "e2e_target.exe\" \"" + temp + "orb-target-" +
                              std::to_string(GetCurrentProcessId()) + ".txt\" \"" + title + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &m_process))
            return;
        WaitForInputIdle(m_process.hProcess, 10000);
        for (int i = 0; i < 200 && !m_window; ++i) {
            m_window = FindWindowA("OrbE2ETarget", title);
            if (!m_window)
                Sleep(50);
        }
        m_edit = FindWindowExA(m_window, nullptr, "EDIT", nullptr);
        SetForegroundWindow(m_window);
    }

    ~TargetProcess()
    {
        if (m_window)
            PostMessageA(m_window, WM_CLOSE, 0, 0);
        if (!m_process.hProcess)
            return;
        if (WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0)
            TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }

    TargetProcess(const TargetProcess&) = delete;
    TargetProcess& operator=(const TargetProcess&) = delete;

    HWND Window() const { return m_window; }

    // Another process's text is read with WM_GETTEXT (GetWindowText gives "" across processes).
    std::string Text() const
    {
        char text[4096] = "";
        DWORD_PTR length = 0;
        SendMessageTimeoutA(m_edit, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                            2000, &length);
        return std::string(text, length);
    }

    // Polls (pumping this thread's messages) until the edit holds the expected text; returns the last text.
    std::string WaitForText(const std::string& expected, int timeoutMs = 10000) const
    {
        for (int waited = 0; waited < timeoutMs && Text() != expected; waited += 50) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            Sleep(50);
        }
        return Text();
    }

private:
    static std::string ProgramFolder()
    {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string folder = path;
        return folder.substr(0, folder.find_last_of('\\') + 1);
    }

    PROCESS_INFORMATION m_process = {};
    HWND m_window = nullptr;
    HWND m_edit = nullptr;
};
