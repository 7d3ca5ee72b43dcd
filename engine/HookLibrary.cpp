#include "engine/HookLibrary.h"

#include "model/PathHelpers.h"

#include <string>

namespace {

// Filled by position, so the entries must keep the order of HookApi's members; many share a
// signature, and two swapped ones would still compile. Being constant, the table is copied into
// g_hookApi before any constructor of a global object runs.
constexpr HookApi kStandIns = {
    [](HWND) { return 0; },
    []() { return 0; },
    [](int) {},
    [](int) {},
    [](int) {},
    []() { return 0; },
    []() { return 0; },
    [](int) {},
    [](int) -> DWORD { return 0; },
    []() { return 0; },
    [](int) {},
    [](int) {},
    [](int) {},
    [](int) {},
    [](int) {},
    [](int) {},
    [](const DWORD*, int) {},
    [](DWORD) {},
    [](DWORD) { return 0; },
    []() {},
};

// Null unless a load succeeded; it decides whether an unload has anything to uninstall and free.
HMODULE s_library;

std::string DefaultLibraryPath()
{
    // No separator is added, so the directory has to end in a backslash.
    return std::string(GetProgramDirectory()) + "HOOKDLL.dll";
}

template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& function)
{
    FARPROC address = GetProcAddress(library, name);
    if (!address)
        return false;
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(address));
    return true;
}

// Each of these may be missing; the stand-in stays for it.
bool ResolveOptional(HMODULE library, HookApi& api)
{
    Resolve(library, "SetKeyWaitMode", api.setKeyWaitMode);
    Resolve(library, "SetKeyWaitCodes", api.setKeyWaitCodes);
    Resolve(library, "AddKeyWaitCode", api.addKeyWaitCode);
    Resolve(library, "WatchKeysTaken", api.watchKeysTaken);
    Resolve(library, "EndKeysTakenWatch", api.endKeysTakenWatch);
    // True whatever was found, so that it can close the chain in ResolveAll without failing the
    // load.
    return true;
}

// Stops at the first missing export and may leave the table half filled, so the caller must drop
// it on false.
bool ResolveAll(HMODULE library, HookApi& api)
{
    return Resolve(library, MAKEINTRESOURCEA(1), api.install) && Resolve(library, MAKEINTRESOURCEA(2), api.uninstall)
        && Resolve(library, "EnableHook", api.enableHook) && Resolve(library, "SetDllRecording", api.setDllRecording)
        && Resolve(library, "SetDllExpanding", api.setDllExpanding)
        && Resolve(library, "GetHookProcCode", api.getHookProcCode)
        && Resolve(library, "GetDllKeybState", api.getDllKeybState)
        && Resolve(library, "SetAsciiCode", api.setAsciiCode) && Resolve(library, "GetIdleTime", api.getIdleTime)
        && Resolve(library, "IsEnableMA", api.isEnableMA) && Resolve(library, "EnableMA", api.enableMA)
        && Resolve(library, "EnableRMouseMA", api.enableRMouseMA)
        && Resolve(library, "EnableMMouseMA", api.enableMMouseMA) && Resolve(library, "SetMAState", api.setMAState)
        && Resolve(library, "SetMAExpand", api.setMAExpand) && ResolveOptional(library, api);
}

} // namespace

HookApi g_hookApi = kStandIns;

bool LoadHookLibrary(const char* path)
{
    UnloadHookLibrary();
    std::string file = path ? path : DefaultLibraryPath();
    HMODULE library = LoadLibraryA(file.c_str());
    if (!library)
        return false;
    // Resolved into a local copy: g_hookApi never holds pointers into a library that is about to
    // be freed.
    HookApi api = kStandIns;
    if (!ResolveAll(library, api)) {
        FreeLibrary(library);
        return false;
    }
    s_library = library;
    g_hookApi = api;
    return true;
}

void UnloadHookLibrary()
{
    // The library's hook thread runs its code: it must end before the code goes away.
    if (s_library)
        g_hookApi.uninstall();
    // Reset after the uninstall, which still needs the library's pointer, and before FreeLibrary,
    // so the table never points into unloaded code.
    g_hookApi = kStandIns;
    if (s_library)
        FreeLibrary(s_library);
    s_library = nullptr;
}

bool IsHookLibraryLoaded()
{
    return s_library != nullptr;
}

int InstallHookLibrary(HWND mainWindow) { return g_hookApi.install(mainWindow); }
int UninstallHookLibrary() { return g_hookApi.uninstall(); }
void EnableHook(int on) { g_hookApi.enableHook(on); }
void SetDllRecording(int on) { g_hookApi.setDllRecording(on); }
void SetDllExpanding(int on) { g_hookApi.setDllExpanding(on); }
int GetHookProcCode() { return g_hookApi.getHookProcCode(); }
int GetDllKeybState() { return g_hookApi.getDllKeybState(); }
void SetAsciiCode(int code) { g_hookApi.setAsciiCode(code); }
DWORD GetIdleTime(int high) { return g_hookApi.getIdleTime(high); }
int IsEnableMA() { return g_hookApi.isEnableMA(); }
void EnableMA(int on) { g_hookApi.enableMA(on); }
void EnableRMouseMA(int on) { g_hookApi.enableRMouseMA(on); }
void EnableMMouseMA(int on) { g_hookApi.enableMMouseMA(on); }
void SetMAState(int on) { g_hookApi.setMAState(on); }
void SetMAExpand(int on) { g_hookApi.setMAExpand(on); }
void SetKeyWaitMode(int mode) { g_hookApi.setKeyWaitMode(mode); }
void SetKeyWaitCodes(const DWORD* codes, int count) { g_hookApi.setKeyWaitCodes(codes, count); }
void AddKeyWaitCode(DWORD code) { g_hookApi.addKeyWaitCode(code); }
int WatchKeysTaken(DWORD thread) { return g_hookApi.watchKeysTaken(thread); }
void EndKeysTakenWatch() { g_hookApi.endKeysTakenWatch(); }

FILETIME GetLastInputFileTime()
{
    for (;;) {
        DWORD high = GetIdleTime(1);
        DWORD low = GetIdleTime(0);
        if (GetIdleTime(1) == high)
            return {low, high};
    }
}

HookMessages RegisterHookMessages()
{
    return {RegisterWindowMessageA(ORB_KEYB_EVENT_MESSAGE), RegisterWindowMessageA(ORB_MOUSE_EVENT_MESSAGE),
            RegisterWindowMessageA(ORB_SHELL_EVENT_MESSAGE)};
}
