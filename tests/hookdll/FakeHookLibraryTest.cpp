// The program's side of the hook library against the fake library of tests/hookdll/fake: loading by
// ordinals and names, the calls the program makes, and events injected as the real library sends them.
#include "engine/HookLibrary.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    int code;
};

// The window procedure is a plain callback without access to the fixture, so the message numbers
// and the record are shared through these globals.
HookMessages s_messages;
std::vector<Received> s_received;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == s_messages.keybEvent || message == s_messages.mouseEvent || message == s_messages.shellEvent) {
        // The hook code isn't part of the message. It has to be asked for while the message is
        // being handled.
        s_received.push_back({message, wParam, GetHookProcCode()});
        // Only the key Q is answered with 1, so a test can tell that the reply travels back to the
        // sender and isn't a constant.
        return message == s_messages.keybEvent && wParam == 'Q';
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::string FakePath()
{
    return ProgramFolder() + "FakeHookDll.dll";
}

class FakeHookLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadHookLibrary(FakePath().c_str()));
        // GetModuleHandle adds no reference, so this handle doesn't keep the library loaded once
        // the program unloads it.
        fake = GetModuleHandleA("FakeHookDll.dll");
        ASSERT_TRUE(fake);
        s_messages = RegisterHookMessages();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "OrbFakeHookTest";
        // From the second test on the class already exists and this call fails, which does no
        // harm: the registered class has the same window procedure.
        RegisterClassA(&wc);
        // A message-only window is never shown and takes no focus, yet it can receive sent and
        // posted messages.
        window = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(InstallHookLibrary(window));
        EnableHook(1);
        // Whatever arrived during installation is dropped, so a test counts only its own events.
        s_received.clear();
    }
    void TearDown() override
    {
        UnloadHookLibrary();
        DestroyWindow(window);
    }

    template <typename Function>
    Function Fake(const char* name)
    {
        // The detour through void* avoids a compiler warning about casting between unrelated
        // function types.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(fake, name)));
    }

    HMODULE fake = nullptr;
    HWND window = nullptr;
};

TEST_F(FakeHookLibraryTest, InjectedEventsCarryTheirHookCodeAndTheReplyGoesBack)
{
    auto injectKey = Fake<LRESULT (*)(int, int)>("FakeInjectKey");
    auto injectShell = Fake<void (*)(int, HWND)>("FakeInjectShell");
    EXPECT_EQ(0, injectKey('A', 0));
    EXPECT_EQ(1, injectKey('Q', 0));
    // Bit 31 of the second argument marks a release. Recording is off, so this event isn't
    // delivered, and the count below is 3: A, Q and the shell event.
    EXPECT_EQ(0, injectKey('A', static_cast<int>(0xC0000001))) << "releases only while recording";
    injectShell(HookShellDestroyed, window);
    ASSERT_EQ(3u, s_received.size());
    EXPECT_EQ(0, s_received[0].code);
    EXPECT_EQ(reinterpret_cast<WPARAM>(window), s_received[2].wParam);
    EXPECT_EQ(HookShellDestroyed, s_received[2].code);
}

TEST_F(FakeHookLibraryTest, TheProgramsCallsReachTheLibrary)
{
    auto getSwitch = Fake<int (*)(const char*)>("FakeGetSwitch");
    SetDllRecording(1);
    SetDllExpanding(1);
    SetAsciiCode(233);
    EnableRMouseMA(1);
    EXPECT_EQ(1, getSwitch("SetDllRecording"));
    EXPECT_EQ(1, getSwitch("SetDllExpanding"));
    EXPECT_EQ(233, getSwitch("SetAsciiCode"));
    EXPECT_EQ(1, getSwitch("EnableRMouseMA"));
    EnableHook(0);
    EXPECT_EQ(0, getSwitch("EnableHook"));
}

TEST_F(FakeHookLibraryTest, LastInputTimeComesInTwoHalves)
{
    // The halves differ, so swapping low and high would show.
    Fake<void (*)(DWORD, DWORD)>("FakeSetIdleTime")(0x89ABCDEF, 0x01D9ABCD);
    FILETIME time = GetLastInputFileTime();
    EXPECT_EQ(0x89ABCDEFu, time.dwLowDateTime);
    EXPECT_EQ(0x01D9ABCDu, time.dwHighDateTime);
}

TEST_F(FakeHookLibraryTest, UnloadingUninstallsAndLeavesStandIns)
{
    // TearDown unloads once more after this, so unloading must also work when nothing is loaded.
    UnloadHookLibrary();
    EXPECT_EQ(nullptr, GetModuleHandleA("FakeHookDll.dll"));
    EXPECT_FALSE(IsHookLibraryLoaded());
    EXPECT_EQ(0, GetHookProcCode());
    EXPECT_FALSE(UninstallHookLibrary());
}

} // namespace
