#pragma once
// Stand-ins for the hook library and the keyboard environment: the tests set the keys held as
// the hook library and the system would report them, and see what the program tells the library.

#include "engine/HookLibrary.h"
#include "platform/Seams.h"

#include <vector>

struct HookFake {
    static inline int keybState = 0;       // GetDllKeybState
    static inline int procCode = 0;        // GetHookProcCode
    static inline std::vector<int> enableCalls;
    static inline std::vector<int> asciiCodes;
    static inline BYTE systemKeys[256] = {};  // what the system's key state shows
    static inline int waitEveryKey = -1;      // SetKeyWaitMode's last value, -1 before any
    static inline std::vector<DWORD> waitCodes;    // SetKeyWaitCodes's last set
    static inline std::vector<DWORD> addedWaitCodes;  // AddKeyWaitCode since

    static void Install()
    {
        keybState = 0;
        procCode = 0;
        enableCalls.clear();
        asciiCodes.clear();
        memset(systemKeys, 0, sizeof(systemKeys));
        waitEveryKey = -1;
        waitCodes.clear();
        addedWaitCodes.clear();
        g_hookApi.setKeyWaitMode = [](int everyKey) { waitEveryKey = everyKey; };
        g_hookApi.setKeyWaitCodes = [](const DWORD* codes, int count) {
            waitCodes.assign(codes, codes + count);
            addedWaitCodes.clear();
        };
        g_hookApi.addKeyWaitCode = [](DWORD code) { addedWaitCodes.push_back(code); };
        g_hookApi.install = [](HWND) { return 1; };
        g_hookApi.uninstall = []() { return 1; };
        g_hookApi.enableHook = [](int on) { enableCalls.push_back(on); };
        g_hookApi.getHookProcCode = []() { return procCode; };
        g_hookApi.getDllKeybState = []() { return keybState; };
        g_hookApi.setAsciiCode = [](int code) { asciiCodes.push_back(code); };
        g_keyboard.getKeyState = [](int vk) -> SHORT {
            BYTE key = systemKeys[vk & 0xFF];
            return static_cast<SHORT>((key & 0x80 ? 0x8000 : 0) | (key & 1));
        };
        g_keyboard.getKeyboardState = [](BYTE* state) -> BOOL {
            memcpy(state, systemKeys, 256);
            return TRUE;
        };
        // A fixed US layout, whatever the machine's.
        g_keyboard.foregroundLayout = []() { return LoadKeyboardLayoutA("00000409", 0); };
    }

    static void Remove()
    {
        UnloadHookLibrary();
        ResetSeams();
    }
};
