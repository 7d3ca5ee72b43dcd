#pragma once
// The switches and readings of the hook library, shared by the hook thread (which writes most of
// them) and the program's calls (on its user-interface thread).

#include "hookdll/KeyDelivery.h"

#include <windows.h>

#include <atomic>
#include <cstdint>

struct HookState {
    HINSTANCE module = nullptr;
    std::atomic<HWND> mainWindow{nullptr};
    UINT keybEventMessage = 0;
    UINT mouseEventMessage = 0;
    UINT shellEventMessage = 0;

    std::atomic<int> enabled{0};     // EnableHook: events are delivered at all
    std::atomic<int> recording{0};   // key releases are delivered too
    std::atomic<int> expanding{0};   // a playback runs: injected input is not the user's
    std::atomic<int> hookCode{0};    // code of the event being delivered
    std::atomic<int> asciiCode{-1};  // Alt+keypad code being composed

    std::atomic<int> mouseActivation{0};  // EnableMA: an enabled activation exists
    std::atomic<int> rightButtonMA{0};
    std::atomic<int> middleButtonMA{0};
    std::atomic<int> gestureUnderWay{0};  // SetMAState; cleared at every button release
    std::atomic<int> gestureFired{0};     // SetMAExpand; cleared at every button release

    std::atomic<int> modifiers{0};          // bits of GetDllKeybState
    std::atomic<uint64_t> lastInputTime{0};  // FILETIME (UTC) of the last input, as one value

    // The system's time limit for a low-level hook, and how long the hooks wait for the main window.
    std::atomic<DWORD> systemHookLimit{300};
    std::atomic<DWORD> replyTimeout{200};
    // The main window let the last reply go past its time and has not answered in time since.
    std::atomic<int> mainWindowLate{0};
    // Tick count of the last event either input hook saw, the program's own included: the watchdog
    // compares it with the system's last input.
    std::atomic<DWORD> lastSeenTick{0};

    // What the program published about the keys it may swallow (KeyDelivery.h): every key waits
    // for its answer until it says otherwise, and then the keys whose codes are set here.
    std::atomic<int> waitEveryKey{1};
    // KeyWaitKeepTypeAhead: typing keys are swallowed and posted for a window of the program.
    std::atomic<int> keepTypeAhead{0};
    // The hook thread posted keys since it last sent an event (hook thread only).
    bool postedSinceSent = false;
    std::atomic<uint32_t> waitKeyBits[kKeyWaitWords] = {};
};

extern HookState g_hook;

// True when the key's code is in the published set of keys that wait.
bool IsKeyWaitListed(DWORD code);

// Called for every input event that the user made (not the program's own playback).
void NoteUserInput();
// Called by the input hooks for every event that reaches them.
void NoteHookSawInput();
// Sends an event to the main window and waits for its reply (HookReplyWait); false when it did not
// answer in time. The hooks' thread only.
bool SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& reply);
