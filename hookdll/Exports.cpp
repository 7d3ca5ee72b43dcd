// The switches and readings the program calls by name. Each is a plain store or load: the hook
// thread reads them per event.
#include "hookdll/HookState.h"

extern "C" {

void AddKeyWaitCode(DWORD code);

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

// Which keys wait for the program's answer (KeyDelivery.h). Called on the program's
// user-interface thread while the hook thread reads; a set being replaced counts as "every key"
// meanwhile, so no key that may be swallowed slips through half a change.
void SetKeyWaitMode(int mode)
{
    g_hook.keepTypeAhead = mode == KeyWaitKeepTypeAhead;
    g_hook.waitEveryKey = mode != KeyWaitListed;
}

void SetKeyWaitCodes(const DWORD* codes, int count)
{
    int mode = g_hook.waitEveryKey.exchange(1);
    for (auto& word : g_hook.waitKeyBits)
        word.store(0, std::memory_order_relaxed);
    for (int i = 0; codes && i < count; ++i)
        AddKeyWaitCode(codes[i]);
    g_hook.waitEveryKey = mode;
}

void AddKeyWaitCode(DWORD code)
{
    int bit = KeyWaitBit(code);
    if (bit >= 0)
        g_hook.waitKeyBits[bit / 32].fetch_or(uint32_t(1) << (bit % 32), std::memory_order_release);
}

} // extern "C"
