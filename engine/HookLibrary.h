#pragma once
// The program's side of HOOKDLL.dll: loading it, its functions, and its three registered messages.
// The library is loaded at run time; until it is (and after a failed load) every function is a
// stand-in that does nothing, so engine code may call them in any state. Tests may load a fake
// library with the same exports, or put their own functions into g_hookApi.

#include "hookdll/HookProtocol.h"

#include <windows.h>

struct HookApi {
    int (*install)(HWND mainWindow);  // exported by ordinal 1: nonzero on success
    int (*uninstall)();               // ordinal 2: zero on failure
    void (*enableHook)(int on);
    void (*setDllRecording)(int on);
    void (*setDllExpanding)(int on);
    int (*getHookProcCode)();
    int (*getDllKeybState)();
    void (*setAsciiCode)(int code);
    DWORD (*getIdleTime)(int high);
    int (*isEnableMA)();
    void (*enableMA)(int on);
    void (*enableRMouseMA)(int on);
    void (*enableMMouseMA)(int on);
    void (*setMAState)(int on);
    void (*setMAExpand)(int on);
    // Which keys wait for the main window's answer; a library without them (an older or a fake
    // one) keeps the stand-ins, and then every key waits as before.
    void (*setKeyWaitMode)(int everyKey);
    void (*setKeyWaitCodes)(const DWORD* codes, int count);
    void (*addKeyWaitCode)(DWORD code);
    // The watch on the thread a playback typed into (HookProtocol.h); without it nothing is watched.
    int (*watchKeysTaken)(DWORD thread);
    void (*endKeysTakenWatch)();
};
extern HookApi g_hookApi;

// Loads the library (by default HOOKDLL.dll from the program folder); false when it or one of its
// functions is missing, and the stand-ins stay.
bool LoadHookLibrary(const char* path = nullptr);
void UnloadHookLibrary();  // the stand-ins again
bool IsHookLibraryLoaded();

// The library's functions as the program calls them.
int InstallHookLibrary(HWND mainWindow);
int UninstallHookLibrary();
void EnableHook(int on);
void SetDllRecording(int on);
void SetDllExpanding(int on);
int GetHookProcCode();
int GetDllKeybState();
void SetAsciiCode(int code);
DWORD GetIdleTime(int high);
int IsEnableMA();
void EnableMA(int on);
void EnableRMouseMA(int on);
void EnableMMouseMA(int on);
void SetMAState(int on);
void SetMAExpand(int on);
// KeyWaitMode (HookProtocol.h): every key waits for the program's answer, or only Enter, Ctrl+Break
// and the keys whose codes (HotkeyCode: virtual key | modifiers << 16) were given, the others being
// posted, not held; or typing keys are kept for a window of the program that is coming up.
void SetKeyWaitMode(int mode);
void SetKeyWaitCodes(const DWORD* codes, int count);  // replaces the set
void AddKeyWaitCode(DWORD code);
// Watches the thread for kKeysTakenMarkerKey (nonzero when it is watched), and ends the watch.
int WatchKeysTaken(DWORD thread);
void EndKeysTakenWatch();

// Time of the last input (UTC). The library gives it in two halves; they are read until the high
// half stands still around the low one, so an input between the two calls cannot tear the value.
FILETIME GetLastInputFileTime();

struct HookMessages {
    UINT keybEvent;
    UINT mouseEvent;
    UINT shellEvent;
};
// Registers "OrbKeybEvent", "OrbMouseEvent" and "OrbShellEvent" (the same ids in every process).
HookMessages RegisterHookMessages();
