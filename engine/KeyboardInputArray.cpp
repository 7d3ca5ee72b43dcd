/*
 * Gathers key events in a fixed array and hands them to the system in one call. The Add methods
 * return the object, so calls can be chained. Send leaves the events in place: a second Send would
 * repeat them.
 */
#include "engine/KeyboardInputArray.h"

#include "platform/Seams.h"
#include "hookdll/HookProtocol.h"

KeyboardInputArray& KeyboardInputArray::Add(WORD vk, DWORD flags, DWORD time, ULONG_PTR extraInfo)
{
    if (m_count >= kCapacity)
        throw *this;
    INPUT& input = m_inputs[m_count++];
    input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    input.ki.time = time;
    input.ki.dwExtraInfo = extraInfo;
    return *this;
}

KeyboardInputArray& KeyboardInputArray::AddBackspaces(int count)
{
    return AddKeyPresses(VK_BACK, count);
}

// Each press takes two entries, so 300 presses fill an empty batch and the next one throws. A
// count of zero or less adds nothing.
KeyboardInputArray& KeyboardInputArray::AddKeyPresses(WORD vk, int count)
{
    for (int i = 0; i < count; ++i)
        Add(vk, 0).Add(vk, KEYEVENTF_KEYUP);
    return *this;
}

KeyboardInputArray& KeyboardInputArray::AddCtrlV()
{
    return Add(VK_CONTROL, 0).Add('V', 0).Add('V', KEYEVENTF_KEYUP).Add(VK_CONTROL, KEYEVENTF_KEYUP);
}

UINT KeyboardInputArray::Send()
{
    if (m_count == 0)
        return 0;
    ULONG_PTR mark = m_extraInfo ? m_extraInfo : kOrbInputTag;
    for (int i = 0; i < m_count; ++i) {
        // An event's own extra info is kept; 0 means it has none.
        if (m_inputs[i].ki.dwExtraInfo == 0)
            m_inputs[i].ki.dwExtraInfo = mark;
    }
    return g_input.sendInput(static_cast<UINT>(m_count), m_inputs, sizeof(INPUT));
}
