/*
 * Starts a helper program with its own window, reads what it reports through a file, and ends it
 * again. The constructor waits first for the report file and then for the window; the destructor
 * closes the window, kills the process if that does not help, and deletes the file. If the start
 * fails, the process handle stays null and the window too, so callers should check for these.
 */
#include "TargetProcess.h"

#include <fstream>
#include <sstream>

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Keeps the trailing backslash; without any backslash npos + 1 is 0 and the folder is empty.
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string UniqueReportPath()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    char path[MAX_PATH];
    GetTempFileNameA(folder, "otr", 0, path);
    // GetTempFileNameA creates the file, but the constructor takes its appearance as the sign that
    // the target runs.
    DeleteFileA(path);
    return path;
}

struct WindowOfProcess {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowOfProcess*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof(cls));
    // Returning TRUE goes on to the next window; both process and class must match.
    if (pid != search->processId || lstrcmpA(cls, "OrbE2ETarget") != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

TargetProcess::TargetProcess(const std::string& title)
    : m_report(UniqueReportPath())
{
    // The quotes keep paths and titles with spaces together as single arguments.
    std::string commandLine = "\"" + ProgramFolder() + "e2e_target.exe\" \"" + m_report + "\" \"" + title + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &m_process))
        return;
    // A time-out here is not reported; the window search still follows, with its own limit of 5
    // seconds.
    WaitUntil([this] { return GetFileAttributesA(m_report.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
    WindowOfProcess search = {m_process.dwProcessId, nullptr};
    WaitUntil([&] {
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    m_window = search.found;
}

TargetProcess::~TargetProcess()
{
    if (m_process.hProcess) {
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
            if (m_window)
                PostMessageA(m_window, WM_CLOSE, 0, 0);
            // Three seconds to close by itself, then it is ended by force.
            if (WaitForSingleObject(m_process.hProcess, 3000) == WAIT_TIMEOUT)
                TerminateProcess(m_process.hProcess, 1);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
    DeleteFileA(m_report.c_str());
}

std::string TargetProcess::text() const
{
    // Opened afresh on each call to see the latest report; a missing file gives an empty string.
    std::ifstream in(m_report, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string TargetProcess::waitText(const std::string& expected, DWORD timeoutMs) const
{
    WaitUntil([&] { return text() == expected; }, timeoutMs);
    // Read again even after a time-out, so a failed comparison shows the actual text.
    return text();
}

bool TargetProcess::running() const
{
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}
