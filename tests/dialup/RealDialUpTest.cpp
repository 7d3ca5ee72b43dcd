// <dialup> with the platform's own dial-up service, played by the real player into our target
// program: under Wine every dial fails, which the Calling dialog reports, and the macro goes on.
#include "platform/AppState.h"
#include "engine/DialUpDlg.h"
#include "engine/MacroPlayer.h"
#include "engine/RasApi.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "model/Item.h"
#include "tests/support/TargetProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reached through globals because neither the timer procedure nor the message box replacement can
// carry a context.
std::vector<std::string>* g_shown;
bool g_fieldsEmpty;

void CALLBACK ConnectWhenShown(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND connect = FindWindowA("#32770", "Connect to");
    if (!connect || !IsWindowVisible(connect))
        return;
    // Stopped before connecting, so the dialog gets only one press.
    KillTimer(nullptr, id);
    // Prefilled with a character, so an empty result proves that the field was read and really was
    // empty.
    char user[64] = "x", phone[64] = "x";
    GetDlgItemTextA(connect, 267, user, sizeof(user));
    GetDlgItemTextA(connect, 327, phone, sizeof(phone));
    g_fieldsEmpty = !user[0] && !phone[0];
    PostMessageA(connect, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

TEST(RealDialUp, FailedDialIsReportedAndTheMacroGoesOn)
{
    // The maps are shared by the whole process and built only if no earlier test has done so.
    if (g_tagMap.empty())
        BuildTagMaps();
    TargetProcess target("ORB Dial-up Target");
    ASSERT_TRUE(target.Window());

    std::vector<std::string> shown;
    g_shown = &shown;
    g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT) {
        g_shown->push_back(std::string(caption) + ": " + text);
        return IDOK;
    };
    // Set on the playing thread, whose dialog loop will run the callback while PlayMacro is still
    // busy.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, ConnectWhenShown);
    CItem item;
    item.m_macro = "<dialup>(\"Office\")done";
    g_appState = StatePlaying;
    PlayMacro(&item, 0, target.Window());
    g_appState = StateActive;
    KillTimer(nullptr, timer);
    ResetSeams();

    EXPECT_TRUE(g_fieldsEmpty);
    ASSERT_EQ(1u, shown.size());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the caption.
    EXPECT_EQ(0u, shown[0].rfind("Error...: ", 0)) << shown[0];
    // Text after the tag still reaches the target window, so the failed dial did not stop the
    // macro.
    EXPECT_EQ("done", target.WaitForText("done"));
}

} // namespace
