// With the real hook library: keys typed as a person types them (xdotool, outside Wine) reach the
// main frame's key handler with the modifiers that were held.

#include "platform/AppState.h"
#include "engine/HookLibrary.h"
#include "platform/Seams.h"
#include "ui/MainFrame.h"
#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string s_typed;

int RecordingToAsciiEx(UINT vk, UINT scanCode, const BYTE* state, WORD* chars, UINT flags, HKL layout)
{
    int count = ToAsciiEx(vk, scanCode, state, chars, flags, layout);
    if (count > 0)
        s_typed.append(reinterpret_cast<const char*>(chars), count);
    return count;
}

// Starts a program of the machine Wine runs on (Wine gives no handle to wait on for it); false
// when there is none (not under Wine).
bool StartUnixProgram(const char* path, std::string commandLine)
{
    STARTUPINFOA startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hThread)
        CloseHandle(process.hThread);
    if (process.hProcess)
        CloseHandle(process.hProcess);
    return true;
}

TEST(RealHookLibrary, TypedKeyArrivesWithTheModifiersHeld)
{
    if (!StartUnixProgram("/usr/bin/xdotool", "xdotool sleep 0"))
        GTEST_SKIP() << "xdotool cannot be started here";
    ASSERT_TRUE(LoadHookLibrary());

    s_typed.clear();
    g_keyboard.toAsciiEx = RecordingToAsciiEx;
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(130));
    frame->ShowWindow(SW_SHOW);
    frame->SetForegroundWindow();
    // Playing: every key goes to the halt check only, which leaves other keys alone.
    frame->SetAppState(StatePlaying);
    PumpFor(300);

    ASSERT_TRUE(StartUnixProgram("/usr/bin/xdotool", "xdotool key --delay 80 shift+a a"));
    WaitUntil([]() { return s_typed.size() >= 2; }, 15000);
    PumpFor(200);

    frame->SetAppState(StateActive);
    frame->DestroyWindow();
    UnloadHookLibrary();
    ResetSeams();
    EXPECT_EQ(s_typed, "Aa");
}

}  // namespace
