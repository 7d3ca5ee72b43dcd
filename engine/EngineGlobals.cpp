/*
 * Defines the run-time state shared by the message handlers and the player, with the values of an
 * idle engine: no wait, no current item, no target window. g_minimizeOnPlay starts at 1, the value
 * outside scheduled runs.
 */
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
