/*
 * Holds the state the hook thread and the program's calls share, stamps input times, looks up
 * waiting keys and sends events to the main window. The outcome of each send sets how long the
 * next one may wait.
 */
#include "hookdll/HookState.h"

#include "hookdll/HookProtocol.h"
#include "hookdll/HookTimings.h"

HookState g_hook;

void NoteUserInput()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    g_hook.lastInputTime = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

void NoteHookSawInput()
{
    g_hook.lastSeenTick = GetTickCount();
}

bool IsKeyWaitListed(DWORD code)
{
    int bit = KeyWaitBit(code);
    if (bit < 0)
        return true;
    // Ctrl+A has code 0x20041: bit 2 * 512 + 65 = 1089, so word 34, bit 1.
    return (g_hook.waitKeyBits[bit / 32].load(std::memory_order_acquire) >> (bit % 32)) & 1;
}

bool SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& reply)
{
    HWND window = g_hook.mainWindow;
    if (g_hook.postedSinceSent && (message == g_hook.keybEventMessage || message == g_hook.shellEventMessage))
        lParam |= kEventFollowsPostedKeys;
    g_hook.postedSinceSent = false;
    // With the default reply time-out this is 200 ms, or 20 ms after a reply that came late.
    DWORD wait = HookReplyWait(g_hook.mainWindowLate != 0, g_hook.replyTimeout);
    bool answered = SendMessageTimeoutA(window, message, wParam, lParam, SMTO_BLOCK | SMTO_ABORTIFHUNG, wait, &reply);
    g_hook.mainWindowLate = answered ? 0 : 1;
    return answered;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hook.module = module;
        DisableThreadLibraryCalls(module);
        NoteUserInput();
    }
    return TRUE;
}
