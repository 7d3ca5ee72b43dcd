// The real functions behind g_tagSystem (platform/Seams.h).
#include "platform/Seams.h"

#include <shellapi.h>

namespace {

// Fills a constant table with thin wrappers over the Windows calls and copies it into the
// replaceable global, at start-up and again on each reset; only the shutdown privilege takes
// several steps, on the process's own token.
BOOL EnableShutdownPrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return FALSE;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges also succeeds when the token lacks the privilege, and then sets
    // ERROR_NOT_ALL_ASSIGNED, so the last error decides; it is read before CloseHandle can change
    // it.
    BOOL ok = LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
              AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
              GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return ok;
}

constexpr TagSystemSeam kRealTagSystem = {
    [](SYSTEMTIME* time) -> BOOL {
        // GetLocalTime returns nothing, so the seam's BOOL is a constant TRUE.
        GetLocalTime(time);
        return TRUE;
    },
    []() -> DWORD {
        TIME_ZONE_INFORMATION zone;
        return GetTimeZoneInformation(&zone);
    },
    EnableShutdownPrivilege,
    [](const char* application, char* commandLine, DWORD creationFlags, STARTUPINFOA* startup,
       PROCESS_INFORMATION* info) -> BOOL {
        // The child inherits no handles and takes this process's environment and current
        // directory.
        return CreateProcessA(application, commandLine, nullptr, nullptr, FALSE, creationFlags, nullptr, nullptr,
                              startup, info);
    },
    [](_SHELLEXECUTEINFOA* info) -> BOOL { return ShellExecuteExA(info); },
    [](const char* file, const char* directory, char* result) -> HINSTANCE {
        return FindExecutableA(file, directory, result);
    },
    [](HANDLE process, DWORD milliseconds) -> DWORD { return WaitForInputIdle(process, milliseconds); },
    [](HANDLE handle) -> BOOL { return CloseHandle(handle); },
};

} // namespace

TagSystemSeam g_tagSystem = kRealTagSystem;

void ResetTagSeams()
{
    g_tagSystem = kRealTagSystem;
}
