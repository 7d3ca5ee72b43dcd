#pragma once
// How long each key spends in the keyboard hook, for the benchmarks only. The benchmark's build of
// the library defines ORB_HOOK_KEY_TIMING and names a log file in ORB_HOOK_KEY_TIMING_LOG: every
// key the hook handles adds a line with the microseconds it took. The shipped library defines
// nothing and carries none of it.

#include <windows.h>

#ifdef ORB_HOOK_KEY_TIMING

#include <cstdlib>
#include <string>

class KeyTiming {
public:
    KeyTiming() { QueryPerformanceCounter(&m_start); }
    ~KeyTiming()
    {
        LARGE_INTEGER end, frequency;
        QueryPerformanceCounter(&end);
        QueryPerformanceFrequency(&frequency);
        long long micros = (end.QuadPart - m_start.QuadPart) * 1000000 / frequency.QuadPart;
        static HANDLE log = OpenLog();
        if (log == INVALID_HANDLE_VALUE)
            return;
        std::string line = std::to_string(micros) + "\n";
        DWORD written = 0;
        WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }

private:
    static HANDLE OpenLog()
    {
        const char* path = getenv("ORB_HOOK_KEY_TIMING_LOG");
        if (!path || !*path)
            return INVALID_HANDLE_VALUE;
        return CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_ALWAYS, 0, nullptr);
    }

    LARGE_INTEGER m_start;
};

#define ORB_TIME_THIS_KEY() KeyTiming keyTiming_

#else

#define ORB_TIME_THIS_KEY() ((void)0)

#endif
