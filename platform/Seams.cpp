/*
 * Routes input, keyboard, message box, clock and system calls through tables of function pointers,
 * so that tests can swap them. Each constant table holds the real Windows calls, and each global
 * is a changeable copy of one. Callers go through the globals, and ResetSeams copies the constants
 * back. The tables are filled by position, so the order of the functions must follow the fields of
 * the structures.
 */
#include "platform/Seams.h"

#include "fw/CTime.h"

#include <mmsystem.h>
#include <shellapi.h>

namespace {

// Plain functions of this file only, so the seams are constant-initialized: code that runs before
// main (other files' static objects) already finds the real functions in place.
constexpr InputSeam kRealInput = {
    [](UINT count, INPUT* inputs, int size) -> UINT { return SendInput(count, inputs, size); },
    [](BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo) { keybd_event(vk, scan, flags, extraInfo); },
    [](DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extraInfo) {
        mouse_event(flags, dx, dy, data, extraInfo);
    },
    [](POINT* point) -> BOOL { return GetCursorPos(point); },
    [](int x, int y) -> BOOL { return SetCursorPos(x, y); },
    []() -> BOOL { return GetSystemMetrics(SM_SWAPBUTTON) != 0; },
    []() -> HWND { return GetForegroundWindow(); },
    [](HWND window) -> BOOL { return SetForegroundWindow(window); },
};

constexpr KeyboardSeam kRealKeyboard = {
    [](int vk) -> SHORT { return GetKeyState(vk); },
    [](BYTE* state) -> BOOL { return GetKeyboardState(state); },
    []() -> HKL {
        // The layout belongs to a thread, so the one of the foreground window is asked for, as
        // that is where typed keys arrive. Without such a window the thread id 0 selects the
        // calling thread's own layout.
        HWND front = GetForegroundWindow();
        return GetKeyboardLayout(front ? GetWindowThreadProcessId(front, nullptr) : 0);
    },
    [](char ch, HKL layout) -> SHORT { return VkKeyScanExA(ch, layout); },
    [](UINT code, UINT mapType) -> UINT { return MapVirtualKeyA(code, mapType); },
    [](UINT vk, UINT scanCode, const BYTE* state, WORD* chars, UINT flags, HKL layout) -> int {
        return ToAsciiEx(vk, scanCode, state, chars, flags, layout);
    },
};

// The owner may be null, as SaveItemTemplates passes it; the box then has no owner window.
constexpr PromptSeam kRealPrompts = {
    [](HWND owner, const char* text, const char* caption, UINT type) -> int {
        return MessageBoxA(owner, text, caption, type);
    },
};

constexpr ClockSeam kRealClock = {
    []() -> DWORD { return GetTickCount(); },
    [](DWORD milliseconds) { Sleep(milliseconds); },
    [](DWORD milliseconds) -> DWORD {
        // No handles are given, so the wait ends on a message or input or when the time is up.
        // MWMO_INPUTAVAILABLE makes it return also for input that was already seen but is still in
        // the queue; without it the wait could sleep on top of waiting messages.
        return MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    },
    // Not time(): the C library's time() looks the time zone up on every call (microseconds under
    // Wine), and the scheduler asks for now once per task every second.
    []() -> LONGLONG { return CTime::GetCurrentTime().GetTime(); },
};

constexpr SystemSeam kRealSystem = {
    [](const char* sound, DWORD flags) -> BOOL { return PlaySoundA(sound, nullptr, flags); },
    [](UINT type) -> BOOL { return MessageBeep(type); },
    [](HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
       int show) -> HINSTANCE { return ShellExecuteA(owner, verb, file, parameters, directory, show); },
    [](UINT flags, DWORD reason) -> BOOL { return ExitWindowsEx(flags, reason); },
    [](const SYSTEMTIME* time) -> BOOL { return SetLocalTime(time); },
    [](HWND owner, const char* root, DWORD flags) -> HRESULT { return SHEmptyRecycleBinA(owner, root, flags); },
};

} // namespace

InputSeam g_input = kRealInput;
KeyboardSeam g_keyboard = kRealKeyboard;
PromptSeam g_prompts = kRealPrompts;
ClockSeam g_clock = kRealClock;
SystemSeam g_system = kRealSystem;

// Puts back every seam at once, whichever of them a test replaced.
void ResetSeams()
{
    g_input = kRealInput;
    g_keyboard = kRealKeyboard;
    g_prompts = kRealPrompts;
    g_clock = kRealClock;
    g_system = kRealSystem;
    // The tag seams are not among the five globals above and have their own reset, called here so
    // that one call restores both groups.
    ResetTagSeams();
}
