#pragma once
// The engine's outside effects, one small struct of functions each. The real functions are set at
// start-up; tests put their own in place (and ResetSeams() afterwards), so the engine's logic runs
// without a person while what it would type, show or start is recorded.

#include <windows.h>

// Keyboard and mouse output, the pointer and where the input goes.
struct InputSeam {
    UINT (*sendInput)(UINT count, INPUT* inputs, int size);
    void (*keybdEvent)(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo);
    void (*mouseEvent)(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extraInfo);
    BOOL (*getCursorPos)(POINT* point);
    BOOL (*setCursorPos)(int x, int y);
    BOOL (*mouseButtonsSwapped)();  // the system setting; never toggled to find out
    HWND (*getForegroundWindow)();
    BOOL (*setForegroundWindow)(HWND window);
};

// Modifier and toggle state and the keyboard layout of the application in front.
struct KeyboardSeam {
    SHORT (*getKeyState)(int vk);
    BOOL (*getKeyboardState)(BYTE* state);
    HKL (*foregroundLayout)();  // layout of the foreground window's thread
    SHORT (*vkKeyScanEx)(char ch, HKL layout);
    UINT (*mapVirtualKey)(UINT code, UINT mapType);
    int (*toAsciiEx)(UINT vk, UINT scanCode, const BYTE* state, WORD* chars, UINT flags, HKL layout);
};

// Message boxes shown by model and engine code.
struct PromptSeam {
    int (*messageBox)(HWND owner, const char* text, const char* caption, UINT type);
};

// Now and the tick count. Waits measure elapsed ticks (unsigned difference), so the 49.7-day wrap of
// the counter ends none of them early or never.
struct ClockSeam {
    DWORD (*tickCount)();
    void (*sleep)(DWORD milliseconds);
    DWORD (*waitForMessages)(DWORD milliseconds);  // returns early when a message arrives
    LONGLONG (*now)();                             // seconds since 1970-01-01 00:00 UTC
};

// System actions of the tags.
struct SystemSeam {
    BOOL (*playSound)(const char* sound, DWORD flags);
    BOOL (*messageBeep)(UINT type);
    HINSTANCE (*shellExecute)(HWND owner, const char* verb, const char* file, const char* parameters,
                              const char* directory, int show);
    BOOL (*exitWindows)(UINT flags, DWORD reason);
    BOOL (*setLocalTime)(const SYSTEMTIME* time);
    HRESULT (*emptyRecycleBin)(HWND owner, const char* root, DWORD flags);
};

extern InputSeam g_input;
extern KeyboardSeam g_keyboard;
extern PromptSeam g_prompts;
extern ClockSeam g_clock;
extern SystemSeam g_system;

// Puts the real functions back in every seam.
void ResetSeams();

// ---- Process starts and system clock of the window, system and open tags ----
struct _SHELLEXECUTEINFOA;

struct TagSystemSeam {
    BOOL (*getLocalTime)(SYSTEMTIME* time);
    DWORD (*getTimeZoneId)();  // what GetTimeZoneInformation returns (TIME_ZONE_ID_DAYLIGHT ...)
    BOOL (*enableShutdownPrivilege)();
    BOOL (*createProcess)(const char* application, char* commandLine, DWORD creationFlags,
                          STARTUPINFOA* startup, PROCESS_INFORMATION* info);
    BOOL (*shellExecuteEx)(_SHELLEXECUTEINFOA* info);
    HINSTANCE (*findExecutable)(const char* file, const char* directory, char* result);
    DWORD (*waitForInputIdle)(HANDLE process, DWORD milliseconds);
    BOOL (*closeHandle)(HANDLE handle);
};

extern TagSystemSeam g_tagSystem;

// Puts the real functions back in g_tagSystem (ResetSeams does it too).
void ResetTagSeams();
