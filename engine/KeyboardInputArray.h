#pragma once
// A batch of synthesized keyboard events sent with one SendInput call: the Backspaces that erase an
// abbreviation, repeated key presses, the Ctrl+V of pasting and the lock-key toggles.

#include <windows.h>

class KeyboardInputArray {
public:
    static constexpr int kCapacity = 600;

    // Adding to a full batch throws a copy of the whole array (callers report it as an error).
    KeyboardInputArray& Add(WORD vk, DWORD flags, DWORD time = 0, ULONG_PTR extraInfo = 0);
    KeyboardInputArray& AddBackspaces(int count);
    KeyboardInputArray& AddKeyPresses(WORD vk, int count);  // press and release each, no modifiers
    KeyboardInputArray& AddCtrlV();

    // Sends the batch. Events without extra info of their own get the batch's, or else the
    // program's input mark, so the hook library lets them pass without asking the main window.
    UINT Send();

    INPUT m_inputs[kCapacity];
    int m_count = 0;
    DWORD m_extraInfo = 0;
};
