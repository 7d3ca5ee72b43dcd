// The real road: a macro played with SendInput into the edit control of another process.
#include "engine/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "engine/Seams.h"
#include "engine/TagTables.h"
#include "model/Item.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string EditText(HWND edit)
{
    char text[256] = "";
    DWORD_PTR length = 0;
    SendMessageTimeoutA(edit, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &length);
    return std::string(text, length);
}

class RealPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (g_tagMap.empty())
            BuildTagMaps();
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        std::string command = "\"" + ProgramFolder() + "e2e_target.exe\" \"" + temp
            + "orb-player-target.txt\" \"ORB Player Target\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        WaitForInputIdle(process.hProcess, 10000);
        for (int i = 0; i < 200 && !window; ++i) {
            window = FindWindowA("OrbE2ETarget", "ORB Player Target");
            Sleep(50);
        }
        ASSERT_TRUE(window);
        edit = FindWindowExA(window, nullptr, "EDIT", nullptr);
        SetForegroundWindow(window);
        g_appState = StatePlaying;
    }
    void TearDown() override
    {
        g_appState = StateActive;
        if (window)
            PostMessageA(window, WM_CLOSE, 0, 0);
        if (process.hProcess) {
            if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
                TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }

    std::string WaitForText(const std::string& expected)
    {
        for (int i = 0; i < 200 && EditText(edit) != expected; ++i)
            Sleep(50);
        return EditText(edit);
    }

    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
    HWND edit = nullptr;
};

TEST_F(RealPlaybackTest, HelloEnterWorldReachesTheEdit)
{
    CItem item;
    item.m_macro = "Hello<enter>World";
    PlayMacro(&item, 0, window);
    EXPECT_EQ("Hello\r\nWorld", WaitForText("Hello\r\nWorld"));
}

// Under Wine SendInput and keybd_event return only after the hooks saw each event: the hook library
// must let the player's marked events pass without asking the (busy) main window.
TEST_F(RealPlaybackTest, HookLibraryInstalledOnThePlayingThreadDoesNotStallIt)
{
    ASSERT_TRUE(LoadHookLibrary());
    HWND main = CreateWindowA("STATIC", "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(InstallHookLibrary(main));
    EnableHook(1);
    SetForegroundWindow(window);
    CItem item;
    item.m_macro = "Hooked<enter>Fast";
    DWORD start = GetTickCount();
    PlayMacro(&item, 0, window);
    DWORD elapsed = GetTickCount() - start;
    EXPECT_EQ("Hooked\r\nFast", WaitForText("Hooked\r\nFast"));
    EXPECT_LT(elapsed, 3000u) << "each event waited for the hook's time-out";
    UninstallHookLibrary();
    UnloadHookLibrary();
    DestroyWindow(main);
}

} // namespace
