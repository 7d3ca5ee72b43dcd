/*
 * Loads the dial-up library on demand and fills g_ras with its functions. g_hRasApi32 is set last
 * and marks success, so later calls return at once.
 */
#include "engine/RasApi.h"

namespace {

DWORD RealWindowsMajorVersion()
{
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    return GetVersionExA(&info) ? info.dwMajorVersion : 0;
}

template <typename Function>
bool Lookup(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

HMODULE RealLoadLibrary(const char* path)
{
    return LoadLibraryA(path);
}

} // namespace

RasSeam g_ras = {nullptr, nullptr, nullptr, nullptr, RealWindowsMajorVersion, RealLoadLibrary, nullptr};
HMODULE g_hRasApi32 = nullptr;

BOOL LoadRasApi()
{
    if (g_hRasApi32)
        return TRUE;
    // The longest folder accepted is 259 characters; the 13 appended and the terminator make 273,
    // within the 280 here.
    char path[MAX_PATH + 20] = "";
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return FALSE;
    lstrcatA(path, "\\rasapi32.dll");
    HMODULE module = g_ras.loadLibrary(path);
    if (!module)
        return FALSE;
    // Lookups fill a copy, so a failure leaves g_ras unchanged.
    RasSeam ras = g_ras;
    if (!Lookup(module, "RasGetEntryDialParamsA", ras.getEntryDialParams) || !Lookup(module, "RasDialA", ras.dial) ||
        !Lookup(module, "RasHangUpA", ras.hangUp) || !Lookup(module, "RasGetErrorStringA", ras.getErrorString)) {
        FreeLibrary(module);
        return FALSE;
    }
    // Optional: enumEntries is null if the library lacks it.
    Lookup(module, "RasEnumEntriesA", ras.enumEntries);
    g_ras = ras;
    g_hRasApi32 = module;
    return TRUE;
}
