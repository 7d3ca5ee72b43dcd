// The matcher's hits with the real player on the simulated desktop: what reaches the application
// is the abbreviation erased and the macro typed.
#include "MatcherFixture.h"
#include "tests/support/FakeDesktop.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "tests/support/PlainWindow.h"

namespace {

// Passes erasing, key release, waiting and playing on to the real engine functions instead of the
// log. The state goes both ways: the base class records it and g_appState takes it.
class PlayerHost : public RecordingHost {
public:
    explicit PlayerHost(FakeDesktop& desktop) : m_desktop(desktop) {}
    HWND TakeTarget() override { return m_desktop.foreground; }
    // The :: matters: without it the name means this member, which would call itself without end.
    void ReleaseHotkeyKeys(DWORD code) override { ::ReleaseHotkeyKeys(code); }
    void EraseAbbreviation(CItem* item) override { ::EraseAbbreviation(item); }
    void SetAppState(int state) override
    {
        RecordingHost::SetAppState(state);
        g_appState = state;
    }
    void WaitWithPump(int milliseconds) override { ::WaitWithPump(milliseconds); }
    void PlayItem(CItem* item, HWND target) override { PlayMacro(item, 0, target); }

private:
    FakeDesktop& m_desktop;
};

class MatcherPlaybackTest : public MatcherTest {
protected:
    void SetUp() override
    {
        // The tag maps are global and outlive a test, so they are built only while still empty.
        if (g_tagMap.empty())
            BuildTagMaps();
        g_appState = StateActive;
        target = CreatePlainWindow("OrbMatcherTarget");
        desktop.foreground = target;
        player = std::make_unique<PlayerHost>(desktop);
    }
    void TearDown() override
    {
        DestroyWindow(target);
        g_appState = StateActive;
        // Global as well: a shift state left by one test would otherwise reach the next.
        g_shiftDown = 0;
        MatcherTest::TearDown();
    }

    // Like Type, but against the player host, and it returns the result for the last key, or 0 for
    // empty text.
    int TypeThroughPlayer(const std::string& text)
    {
        int result = 0;
        for (char ch : text) {
            MatcherKey key;
            key.vk = VirtualKeyOf(ch);
            key.chars = &ch;
            key.charCount = 1;
            key.code = key.vk | ShiftOf(ch) << 16;
            key.expandAfterFlag = IsExpandAfter(key.vk, ch);
            result = MatchKeyEvent(*player, buffer, key, settings);
        }
        return result;
    }

    // KeyEvents yields presses and releases alike; !event.up adds 1 for a press and 0 for a
    // release.
    size_t BackspacePresses() const
    {
        size_t presses = 0;
        for (const FakeEvent& event : desktop.KeyEvents(VK_BACK))
            presses += !event.up;
        return presses;
    }

    // Declared before player, whose host keeps a reference to it, so it is destroyed later.
    FakeDesktop desktop;
    HWND target = nullptr;
    std::unique_ptr<PlayerHost> player;
};

TEST_F(MatcherPlaybackTest, TypedShortcutIsErasedWithItsSpaceAndReplacedByTheMacro)
{
    Add("sig", "abc")->m_macro = "Best regards";
    TypeThroughPlayer("abc ");
    // Three letters plus the space that set off the expansion.
    EXPECT_EQ(4u, BackspacePresses());
    const std::string typed = desktop.Typed();
    // "Best regards" is 12 characters; only the tail is compared, so output before it does not
    // matter.
    EXPECT_EQ("Best regards", typed.substr(typed.size() - 12));
    EXPECT_EQ(StateActive, g_appState.load());
}

TEST_F(MatcherPlaybackTest, AutoExpandErasesOnlyTheShortcut)
{
    Add("auto", "qq", {.autoExpand = true})->m_macro = "x";
    TypeThroughPlayer("qq");
    // The second q fires the item, so there is no expand-after key to erase as well.
    EXPECT_EQ(2u, BackspacePresses());
}

TEST_F(MatcherPlaybackTest, KeyShortcutReleasesItsKeysAndErasesNothing)
{
    Add("key", "", {.key = 0x0006004B})->m_macro = "done";
    MatcherKey key;
    // The character Ctrl+K produces: 0x4B & 0x1F = 0x0B.
    char ch = 0x0B;
    key.vk = 'K';
    key.chars = &ch;
    key.charCount = 1;
    key.code = 0x0006004B;
    EXPECT_EQ(1, MatchKeyEvent(*player, buffer, key, settings));
    EXPECT_EQ(0u, BackspacePresses());
    EXPECT_FALSE(desktop.KeyEvents('K').empty());   // the shortcut's key is let go first
    const std::string typed = desktop.Typed();
    EXPECT_EQ("done", typed.substr(typed.size() - 4));
}

}  // namespace
