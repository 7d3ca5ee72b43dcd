/*
 * Gives each test the surroundings of a main frame: its own registry key, a hook library that only
 * counts and answers, and message boxes that are recorded and answered with IDOK. SetUp makes no
 * frame; a test calls CreateFrame itself, so it can first change settings, state or the hook's
 * result. TearDown destroys a frame that is still there and puts the profile names and seams back.
 */
#pragma once
// A main frame on a fake hook library, with settings under a test key and recorded prompts.

#include "platform/AppState.h"
#include "engine/HookLibrary.h"
#include "platform/Seams.h"
#include "fw/CProfile.h"
#include "res/resource.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RecordedPrompt {
    std::string text;
    UINT type;
};
inline std::vector<RecordedPrompt> g_recordedPrompts;
// Read at each install call, so a test sets it to 0 before CreateFrame to make the hook fail.
inline int g_installResult = 1;
inline int g_uninstallCalls = 0;

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysFrameTests");
        AppProfile().SetRegistryKey("OrbKeysFrameTests\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        g_recordedPrompts.clear();
        g_installResult = 1;
        g_uninstallCalls = 0;
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            g_recordedPrompts.push_back({text, type});
            return IDOK;
        };
        g_hookApi.install = [](HWND) { return g_installResult; };
        g_hookApi.uninstall = []() {
            ++g_uninstallCalls;
            return 1;
        };
        g_appState = StateActive;
    }

    void TearDown() override
    {
        // The frame deletes itself with its window, so m_frame may point to a dead object. The
        // handle is asked first and the pointer used only if the window lives.
        if (m_frame && IsWindow(m_frameHwnd))
            m_frame->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        // After the frame's end, which is what posts the quit message.
        DrainQuit();
        UnloadHookLibrary();
        ResetSeams();
        g_appState = StateActive;
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysFrameTests");
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

    bool CreateFrame()
    {
        m_frame = new CMainFrame;
        if (!m_frame->LoadFrame(IDR_MAINWND, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN)) {
            m_frame = nullptr;   // it deleted itself with its window
            return false;
        }
        m_frameHwnd = m_frame->m_hWnd;
        theApp.m_pMainWnd = m_frame;
        return true;
    }

    bool FrameAlive() const { return IsWindow(m_frameHwnd) != FALSE; }

    // The frame's end posts WM_QUIT for the message loop; later tests must not see it.
    static void DrainQuit()
    {
        MSG msg;
        // The filter takes only WM_QUIT; other waiting messages stay in the queue.
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            continue;
    }

    static void Pump()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    CMainFrame* m_frame = nullptr;
    HWND m_frameHwnd = nullptr;
    CString m_savedKey;
    CString m_savedName;
};
