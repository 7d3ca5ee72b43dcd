#pragma once
// The dial-up service's functions, looked up in the system's rasapi32.dll when a macro first
// dials. The library stays loaded for the rest of the run: a dial may still call back after the
// dialogs have closed. Tests put a fake in g_ras and set g_hRasApi32 themselves.

#include <windows.h>
#include <ras.h>

struct RasSeam {
    DWORD(WINAPI* getEntryDialParams)(LPCSTR phoneBook, LPRASDIALPARAMSA params, LPBOOL hasPassword);
    DWORD(WINAPI* dial)(LPRASDIALEXTENSIONS extensions, LPCSTR phoneBook, LPRASDIALPARAMSA params,
                        DWORD notifierType, LPVOID notifier, LPHRASCONN connection);
    DWORD(WINAPI* hangUp)(HRASCONN connection);
    DWORD(WINAPI* getErrorString)(UINT error, LPSTR buffer, DWORD size);
    DWORD (*windowsMajorVersion)();
    HMODULE (*loadLibrary)(const char* path);
    // RasEnumEntriesA, when the library has it (the connection picker lists the phone book).
    DWORD(WINAPI* enumEntries)(LPCSTR reserved, LPCSTR phoneBook, LPRASENTRYNAMEA entries, LPDWORD size,
                               LPDWORD count);
};

extern RasSeam g_ras;
extern HMODULE g_hRasApi32;

// Loads rasapi32.dll from the system folder (never by a bare name the current folder could
// shadow) and fills g_ras; FALSE when it or one of its functions is missing.
BOOL LoadRasApi();
