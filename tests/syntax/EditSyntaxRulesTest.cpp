// Edit syntax without windows: which command encloses the caret, and what a command's arguments
// read back as.
#include "dialogs/syntax/EditSyntaxRules.h"
#include "dialogs/syntax/MacroTextEdit.h"
#include "model/TagTokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EditSyntaxRulesTest, TheCommandAroundTheCaretIsFound)
{
    struct Case {
        const char* text;
        unsigned caret;
        const char* command;   // null: none
        int start;
    };
    const Case cases[] = {
        {"<wx>(500)", 0, "<wx>(500)", 0},            // just before "<"
        {"<wx>(500)", 8, "<wx>(500)", 0},            // just before ")"
        {"<wx>(500)", 9, nullptr, 0},                // after ")"
        {"Hi <wx>(500)", 2, nullptr, 0},             // before the command
        {"<wx>(5) and <wx>(700)", 15, "<wx>(700)", 12},
        // A ")" inside a quoted argument does not end the command.
        {"<waitfor>(\"WIN\",\"OPEN\",\"Note (1)\", 500, 1) x", 30, "<waitfor>(\"WIN\",\"OPEN\",\"Note (1)\", 500, 1)", 0},
        {"<wx>(500", 2, nullptr, 0},                 // never closed
        // An earlier row of the table wins; a tag without arguments reaches to the next ")".
        {"<enter><wx>(5)", 9, "<wx>(5)", 7},
        {"<enter><wx>(5)", 0, "<enter><wx>(5)", 0},
        {"<enter>", 0, nullptr, 0},
        // Exact case: "<WX>" is no row of the table.
        {"<WX>(5)", 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        CMacroTextEdit::CommandAtCaret found = CMacroTextEdit::FindCommandAtCaret(c.caret, c.text);
        EXPECT_EQ(found.found, c.command != nullptr) << c.text << " @" << c.caret;
        if (!c.command || !found.found)
            continue;
        EXPECT_STREQ(found.command, c.command) << c.text;
        EXPECT_EQ(found.start, c.start) << c.text;
        EXPECT_EQ(found.end, c.start + static_cast<int>(std::string(c.command).size())) << c.text;
    }
}

TEST(EditSyntaxRulesTest, OnlyTheFirstPartOfAVeryLongTextIsSearched)
{
    std::string text(static_cast<size_t>(CMacroTextEdit::kMaxText) - 4, 'a');
    text += "<wx>(500)";
    EXPECT_FALSE(CMacroTextEdit::FindCommandAtCaret(static_cast<unsigned>(text.size()) - 3, text.c_str()).found);
}

TEST(EditSyntaxRulesTest, ArgumentsAreReadByTheTagsSignature)
{
    EditedCommand move = ReadEditedCommand("<winmove>(\"Note\", 1, 10, -20)");
    EXPECT_EQ(move.name, "winmove");
    EXPECT_EQ(move.texts[0], "Note");
    EXPECT_EQ(move.numbers[0], 1);
    EXPECT_EQ(move.numbers[1], 10);
    EXPECT_EQ(move.numbers[2], -20);

    // Numbers and texts each in their own order, whatever their mix; lines may break between.
    EditedCommand message = ReadEditedCommand("<msg>(5,\r\n 6, \"Hello (you)\",\"Title\", 0)");
    EXPECT_EQ(message.numbers[0], 5);
    EXPECT_EQ(message.numbers[1], 6);
    EXPECT_EQ(message.numbers[2], 0);
    EXPECT_EQ(message.texts[0], "Hello (you)");
    EXPECT_EQ(message.texts[1], "Title");

    EXPECT_EQ(ReadEditedCommand("<ct:A.M.P.M.>(0)").name, "ct:A.M.P.M.");
    // The pause window's place when the command gives one, else 0 and 0.
    EditedCommand pause = ReadEditedCommand("<pause>(-1, 300)");
    EXPECT_EQ(pause.numbers[0], -1);
    EXPECT_EQ(pause.numbers[1], 300);
    EXPECT_EQ(ReadEditedCommand("<pause>").numbers[0], 0);
}

TEST(EditSyntaxRulesTest, MalformedCommandsThrowTheirCode)
{
    struct Case {
        const char* command;
        int code;
    };
    const Case cases[] = {
        {"<winmove>(\"Note\" 1, 10, 20)", TagErrorSyntax},          // a comma missing
        {"<wx>500)", TagErrorSyntax},                                // no "("
        {"<wx>(500 600)", TagErrorSyntax},                           // no ")" after the last one
        {"<wx>(\"500\")", TagErrorNumberExpected},
        {"<run>(name)", TagErrorStringExpected},
        {"<pause>(1 2)", TagErrorSyntax},
        {"<qlist>(1, 5, 0, 0, 0, 0, 0, \"T\")", TagErrorSyntax},    // the help text missing
        {"<wx", kEditSyntaxNoTagEnd},
    };
    for (const Case& c : cases) {
        int code = 0;
        try {
            ReadEditedCommand(c.command);
        } catch (int thrown) {
            code = thrown;
        }
        EXPECT_EQ(code, c.code) << c.command;
    }
    // A text longer than its 1023 characters.
    std::string longRun = "<run>(\"" + std::string(1024, 'x') + "\")";
    int code = 0;
    try {
        ReadEditedCommand(longRun.c_str());
    } catch (int thrown) {
        code = thrown;
    }
    EXPECT_EQ(code, TagErrorStringTooLong);
    EXPECT_NO_THROW(ReadEditedCommand(("<run>(\"" + std::string(1023, 'x') + "\")").c_str()));
}

TEST(EditSyntaxRulesTest, AQuickListReadsItsOwnLayout)
{
    QuickListPreset list = ReadEditedCommand("<qlist>(1, 15, 40, 50, 0, 1, 0, \"Pick\", \"Choose one\", "
                                             "\"sig1\", \"Signature\", \"adr\", \"Address\", \"ph\", \"Phone\")")
                               .quickList;
    EXPECT_EQ(list.numberingIndex, 0);
    EXPECT_EQ(list.rowsIndex, 2);
    EXPECT_EQ(list.x, 40);
    EXPECT_EQ(list.y, 50);
    EXPECT_EQ(list.useMousePosition, 0);
    EXPECT_EQ(list.alwaysOnTop, 1);
    EXPECT_EQ(list.remainOpen, 0);
    EXPECT_STREQ(list.title, "Pick");
    EXPECT_STREQ(list.help, "Choose one");
    ASSERT_EQ(list.shortcuts.size(), 3u);
    ASSERT_EQ(list.names.size(), 3u);
    EXPECT_STREQ(list.shortcuts[2], "ph");
    EXPECT_STREQ(list.names[1], "Address");

    // Centred, all rows, no entries.
    QuickListPreset centred = ReadEditedCommand("<qlist>(3, 30, 0, 0, 2, 0, 1, \"\", \"\")").quickList;
    EXPECT_EQ(centred.useMousePosition, 2);
    EXPECT_EQ(centred.rowsIndex, 5);
    EXPECT_EQ(centred.numberingIndex, 2);
    EXPECT_TRUE(centred.shortcuts.empty());
}

} // namespace
