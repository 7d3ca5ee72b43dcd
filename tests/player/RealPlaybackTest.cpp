// The real road: a macro played with SendInput into the edit control of another process.
#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagTables.h"
#include "model/Item.h"
#include "tests/support/TargetProcess.h"

#include <gtest/gtest.h>

namespace {

TEST(RealPlaybackTest, HelloEnterWorldReachesTheEdit)
{
    if (g_tagMap.empty())
        BuildTagMaps();
    TargetProcess target("ORB Player Target");
    ASSERT_TRUE(target.Window());
    CItem item;
    item.m_macro = "Hello<enter>World";
    g_appState = StatePlaying;
    PlayMacro(&item, 0, target.Window());
    g_appState = StateActive;
    EXPECT_EQ("Hello\r\nWorld", target.WaitForText("Hello\r\nWorld"));
}

} // namespace
