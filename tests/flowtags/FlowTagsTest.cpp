// The flow tags on the simulated desktop: <wx>, <insch>, <'>, <run>, <extmacro> and <exitmacro>,
// mostly played inside a macro as the user writes them.
#include "FlowFixture.h"

#include "engine/DuplicateItemsDlg.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "model/ItemRegistries.h"
#include "platform/MainFrameLink.h"

#include <cstdio>
#include <string>

namespace {

class FlowTagsTest : public FlowFixture {};

// Time is read as the growth of desktop.tick across the tag, so no real waiting takes place. The
// scaled wait is whole milliseconds: 1000 at ten times speed gives 100, while 5 at ten times speed
// comes to 0. A negative argument waits 0 instead of turning into a huge unsigned time.
TEST_F(FlowTagsTest, WxWaitsScaledBySpeed)
{
    struct Case {
        const char* arguments;
        int speed;
        DWORD waited;
    } cases[] = {
        {"(1000)", PlaybackRecorded, 1000}, {"(1000)", PlaybackTenTimes, 100}, {"(1000)", PlaybackFastest, 0},
        {"(5)", PlaybackTenTimes, 0},       {"(-50)", PlaybackRecorded, 0},    {"( 300 )", PlaybackTwice, 150},
    };
    for (const Case& c : cases) {
        item.m_playbackSpeed = c.speed;
        // RunTag calls the executor directly, so the test itself has to make the item current for
        // its speed to count.
        g_currentItem = &item;
        DWORD start = desktop.tick;
        TagResult result = RunTag(ExecWx, c.arguments);
        EXPECT_EQ(0, result.thrown) << c.arguments;
        EXPECT_EQ(c.waited, desktop.tick - start) << c.arguments << " at " << c.speed;
    }
    // The fixture's item dies with the test, so the global pointer must not outlive it. The two
    // malformed calls below then run with no current item.
    g_currentItem = nullptr;
    EXPECT_EQ(TagErrorSyntax, RunTag(ExecWx, "1000").thrown);
    EXPECT_EQ(TagErrorSyntax, RunTag(ExecWx, "(1000").thrown);
}

// Ctrl+Break sets the stop request while the macro waits: the wait ends there, the playback stops
// at its next check, and the program is free again at once rather than after the whole wait.
TEST_F(FlowTagsTest, WxEndsItsWaitWhenThePlaybackIsToStop)
{
    item.m_playbackSpeed = PlaybackRecorded;
    g_currentItem = &item;
    const int stateBefore = CurrentAppState();
    StoreAppState(StatePlaying);
    // The first round ends the wait through g_stopFlag, the second by leaving StatePlaying. Either
    // one alone has to be enough.
    for (bool deactivated : {false, true}) {
        DWORD start = desktop.tick;
        // The hook runs from within the simulated sleep and does nothing until 200 ms of the wait
        // have gone by, so the request arrives in the middle of the wait.
        desktop.onSleep = [&] {
            if (desktop.tick - start < 200)
                return;
            if (deactivated)
                StoreAppState(StateActive);
            else
                g_stopFlag = 1;
        };
        EXPECT_EQ(0, RunTag(ExecWx, "(30000)").thrown);
        // 200 ms until the request plus at most 10 more until it is noticed; a wait that ignored
        // it would show 30000.
        EXPECT_LE(desktop.tick - start, 210u) << (deactivated ? "deactivated" : "halted");
        // The hook refers to start, a local of this round, so it has to be removed before the
        // round ends.
        desktop.onSleep = nullptr;
        // Both signals go back to their playing values, or the second round would be ended by the
        // flag left over from the first.
        g_stopFlag = 0;
        StoreAppState(StatePlaying);
    }
    StoreAppState(stateBefore);
    g_currentItem = nullptr;
}

// The three presses have to reach the desktop as one batch, not as three separate sends, which
// BatchCount tells apart.
TEST_F(FlowTagsTest, InsChPressesOneKeyCountTimesInOneBatch)
{
    TagResult result = RunTag(ExecInsCh, "(\"x\", 3)");
    EXPECT_EQ(0, result.thrown);
    EXPECT_EQ("xxx", desktop.Typed());
    EXPECT_EQ(1, desktop.BatchCount());
    // The shift state of the character is not pressed: the key alone.
    desktop.events.clear();
    EXPECT_EQ(0, RunTag(ExecInsCh, "(\"X\", 2)").thrown);
    EXPECT_EQ("xx", desktop.Typed());
}

// A string of two characters is still read and then refused as a syntax error; a third one already
// breaks the length limit and raises the other error. The remaining cases leave out the comma or
// one of the parentheses.
TEST_F(FlowTagsTest, InsChRefusesAnythingButOneTypableCharacter)
{
    struct Case {
        const char* arguments;
        int thrown;
    } cases[] = {
        {"(\"xy\", 3)", TagErrorSyntax},  {"(\"xyz\", 3)", TagErrorStringTooLong},
        {"(\"\", 3)", TagErrorSyntax},    {"(\"\x80\", 3)", TagErrorSyntax},  // no key on the layout
        {"(\"x\" 3)", TagErrorSyntax},    {"(\"x\", 3", TagErrorSyntax},
        {"\"x\", 3)", TagErrorSyntax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.thrown, RunTag(ExecInsCh, c.arguments).thrown) << c.arguments;
    // Events pile up over the whole loop, so this one check after it covers each refused case.
    EXPECT_TRUE(desktop.events.empty()) << "no key was pressed for a refused character";
}

// The limit lies between 300 and 301 presses. One press too many drops the whole batch: nothing is
// typed, not even the first 300, and the user gets one message.
TEST_F(FlowTagsTest, InsChOverflowingTheBatchIsAnExpansionError)
{
    EXPECT_EQ("", Play("<insch>(\"a\", 301)"));
    ASSERT_EQ(1u, desktop.messages.size());
    EXPECT_EQ("The parser has encountered an expansion error. The macro will be stopped.", desktop.messages[0].text);
    // Both records are emptied so that the checks below see the second playback alone.
    desktop.messages.clear();
    desktop.events.clear();
    EXPECT_EQ(std::string(300, 'a'), Play("<insch>(\"a\", 300)"));
    EXPECT_TRUE(desktop.messages.empty());
}

// Tags inside the comment are skipped along with the text, so no {enter} shows up. A comment that
// is not closed swallows the rest of the macro without raising an error.
TEST_F(FlowTagsTest, CommentSkipsItsText)
{
    EXPECT_EQ("ab", Play("a<'> note <enter> here <'>b"));
    desktop.events.clear();
    EXPECT_EQ("a", Play("a<'> never closed <enter>"));
}

// The "b" behind the tag is not typed, and no message appears, because this end is not treated as
// an error.
TEST_F(FlowTagsTest, ExitMacroEndsThePlaybackAndReturnsToActive)
{
    EXPECT_EQ("a", Play("a<exitmacro>b", 3));
    EXPECT_EQ(StateActive, g_appState);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(FlowTagsTest, RunPlaysTheNamedItemEvenWhenDeactivated)
{
    CItem& inner = AddItem("Inner", "in");
    inner.m_deactivated = 1;
    EXPECT_EQ("[in]", Play("[<run>(\"Inner\")]"));
    // The inner playback makes its own item current; without the switch back, the closing bracket
    // would be played under the inner item.
    EXPECT_EQ(&item, g_currentItem.load()) << "the outer item is current again";
    // The matches of the name search are kept in a global list, which has to be empty again or the
    // next search would start with stale entries.
    EXPECT_TRUE(FoundItemList.IsEmpty());
    desktop.events.clear();
    // A name without a match plays nothing and the outer macro goes on to its closing bracket.
    EXPECT_EQ("[]", Play("[<run>(\"Nobody\")]"));
}

// PickInChooser is a free function and can capture nothing, so the test talks to it through these
// two variables. A null pick stands for Cancel.
CItem* s_chooserPick;
int s_chooserRuns;

// Takes the place of the modal loop: it checks that the dialog is the chooser with both twins
// listed, stores the pick where the dialog keeps its choice, and returns the button that would
// have closed it.
INT_PTR PickInChooser(CDialog& dialog)
{
    ++s_chooserRuns;
    EXPECT_EQ(static_cast<UINT>(CDuplicateItemsDlg::IDD), dialog.GetTemplateId());
    EXPECT_EQ(2, FoundItemList.GetCount()) << "the chooser lists both items";
    static_cast<CDuplicateItemsDlg&>(dialog).m_chosenItem = s_chooserPick;
    return s_chooserPick ? IDOK : IDCANCEL;
}

TEST_F(FlowTagsTest, RunWithTwoItemsOfOneNameAsksWhichOne)
{
    AddItem("Twin", "one");
    CItem& second = AddItem("Twin", "two");
    // The override holds for CDialog as a whole, so it is taken back at the end of the test to
    // keep it from answering dialogs elsewhere.
    CDialog::SetModalOverride(PickInChooser);
    s_chooserRuns = 0;
    s_chooserPick = &second;
    EXPECT_EQ("two", Play("<run>(\"Twin\")"));
    desktop.events.clear();
    s_chooserPick = nullptr;
    EXPECT_EQ("", Play("<run>(\"Twin\")"));
    CDialog::SetModalOverride(nullptr);
    // One run for the pick and one for the cancel, so the second playback did ask again instead of
    // reusing the first answer.
    EXPECT_EQ(2, s_chooserRuns);
    EXPECT_TRUE(FoundItemList.IsEmpty());
}

// Each level types one "s" before it starts the next, so the typed length equals the number of
// levels reached, the outermost included.
TEST_F(FlowTagsTest, RunOfItselfStopsAtTheDepthLimit)
{
    CItem& self = AddItem("Self", "s<run>(\"Self\")");
    PlayMacro(&self, 0, nullptr);
    EXPECT_EQ(std::string(kMaxPlaybackDepth, 's'), desktop.Typed());
    EXPECT_FALSE(desktop.messages.empty()) << "the nesting too deep is reported";
}

class ExtMacroTest : public FlowTagsTest {
protected:
    // A test that wrote no file leaves m_path empty, and the delete then simply fails.
    void TearDown() override
    {
        DeleteFileA(m_path.c_str());
        FlowTagsTest::TearDown();
    }
    // Binary mode keeps "\r\n" as given, and writing by length lets zero bytes through. The
    // process ID keeps test processes running side by side apart; a second call in the same test
    // overwrites the first file.
    std::string WriteMacroFile(const std::string& bytes)
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        m_path = std::string(folder) + "orb-extmacro-" + std::to_string(GetCurrentProcessId()) + ".txt";
        FILE* file = std::fopen(m_path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return m_path;
    }
    std::string Tag(const std::string& path) { return "<extmacro>(\"" + path + "\", 0)"; }

    std::string m_path;
};

// The pair "\r\n" must come out as one {enter}, not two, and <tab> inside the file is carried out
// as a tag rather than typed.
TEST_F(ExtMacroTest, PlaysTheFileWithOneEnterPerLineAndItsTags)
{
    std::string path = WriteMacroFile("ab\r\ncd<tab>e");
    item.m_playbackSpeed = PlaybackTenTimes;
    EXPECT_EQ("[ab{enter}cd{tab}e]", Play(("[" + Tag(path) + "]").c_str()));
    EXPECT_EQ(&item, g_currentItem.load());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ExtMacroTest, MissingFileDoesNothing)
{
    EXPECT_EQ("[]", Play(("[" + Tag("C:\\no\\such\\macro.txt") + "]").c_str()));
    EXPECT_TRUE(desktop.messages.empty());
}

// The "b" is byte 32769 and therefore falls just outside the limit.
TEST_F(ExtMacroTest, OnlyTheFirst32768BytesUpToAZeroByteArePlayed)
{
    std::string path = WriteMacroFile(std::string(32768, 'a') + "b");
    EXPECT_EQ(std::string(32768, 'a'), Play(Tag(path).c_str()));
    desktop.events.clear();
    // The length 4 is given explicitly because a string built from the bare literal would end at
    // the zero byte and "z" would not get into the file.
    path = WriteMacroFile(std::string("xy\0z", 4));
    EXPECT_EQ("xy", Play(Tag(path).c_str()));
}

}  // namespace
