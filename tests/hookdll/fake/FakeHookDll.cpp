// A stand-in for HOOKDLL.dll with the same exports, for tests of the program's event handling: it
// installs no hook; the test injects the events ("OrbKeybEvent" and its companions are sent to the
// installed window exactly as the real library sends them) and reads back the switches the
// program set.
#include "hookdll/HookProtocol.h"

#include <windows.h>

#include <cstring>

namespace {

HWND s_window;
int s_enabled, s_recording, s_expanding, s_hookCode, s_keybState, s_asciiCode = -1;
int s_mouseActivation, s_rightButtonMA, s_middleButtonMA, s_gestureUnderWay, s_gestureFired;
DWORD s_idleLow, s_idleHigh;

LRESULT Send(const char* message, WPARAM wParam, LPARAM lParam, int code)
{
    if (!s_window || !s_enabled)
        return 0;
    s_hookCode = code;
    return SendMessageA(s_window, RegisterWindowMessageA(message), wParam, lParam);
}

} // namespace

extern "C" {

int InstallHook(HWND window)
{
    s_window = IsWindow(window) ? window : nullptr;
    return s_window != nullptr;
}

int UninstallHook()
{
    int wasInstalled = s_window != nullptr;
    s_window = nullptr;
    return wasInstalled;
}

void EnableHook(int on) { s_enabled = on; }
void SetDllRecording(int on) { s_recording = on; }
void SetDllExpanding(int on) { s_expanding = on; }
int GetHookProcCode() { return s_hookCode; }
int GetDllKeybState() { return s_keybState; }
void SetAsciiCode(int code) { s_asciiCode = code; }
DWORD GetIdleTime(int high) { return high ? s_idleHigh : s_idleLow; }
int IsEnableMA() { return 1; }   // the real library's master switch never goes off
void EnableMA(int on) { s_mouseActivation = on; }
void EnableRMouseMA(int on) { s_rightButtonMA = on; }
void EnableMMouseMA(int on) { s_middleButtonMA = on; }
void SetMAState(int on) { s_gestureUnderWay = on; }
void SetMAExpand(int on) { s_gestureFired = on; }

// The reply of the main window: nonzero would have swallowed the key. Releases (bit 31 of the
// flags) reach the window only while recording, as with the real library.
LRESULT FakeInjectKey(int vk, int flags)
{
    if ((static_cast<DWORD>(flags) >> 31) && !s_recording)
        return 0;
    return Send(ORB_KEYB_EVENT_MESSAGE, vk, flags, HC_ACTION);
}

void FakeInjectMouse(int message)
{
    Send(ORB_MOUSE_EVENT_MESSAGE, message, 0, HC_ACTION);
}

void FakeInjectShell(int code, HWND window)
{
    Send(ORB_SHELL_EVENT_MESSAGE, reinterpret_cast<WPARAM>(window), 0, code);
}

void FakeSetKeybState(int state) { s_keybState = state; }

void FakeSetIdleTime(DWORD low, DWORD high)
{
    s_idleLow = low;
    s_idleHigh = high;
}

// A switch by its function's name ("EnableHook", "SetDllRecording", ...); -2 for an unknown name.
int FakeGetSwitch(const char* name)
{
    static const struct {
        const char* name;
        const int* value;
    } kSwitches[] = {
        {"EnableHook", &s_enabled},         {"SetDllRecording", &s_recording},
        {"SetDllExpanding", &s_expanding},  {"SetAsciiCode", &s_asciiCode},
        {"EnableMA", &s_mouseActivation},   {"EnableRMouseMA", &s_rightButtonMA},
        {"EnableMMouseMA", &s_middleButtonMA}, {"SetMAState", &s_gestureUnderWay},
        {"SetMAExpand", &s_gestureFired},
    };
    for (const auto& entry : kSwitches) {
        if (strcmp(entry.name, name) == 0)
            return *entry.value;
    }
    return -2;
}

} // extern "C"
