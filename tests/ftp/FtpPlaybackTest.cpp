// A failed FTP tag inside a played macro: the failure is shown and the rest of the macro is typed.
#include "platform/AppState.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "engine/tags/FtpTags.h"
#include "model/Item.h"
#include "tests/support/TargetProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Lets the message box lambda, which captures nothing, reach the vector of the running test. It
// points to a local variable, so the lambda must be removed before the test ends.
std::vector<std::string>* g_shown;

TEST(FtpPlayback, FailuresLetTheMacroGoOn)
{
    const char* port = std::getenv("ORB_FTP_PORT");
    if (!port)
        GTEST_SKIP() << "no FTP server (run through run_test.sh)";
    // The maps are global and may already have been filled by another test in the same process.
    if (g_tagMap.empty())
        BuildTagMaps();
    g_ftpPort = static_cast<INTERNET_PORT>(std::atoi(port));
    std::vector<std::string> shown;
    g_shown = &shown;
    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
        g_shown->push_back(text);
        return IDOK;
    };

    TargetProcess target("ORB FTP Target");
    ASSERT_TRUE(target.Window());
    std::string password = std::getenv("ORB_FTP_PASSWORD");
    CItem item;
    // The letters a, b and c stand around two tags that fail at different stages. The first logs
    // in but asks for a missing file, and the second is refused at login for its wrong password.
    // If "abc" arrives in the target window, neither failure stopped the playback.
    item.m_macro = ("a<ftp_getfile>(\"C:\\x.txt\",\"ftp://127.0.0.1/missing.txt\",\"orbuser\",\"" + password +
                    "\")b<ftp_delfile>(\"\",\"ftp://127.0.0.1/x\",\"orbuser\",\"wrong\")c")
                       .c_str();
    g_appState = StatePlaying;
    PlayMacro(&item, 0, target.Window());
    g_appState = StateActive;
    // Takes the recording message box out again before the checks, while the vector it writes to
    // still exists.
    ResetSeams();
    g_ftpPort = INTERNET_DEFAULT_FTP_PORT;

    EXPECT_EQ("abc", target.WaitForText("abc"));
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("FTP transfer failed !", shown[0]);
    EXPECT_EQ("Error connecting to FTP Server !", shown[1]);
    // The password is part of the macro text, so this makes sure that no message repeats it to the
    // user.
    for (const std::string& text : shown)
        EXPECT_EQ(std::string::npos, text.find(password));
}

} // namespace
