// The soft-wrap rules and the caret movement of the kit's edit control, as tables.

#include "kit/EditText.h"
#include "ui/ProEPPaneEditRules.h"

#include <gtest/gtest.h>

#include <string>

// Checks the editor's text rules as plain functions on strings and offsets, with no window. The
// first group turns a real text into its wrapped display text, maps positions between the two and
// cleans inserted text. The second finds where a caret movement ends and where a search matches.
// Tables hold inputs and expected results, and a failing row prints its input.
TEST(EditorWrap, WrapColumnFromWidthAndCharWidth)
{
    // Whole characters in the width, less 2, but at least 2. So 69 / 10 = 6 gives 4, and 30 / 10 =
    // 3 would give 1 and is raised to 2.
    EXPECT_EQ(EditorWrapColumn(60, 10), 4);
    EXPECT_EQ(EditorWrapColumn(69, 10), 4);
    EXPECT_EQ(EditorWrapColumn(30, 10), 2) << "narrower than four characters";
    EXPECT_EQ(EditorWrapColumn(0, 10), 2);
    // A character width of 0 counts as 1: 100 / 1 - 2 = 98.
    EXPECT_EQ(EditorWrapColumn(100, 0), 98) << "a zero width never divides";
}

TEST(EditorWrap, DisplayTextTable)
{
    // A line takes n - 1 characters, and a soft break goes in when one more follows on the same
    // real line.
    struct Case {
        const char* real;
        int n;
        const char* display;
    } cases[] = {
        {"abcdefgh", 4, "abc\ndef\ngh"},
        {"abc", 4, "abc"},                        // N - 1 characters: no break
        {"abcd", 4, "abc\nd"},                     // N: the last alone
        {"ab\ncdef\n", 4, "ab\ncde\nf\n"},         // a real LF starts the count again
        {"a\tbcd", 4, "a\tb\ncd"},                 // a tab counts as one
        {"abc", 2, "a\nb\nc"},
        {"", 4, ""},
        {"\n\n", 4, "\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorWrapText(c.real, c.n), c.display) << c.real << " at " << c.n;
}

TEST(EditorWrap, PositionMappingBothWays)
{
    std::string real = "abcdefgh\nij";
    std::string display = EditorWrapText(real, 4);   // "abc\ndef\ngh\nij"
    struct Case {
        int displayPos;
        // Display 3 and 4 lie on either side of a soft break, which has no place in the real text,
        // so both map to real 3.
        int realPos;
    } cases[] = {{0, 0}, {3, 3}, {4, 3}, {5, 4}, {10, 8}, {11, 9}, {13, 11}};
    for (const Case& c : cases) {
        int realPos = -1;
        EXPECT_TRUE(EditorRealPos(display, real, c.displayPos, realPos));
        EXPECT_EQ(realPos, c.realPos) << "display " << c.displayPos;
    }
    // The last argument picks the side of a soft break when one real position has two display
    // places.
    EXPECT_EQ(EditorDisplayPos(display, real, 3, false), 3) << "before the soft break";
    EXPECT_EQ(EditorDisplayPos(display, real, 3, true), 4) << "after it";
    EXPECT_EQ(EditorDisplayPos(display, real, 8, true), 10) << "a real LF is no soft break";
    EXPECT_EQ(EditorDisplayPos(display, real, 11, true), 13);

    int reached = -1;
    // The X is neither the expected c nor a soft break, so the mapping stops and reports 2, the
    // last position where both texts agree.
    EXPECT_FALSE(EditorRealPos("abXd", "abcd", 4, reached)) << "texts out of step";
    EXPECT_EQ(reached, 2);
}

TEST(EditorWrap, InsertedTextLosesItsCarriageReturns)
{
    // A lone CR is dropped too and does not become a line break, so b and c end up side by side.
    EXPECT_EQ(EditorNormaliseInsert("a\r\nb\rc\td"), "a\nbc\td");
}

TEST(EditText, MoveTargets)
{
    // The lines start at 0, 10 and 18 and the text ends at 22. From 8, column 8, the line below
    // has 7 characters, so the move stops at its end, 17.
    const std::string text = "one two.x\n  three\nfour";
    struct Case {
        int pos;
        SelectionKind kind;
        int target;
    } cases[] = {
        {5, SelectPrevWord, 4},  {4, SelectPrevWord, 0},  {12, SelectPrevWord, 4},
        {0, SelectNextWord, 4},  {4, SelectNextWord, 12}, {20, SelectNextWord, 22},
        {0, SelectPrevChar, 0},  {22, SelectNextChar, 22},
        {6, SelectNextLine, 16}, {16, SelectPrevLine, 6}, {8, SelectNextLine, 17},   // clipped to a shorter line
        {2, SelectPrevLine, 2},  {20, SelectNextLine, 20},
        {2, SelectNextPage, 20}, {21, SelectPrevPage, 3},
        {13, SelectLineStart, 10}, {13, SelectLineEnd, 17}, {13, SelectTextStart, 0}, {13, SelectTextEnd, 22},
    };
    // The last argument is the page size in lines: two lines down from 2 is column 2 of the third
    // line, 20.
    for (const Case& c : cases)
        EXPECT_EQ(EditMoveTarget(text, c.pos, c.kind, 2), c.target) << "from " << c.pos << " kind " << c.kind;
}

TEST(EditText, FindForwardBackwardCaseAndWholeWord)
{
    // The words start at 0, 4, 8 and 13. A forward search may match at its start position, while a
    // backward one from 16 finds the word that ends there.
    const std::string text = "Key key keys KEY";
    EXPECT_EQ(EditFind(text, "key", 0, true, false, false), 0);
    EXPECT_EQ(EditFind(text, "key", 0, true, true, false), 4);
    EXPECT_EQ(EditFind(text, "key", 5, true, false, true), 13) << "keys is no whole word";
    EXPECT_EQ(EditFind(text, "key", 16, false, false, false), 13);
    EXPECT_EQ(EditFind(text, "key", 12, false, true, false), 8);
    EXPECT_EQ(EditFind(text, "KEY", 0, true, true, false), 13);
    EXPECT_EQ(EditFind(text, "lock", 0, true, false, false), -1);
    EXPECT_EQ(EditFind("\xC9t\xE9", "\xE9T\xC9", 0, true, false, false), 0) << "accented letters, any case";
}
