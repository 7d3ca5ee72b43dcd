#include "hookdll/HookState.h"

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

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hook.module = module;
        DisableThreadLibraryCalls(module);
        NoteUserInput();
    }
    return TRUE;
}
