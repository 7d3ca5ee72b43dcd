#include "engine/EngineGlobals.h"

std::atomic<int> g_stopFlag{0};
std::atomic<int> g_pauseFlag{0};
std::atomic<int> g_waitState{WaitNone};
std::atomic<int> g_continueFlag{0};
std::atomic<int> g_cancelFlag{0};

std::atomic<int> g_altDown{0}, g_ctrlDown{0}, g_shiftDown{0};
std::atomic<int> g_rightAlt{0}, g_rightCtrl{0};
std::atomic<int> g_capsLockOn{0}, g_numLockOn{0};

std::atomic<CItem*> g_currentItem{nullptr};
std::atomic<int> g_leftHeld{0}, g_rightHeld{0}, g_middleHeld{0};
std::atomic<int> g_mouseSwapped{0};
std::atomic<HWND> g_pendingTarget{nullptr};
std::atomic<HWND> g_lastActivatedWindow{nullptr};
std::atomic<int> g_openFailed{0};
std::atomic<int> g_minimizeOnPlay{1};
std::atomic<int> g_testingShortcut{0};
CString g_errorText;

int g_osVersion = DetectOsVersion();

namespace {

std::atomic<int> s_standInState{1};

int StandInGetAppState()
{
    return s_standInState;
}

void StandInSetAppState(int state)
{
    s_standInState = state;
}

} // namespace

MainFrameLink g_mainFrame = {nullptr, StandInGetAppState, StandInSetAppState};

void ResetMainFrameLink()
{
    g_mainFrame = {nullptr, StandInGetAppState, StandInSetAppState};
    s_standInState = 1;
}

int CurrentAppState()
{
    return g_mainFrame.getAppState();
}

void ChangeAppState(int state)
{
    g_mainFrame.setAppState(state);
}

int DetectOsVersion()
{
    // GetVersionEx reports what the manifest allows; the codes only tell the old systems apart.
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info))
        return -1;
#pragma GCC diagnostic pop
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        if (info.dwMinorVersion == 0)
            return 0;
        return info.dwMinorVersion < 90 ? 1 : 2;
    }
    if (info.dwMajorVersion <= 4)
        return 3;
    if (info.dwMajorVersion == 5)
        return info.dwMinorVersion == 0 ? 4 : 5;
    return -1;
}
