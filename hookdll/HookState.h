#pragma once
// The switches and readings of the hook library, shared by the hook thread (which writes most of
// them) and the program's calls (on its user-interface thread).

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
};

extern HookState g_hook;

// Called for every input event that the user made (not the program's own playback).
void NoteUserInput();
