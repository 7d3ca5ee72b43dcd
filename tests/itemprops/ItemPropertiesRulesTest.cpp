// The macro page's rules as tables: the repeat count, the name check, the paste-mode check, the
// removal of timing and mouse commands, the placeholder created time and the password taken over
// from an unlocked folder.
#include "dialogs/items/ItemPropertiesRules.h"
#include "model/TagSyntax.h"
#include "model/Folder.h"
#include "model/Item.h"

#include <gtest/gtest.h>

namespace {

TEST(RepeatCount, ListedCountsSelectTheirEntryOthersShowAsText)
{
    EXPECT_EQ(RepeatEntryForCount(1), 1);
    EXPECT_EQ(RepeatEntryForCount(999), 999);
    EXPECT_EQ(RepeatEntryForCount(0), -1);
    EXPECT_EQ(RepeatEntryForCount(1200), -1);
}

TEST(RepeatCount, OnlyANumberAboveZeroReplacesThePreviousCount)
{
    struct Case {
        const char* text;
        int expected;   // the previous count is 7
    } cases[] = {
        {"1", 1}, {"25", 25}, {" 30 ", 30}, {"1200", 1200},
        {"", 7}, {"x", 7}, {"0", 7}, {"-3", 7}, {"25x", 7}, {"99999999999", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepeatCountFromText(c.text, 7), c.expected) << '"' << c.text << '"';
}

TEST(ItemName, EmptyNameNeedsBlankNamesAllowedOrATemplate)
{
    EXPECT_TRUE(IsNameAccepted("Mail", false, false));
    EXPECT_FALSE(IsNameAccepted("", false, false));
    EXPECT_TRUE(IsNameAccepted("", true, false));
    EXPECT_TRUE(IsNameAccepted("", false, true));
}

TEST(PasteMode, AnyCommandTagOfTheSyntaxTableForbidsTheClipboard)
{
    BuildTagSyntaxMap();
    struct Case {
        const char* macro;
        bool hasCommand;
    } cases[] = {
        {"plain text", false},
        {"Dear Sir<enter>", true},
        {"<Enter>", false},                  // the lookup is case-sensitive
        {"a <b> c", false},
        {"x < y <enter>", true},             // a later "<" starts the candidate anew
        {"<wx>(100)", true},
        {"<enter", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroHasCommandTag(c.macro), c.hasCommand) << c.macro;
}

struct RemovalCase {
    const char* before;
    const char* after;
};

TEST(RemoveTiming, RemovesEachCommandThroughItsClosingParenthesis)
{
    const RemovalCase cases[] = {
        {"Hello <wx>(500)world<waitfor>(\"Save\",\"\",\"\",5,0) end", "Hello world end"},
        // A ")" inside the quoted title does not end the command.
        {"a<waitfor>(\"Report (1)\",\"\",\"\",5,0)b", "ab"},
        // A <wx> with no ")" after it stays, and ends the pass for <wx>.
        {"<wx>(1) x <wx> y", " x <wx> y"},
        {"<wx> only", "<wx> only"},
        // An occurrence inside another command's quoted argument is left alone.
        {"<msg>(\"wait <wx>(5)\")", "<msg>(\"wait <wx>(5)\")"},
        // Quotes in plain text are text: the command after them still goes.
        {"say \"hi\" <wx>(5)!", "say \"hi\" !"},
        {"<WX>(5)", "<WX>(5)"},
    };
    for (const RemovalCase& c : cases)
        EXPECT_STREQ(RemoveTimingCommands(c.before), c.after) << c.before;
}

TEST(RemoveMouse, RemovesTheNineTagsAndMouseMoves)
{
    const RemovalCase cases[] = {
        {"<mousemove_absolute><mousemove_relative_win><mousemove_relative_pos>a<mlbd><mlbu>b<mmbd><mmbu>c<mrbd><mrbu>",
         "abc"},
        {"x<mm>(10,20)y<mm>(1,2)", "xy"},
        // "<mlbu>" inside the quoted argument of <waitfor> is part of a title, not a click.
        {"<waitfor>(\"<mlbu>\",\"\",\"\",5,0)<mlbu>", "<waitfor>(\"<mlbu>\",\"\",\"\",5,0)"},
        {"<MLBU><mm> no parenthesis", "<MLBU><mm> no parenthesis"},
    };
    for (const RemovalCase& c : cases)
        EXPECT_STREQ(RemoveMouseCommands(c.before), c.after) << c.before;
}

TEST(CommandSpan, TellsWhyNothingWasFound)
{
    CommandSpan span{};
    EXPECT_EQ(FindCommandSpan("text", "<wx>", span), FindResult::NoTag);
    EXPECT_EQ(FindCommandSpan("a <wx>(\"5\"", "<wx>", span), FindResult::NoClosingParenthesis);
    ASSERT_EQ(FindCommandSpan("a <wx>(5) b", "<wx>", span), FindResult::Found);
    EXPECT_EQ(span.begin, 2);
    EXPECT_EQ(span.end, 9);
}

TEST(FolderFonts, OnlyAFontChosenInTheFolderShows)
{
    struct Case {
        const char* why;
        void (*change)(LOGFONTA&);
        bool shows;
    };
    const Case cases[] = {
        {"a new folder's font", [](LOGFONTA&) {}, false},
        {"the face in other letter case is the same face",
         [](LOGFONTA& f) { lstrcpyA(f.lfFaceName, "ms sans serif"); }, false},
        {"the rendering is the control's own, never the folder's", [](LOGFONTA& f) { f.lfQuality = ANTIALIASED_QUALITY; },
         false},
        {"another face", [](LOGFONTA& f) { lstrcpyA(f.lfFaceName, "Courier New"); }, true},
        {"another size", [](LOGFONTA& f) { f.lfHeight = -16; }, true},
        {"bold", [](LOGFONTA& f) { f.lfWeight = FW_BOLD; }, true},
        {"italic", [](LOGFONTA& f) { f.lfItalic = 1; }, true},
        {"another character set", [](LOGFONTA& f) { f.lfCharSet = SYMBOL_CHARSET; }, true},
    };
    for (const Case& c : cases) {
        LOGFONTA font = NewFolderFont();
        c.change(font);
        EXPECT_EQ(ShowsFolderFont(font), c.shows) << c.why;
    }
}

TEST(CreatedTime, OnlyTheYear1978IsAPlaceholder)
{
    EXPECT_TRUE(IsPlaceholderCreatedTime(CTime(1978, 1, 1, 12, 0, 0)));
    EXPECT_TRUE(IsPlaceholderCreatedTime(CTime(1978, 12, 31, 12, 0, 0)));
    EXPECT_FALSE(IsPlaceholderCreatedTime(CTime(1979, 1, 1, 12, 0, 0)));
    EXPECT_FALSE(IsPlaceholderCreatedTime(CTime(2024, 5, 5, 12, 0, 0)));
}

TEST(Password, ItemOutsideAnUnlockedFolderTakesTheAnswerOnOkOnly)
{
    CItem item;
    item.m_password = "old";
    item.m_passwordEnabled = 1;
    PasswordRequest request = PasswordRequestFor(item);
    EXPECT_STREQ(request.password, "old");
    EXPECT_EQ(request.enabled, 1);
    EXPECT_FALSE(request.fixedPassword);

    PasswordRequest answer{"new", 0, false};
    PasswordOutcome ok = PasswordAfterDialog(item, true, answer);
    EXPECT_STREQ(ok.password, "new");
    EXPECT_EQ(ok.enabled, 0);
    EXPECT_TRUE(ok.changed);
    EXPECT_TRUE(ok.marksModified);

    PasswordOutcome cancel = PasswordAfterDialog(item, false, answer);
    EXPECT_STREQ(cancel.password, "old");
    EXPECT_EQ(cancel.enabled, 1);
    EXPECT_FALSE(cancel.changed);
    EXPECT_FALSE(cancel.marksModified);
}

TEST(Password, UnlockedFolderFixesThePasswordToTheFolders)
{
    CFolder folder;
    folder.m_password = "folder";
    folder.m_unlocked = 1;
    CItem item;
    item.m_folder = &folder;
    item.m_password = "mine";
    item.m_passwordEnabled = 0;

    PasswordRequest request = PasswordRequestFor(item);
    EXPECT_STREQ(request.password, "folder");
    EXPECT_TRUE(request.fixedPassword);

    // OK with only "Enabled" changed: the folder's password comes along.
    request.enabled = 1;
    PasswordOutcome ok = PasswordAfterDialog(item, true, request);
    EXPECT_STREQ(ok.password, "folder");
    EXPECT_EQ(ok.enabled, 1);
    EXPECT_TRUE(ok.changed);

    // Cancel still takes the folder's password over, and says so.
    PasswordOutcome cancel = PasswordAfterDialog(item, false, request);
    EXPECT_STREQ(cancel.password, "folder");
    EXPECT_EQ(cancel.enabled, 0);
    EXPECT_TRUE(cancel.changed);
    EXPECT_TRUE(cancel.marksModified);

    // A locked folder leaves the item's own password alone.
    folder.m_unlocked = 0;
    EXPECT_FALSE(PasswordRequestFor(item).fixedPassword);
    EXPECT_FALSE(PasswordAfterDialog(item, false, request).changed);
    item.m_folder = nullptr;
}

} // namespace

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The 1024 x 768 desktop of the test display, no task bar.
constexpr RECT kWork{0, 0, 1024, 768};

TEST(Placement, AWindowIsMovedTheLeastIntoTheWorkArea)
{
    struct Case {
        RECT window;
        RECT expected;
    } cases[] = {
        {{100, 100, 687, 600}, {100, 100, 687, 600}},     // inside: stays
        {{512, 150, 1099, 650}, {437, 150, 1024, 650}},   // past the right edge
        {{-30, -10, 557, 490}, {0, 0, 587, 500}},         // past the left and top edges
        {{300, 500, 887, 1000}, {300, 268, 887, 768}},    // past the bottom
        {{100, 50, 1200, 900}, {0, 0, 1100, 850}},        // larger than the work area: top left inside
    };
    for (const Case& c : cases) {
        RECT moved = KeepInsideWorkArea(c.window, kWork);
        EXPECT_TRUE(SameRect(moved, c.expected)) << moved.left << "," << moved.top << " " << moved.right << ","
                                                 << moved.bottom;
    }
}

TEST(Placement, TheSheetBesideInsertSyntaxStaysOnTheScreen)
{
    // A sheet of 587 pixels opened at 150: at the screen's middle it would end at 1099.
    const SheetBesideSyntax place = PlaceBesideInsertSyntax({150, 170, 737, 670}, {170, 200, 515, 645}, kWork, 1024);
    EXPECT_TRUE(SameRect(place.sheet, {437, 170, 1024, 670}));
    EXPECT_TRUE(SameRect(place.syntax, {92, 200, 437, 645})) << "the dialog's right edge meets the sheet";

    // On a wide screen the sheet's left edge is the middle, as always.
    const RECT wide{0, 0, 1600, 1200};
    const SheetBesideSyntax roomy = PlaceBesideInsertSyntax({150, 170, 737, 670}, {170, 200, 515, 645}, wide, 1600);
    EXPECT_TRUE(SameRect(roomy.sheet, {800, 170, 1387, 670}));
    EXPECT_TRUE(SameRect(roomy.syntax, {455, 200, 800, 645}));

    // Too little room for both: the dialog stays on the screen, over the sheet's left part.
    const SheetBesideSyntax narrow = PlaceBesideInsertSyntax({0, 0, 587, 500}, {0, 0, 500, 445}, {0, 0, 800, 600}, 800);
    EXPECT_TRUE(SameRect(narrow.sheet, {213, 0, 800, 500}));
    EXPECT_EQ(narrow.syntax.left, 0);
}

} // namespace
