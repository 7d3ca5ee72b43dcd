// The switches and readings the program calls by name. Each is a plain store or load: the hook
// thread reads them per event.
#include "hookdll/HookState.h"

extern "C" {

void EnableHook(int on)
{
    g_hook.enabled = on != 0;
}

void SetDllRecording(int on)
{
    g_hook.recording = on != 0;
}

void SetDllExpanding(int on)
{
    g_hook.expanding = on != 0;
}

int GetHookProcCode()
{
    return g_hook.hookCode;
}

int GetDllKeybState()
{
    return g_hook.modifiers;
}

void SetAsciiCode(int code)
{
    g_hook.asciiCode = code;
}

DWORD GetIdleTime(int high)
{
    uint64_t time = g_hook.lastInputTime;
    return static_cast<DWORD>(high ? time >> 32 : time);
}

// The library's master switch of mouse activation: on while the library runs. EnableMA only says
// whether an enabled activation exists now; were it the master switch, a refresh with no activation
// would turn watching off, and every later refresh (which asks IsEnableMA first) would leave it off.
int IsEnableMA()
{
    return 1;
}

void EnableMA(int on)
{
    g_hook.mouseActivation = on != 0;
}

void EnableRMouseMA(int on)
{
    g_hook.rightButtonMA = on != 0;
}

void EnableMMouseMA(int on)
{
    g_hook.middleButtonMA = on != 0;
}

void SetMAState(int on)
{
    g_hook.gestureUnderWay = on != 0;
}

void SetMAExpand(int on)
{
    g_hook.gestureFired = on != 0;
}

} // extern "C"
