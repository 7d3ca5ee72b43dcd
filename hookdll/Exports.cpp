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

// Only EnableMA moves the master switch: the gesture calls (SetMAState, SetMAExpand) and the
// button switches never turn mouse activation off, so nothing can lock it off for good.
int IsEnableMA()
{
    return g_hook.mouseActivation;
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
