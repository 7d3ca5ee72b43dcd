// The tags each command dialog writes per action, and what each action enables or shows. A double
// quote typed into a text goes into the tag as it stands: the tag language has no escape for it.
#include "dialogs/commands/DateTimeRules.h"
#include "dialogs/commands/FileActionRules.h"
#include "dialogs/commands/FolderActionRules.h"
#include "dialogs/commands/FtpTransferRules.h"
#include "dialogs/commands/SystemActionRules.h"
#include "dialogs/commands/WaitForRules.h"
#include "dialogs/commands/WindowActionRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a CString into std::string, so EXPECT_EQ compares the characters and prints readable text
// when a case fails.
std::string S(const CString& text)
{
    return text.GetString();
}

} // namespace

TEST(FileActionRules, EachActionWritesItsTagAndUsesItsControls)
{
    struct Case {
        int action;
        const char* tag;
        bool destination, show, subfolders;
        const char* label;
    };
    const char* const hint = "Wildcard characters (*?) can be used";
    // Positions 0 to 4 are the known actions. The rows for 5 and -1 lie just outside on either
    // side and must give an empty tag and the plain "File" label with no extra control enabled.
    const Case cases[] = {
        {0, "<filecreate>(\"C:\\a \"b\".txt\",0)", false, false, false, "File"},
        {1, "<fileopen>(\"C:\\a \"b\".txt\", 2)", false, true, false, "File"},
        {2, "<filecopy>(\"C:\\a \"b\".txt\", \"D:\\out\", 1, 0)", true, false, true, "File(s) to copy. "},
        {3, "<filemove>(\"C:\\a \"b\".txt\", \"D:\\out\", 1, 0)", true, false, true, "File(s) to move. "},
        {4, "<filedel>(\"C:\\a \"b\".txt\", 1, 0)", false, false, true, "File(s) to delete. "},
        {5, "", false, false, false, "File"},
        {-1, "", false, false, false, "File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The same values go in for each action, and the action picks what it needs. Open writes
        // the show value 2 and ignores the destination; copy writes the destination and the
        // subfolders value 1 and ignores the 2.
        EXPECT_EQ(c.tag, S(FormatFileAction(c.action, "C:\\a \"b\".txt", "D:\\out", 2, 1)));
        FileActionControls controls = FileActionControlsFor(c.action);
        EXPECT_EQ(c.destination, controls.destination);
        EXPECT_EQ(c.show, controls.show);
        EXPECT_EQ(c.subfolders, controls.subfolders);
        std::string label = controls.fileLabel;
        // "File" is a complete label, while the other rows hold only its beginning and get the
        // shared wildcard hint added before the comparison.
        if (std::string(c.label) == "File")
            EXPECT_EQ("File", label);
        else
            EXPECT_EQ(std::string(c.label) + hint, label);
    }
}

TEST(FolderActionRules, EachActionWritesItsTagAndUsesItsControls)
{
    struct Case {
        int action;
        const char* tag;
        bool destination, show;
    };
    // The show value passed in is 1, and it reaches only the open tag. The 0 that ends the create
    // and delete tags is therefore not the show value.
    const Case cases[] = {
        {0, "<fldcreate>(\"C:\\x\",0)", false, false},
        {1, "<fldopen>(\"C:\\x\", 1)", false, true},
        {2, "<fldcopy>(\"C:\\x\", \"D:\\y\", 0, 0)", true, false},
        {3, "<fldmove>(\"C:\\x\", \"D:\\y\", 0, 0)", true, false},
        {4, "<flddel>(\"C:\\x\",0)", false, false},
        {5, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(c.tag, S(FormatFolderAction(c.action, "C:\\x", "D:\\y", 1)));
        EXPECT_EQ(c.destination, FolderActionControlsFor(c.action).destination);
        EXPECT_EQ(c.show, FolderActionControlsFor(c.action).show);
    }
}

TEST(FtpTransferRules, ActionsWithoutALocalFileWriteAnEmptyFirstArgument)
{
    struct Case {
        int action;
        const char* tag;
        bool known, localFile;
        const char* label;
    };
    // "L" is passed as local file in each row. Delete, create folder and delete folder replace it
    // with empty quotes, which keeps the remote path as the second argument. Rename does use it,
    // under a label for the old remote name.
    const Case cases[] = {
        {0, "<ftp_getfile>(\"L\", \"R\", \"U\", \"P\")", true, true, "Local file"},
        {1, "<ftp_putfile>(\"L\", \"R\", \"U\", \"P\")", true, true, "Local file"},
        {2, "<ftp_delfile>(\"\", \"R\", \"U\", \"P\")", true, false, "Local file"},
        {3, "<ftp_renamefile>(\"L\", \"R\", \"U\", \"P\")", true, true, "Remote file (old)"},
        {4, "<ftp_createdir>(\"\", \"R\", \"U\", \"P\")", true, false, "Local file"},
        {5, "<ftp_deldir>(\"\", \"R\", \"U\", \"P\")", true, false, "Local file"},
        {-1, "", false, false, ""},
        {6, "", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(c.tag, S(FormatFtpTransfer(c.action, "L", "R", "U", "P")));
        FtpActionControls controls = FtpActionControlsFor(c.action);
        EXPECT_EQ(c.known, controls.known);
        EXPECT_EQ(c.localFile, controls.localFile);
        EXPECT_STREQ(c.label, controls.localLabel);
    }
}

TEST(WindowActionRules, EachActionWritesItsTagAndUsesItsFields)
{
    struct Case {
        int action;
        const char* tag;
        WindowActionControls use;   // title, match, x, y, width, height, state
    };
    // The flags are filled by position, and an empty pair of braces leaves them false. Actions 4
    // to 9 work without a title or numbers, so their tags have no brackets and their fields stay
    // off.
    const Case cases[] = {
        {0, "<winmove>(\"Note\", 1, 10, 20)", {true, true, true, true, false, false, false}},
        {1, "<winresize>(\"Note\", 1, 300, 400)", {true, true, false, false, true, true, false}},
        {2, "<winstate>(\"Note\", \"MAXI\")", {true, false, false, false, false, false, true}},
        {3, "<winclose>(\"Note\", 1)", {true, true, false, false, false, false, false}},
        {4, "<winminall>", {}},
        {5, "<winuminall>", {}},
        {6, "<winmin>", {}},
        {7, "<winminactive>", {}},
        {8, "<winmax>", {}},
        {9, "<winrestore>", {}},
        {10, "", {}},
        {-1, "", {}},
    };
    // The state "MAXI" must come out letter for letter, since the formatter does not replace it
    // with a known state word.
    WindowActionValues values{"Note", 1, 10, 20, 300, 400, "MAXI"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(c.tag, S(FormatWindowAction(c.action, values)));
        WindowActionControls use = WindowActionControlsFor(c.action);
        EXPECT_EQ(c.use.title, use.title);
        EXPECT_EQ(c.use.matchMode, use.matchMode);
        EXPECT_EQ(c.use.x, use.x);
        EXPECT_EQ(c.use.y, use.y);
        EXPECT_EQ(c.use.width, use.width);
        EXPECT_EQ(c.use.height, use.height);
        EXPECT_EQ(c.use.state, use.state);
    }
}

TEST(SystemActionRules, EachActionWritesItsTagAndShowsItsControls)
{
    struct Case {
        int action;
        const char* tag;
        bool shutDown, numbers, controlPanel;
        const char* firstLabel;
    };
    // Set time and set date share the three number fields and differ in tag name and labels. Both
    // tags end in a space, and the two rows outside 0 to 9 give an empty tag.
    const Case cases[] = {
        {0, "<findfilesdlg>", false, false, false, ""},
        {1, "<findcompdlg>", false, false, false, ""},
        {2, "<rundlg>", false, false, false, ""},
        {3, "<contextmenu>", false, false, false, ""},
        {4, "<recbinempty>", false, false, false, ""},
        {5, "<startscreensaver>", false, false, false, ""},
        {6, "<shutdown>(\"REBOOT\", 1)", true, false, false, ""},
        {7, "<setsystime>(13, 45, 7) ", false, true, false, "Hour"},
        {8, "<setsysdate>(13, 45, 7) ", false, true, false, "Year"},
        {9, "<ctrlpanel>(\"date/time\")", false, false, true, ""},
        {10, "", false, false, false, ""},
        {-1, "", false, false, false, ""},
    };
    SystemActionValues values;
    values.shutDownOption = "REBOOT";
    values.force = 1;
    // One set of numbers serves both tags. As a date 13, 45, 7 makes no sense, yet it is written
    // unchanged, so the formatter does not check ranges.
    values.numbers[0] = 13;
    values.numbers[1] = 45;
    values.numbers[2] = 7;
    values.appletWord = "date/time";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(c.tag, S(FormatSystemAction(c.action, values)));
        SystemActionLayout layout = SystemActionLayoutFor(c.action);
        EXPECT_EQ(c.shutDown, layout.shutDown);
        EXPECT_EQ(c.numbers, layout.numbers);
        EXPECT_EQ(c.controlPanel, layout.controlPanel);
        // The first label is compared only where the number fields are shown; the empty texts in
        // the other rows just fill the column.
        if (c.numbers)
            EXPECT_STREQ(c.firstLabel, layout.numberLabels[0]);
        EXPECT_STREQ("Shut down option", layout.optionLabel) << "shown with Shut Down, so never blank";
    }
    // The loop looks at the first label only, so the last of the three is checked here for both
    // actions, this time through the named action constants.
    EXPECT_STREQ("Second", SystemActionLayoutFor(SystemSetTime).numberLabels[2]);
    EXPECT_STREQ("Day", SystemActionLayoutFor(SystemSetDate).numberLabels[2]);

    // Done after the loop, because the control panel row there still needs the applet word.
    values.appletWord.Empty();
    EXPECT_EQ("", S(FormatSystemAction(SystemControlPanel, values))) << "no applet chosen: nothing to insert";
}

TEST(WaitForRules, ReadsTheTagsWordsBackIntoListPositions)
{
    EXPECT_EQ(0, WaitForObjectIndex("WIN"));
    EXPECT_EQ(3, WaitForObjectIndex("MOUSE"));
    EXPECT_EQ(-1, WaitForObjectIndex("win")) << "the words compare exactly";
    EXPECT_EQ(-1, WaitForObjectIndex(""));

    EXPECT_EQ(3, WaitForEventIndex(WaitForWindow, "NOACT"));
    EXPECT_EQ(1, WaitForEventIndex(WaitForClipboard, "SET"));
    // Event words are looked up within the chosen object's own list, so a word valid for windows
    // is not found for the clipboard.
    EXPECT_EQ(-1, WaitForEventIndex(WaitForClipboard, "OPEN")) << "a window event is no clipboard event";
    // For a key or the mouse the word is not compared: whatever the tag holds gives position 0.
    EXPECT_EQ(0, WaitForEventIndex(WaitForKey, "anything"));
    EXPECT_EQ(0, WaitForEventIndex(WaitForMouse, ""));
    EXPECT_EQ(-1, WaitForEventIndex(-1, "OPEN"));

    EXPECT_EQ(0, WaitForMouseButtonIndex("<mlbu>"));
    EXPECT_EQ(1, WaitForMouseButtonIndex("<mmbu>"));
    EXPECT_EQ(2, WaitForMouseButtonIndex("<mrbu>"));
    // An empty button word gives position 2, the same as the right button, where the object and
    // event lookups answer -1 for a word they do not find.
    EXPECT_EQ(2, WaitForMouseButtonIndex(""));
}

TEST(WaitForRules, WritesTheWordsOfTheChosenObjectAndEvent)
{
    struct Case {
        WaitForValues values;
        const char* tag;
    };
    // The fields are object, event position, parameter, timeout and exact match, so the first
    // row's 30 and 1 end its tag. Without an object both words stay empty, even with event 2
    // given; with an object but event -1 only the event word is empty. The parameter is written in
    // both cases.
    const Case cases[] = {
        {{WaitForWindow, 3, "Untitled - Notepad", 30, 1}, "<waitfor>(\"WIN\",\"NOACT\",\"Untitled - Notepad\", 30, 1)"},
        {{WaitForClipboard, 0, "", 0, 0}, "<waitfor>(\"CLIP\",\"EMPTY\",\"\", 0, 0)"},
        {{WaitForKey, 0, "<enter>", 5, 0}, "<waitfor>(\"KEY\",\"Press\",\"<enter>\", 5, 0)"},
        {{WaitForMouse, 0, "Mouse middle button", 0, 0}, "<waitfor>(\"MOUSE\",\"Click\",\"<mmbu>\", 0, 0)"},
        {{WaitForMouse, 0, "Mouse right button", 0, 0}, "<waitfor>(\"MOUSE\",\"Click\",\"<mrbu>\", 0, 0)"},
        // Only the mouse turns a button's name into its word.
        {{WaitForKey, 0, "Mouse left button", 0, 0}, "<waitfor>(\"KEY\",\"Press\",\"Mouse left button\", 0, 0)"},
        {{-1, 2, "x", 0, 0}, "<waitfor>(\"\",\"\",\"x\", 0, 0)"},
        {{WaitForWindow, -1, "x", 0, 0}, "<waitfor>(\"WIN\",\"\",\"x\", 0, 0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.tag, S(FormatWaitFor(c.values)));
}

TEST(DateTimeRules, ADayMonthOrYearTagOpensOnItsFormatAndShift)
{
    struct Case {
        const char* preset;
        bool applies;
        int format, shift;
    };
    // The letter after "td:" picks the format position: d gives 2, m gives 3 and y gives 14. A
    // shift that is absent, cut off or not a number reads as 0 and the preset still applies. The
    // prefix is case-sensitive, so "<TD:y>" is not taken.
    const Case cases[] = {
        {"<td:y>(5)", true, 14, 5},
        {"<td:d>(-12)", true, 2, -12},
        {"<td:m>(0)", true, 3, 0},
        {"<td:m>", true, 3, 0},
        {"<td:m>(", true, 3, 0},
        {"<td:d>(x)", true, 2, 0},
        {"<date>(0,\"/\",1,1,3)", false, 0, 0},
        {"<TD:y>(5)", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        DatePreset preset = ReadDatePreset(c.preset);
        EXPECT_EQ(c.applies, preset.applies);
        // A preset that does not apply leaves format and shift unchecked, so the zeros in those
        // rows promise nothing about the returned values.
        if (c.applies) {
            EXPECT_EQ(c.format, preset.format);
            EXPECT_EQ(c.shift, preset.dayShift);
        }
    }
}

TEST(DateTimeRules, TheFormatChoosesTheTag)
{
    // Formats 0 and 11 give the general tag with format number, separator, two flags and shift.
    // Formats 2, 3 and 14 give the short day, month and year tags, which keep only the shift and
    // drop the separator and flags.
    EXPECT_EQ("<date>(0,\"/\",1,1,0)", S(FormatDate(0, "/", 1, 1, 0)));
    EXPECT_EQ("<date>(11,\"-\",0,1,-2)", S(FormatDate(11, "-", 0, 1, -2)));
    EXPECT_EQ("<td:d>(-1)", S(FormatDate(2, "/", 1, 1, -1)));
    EXPECT_EQ("<td:m>(3)", S(FormatDate(3, "/", 1, 1, 3)));
    EXPECT_EQ("<td:y>(0)", S(FormatDate(14, "/", 1, 1, 0)));
    // Ties position 14 to its name in the list. If the list were reordered, the year tag would be
    // written for a different entry than the one shown.
    EXPECT_STREQ("YYYY", kDateFormatNames[14]);

    // The six values are given in the order the tag writes them, with the shift first.
    EXPECT_EQ("<time>(-90, 1, 0, 1, 1, 1)", S(FormatTime({-90, 1, 0, 1, 1, 1})));
}
