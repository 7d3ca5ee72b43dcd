// The folder sheet's rules as tables: what the Applications page stores for each mode, what the
// General page starts with, and how the opener tells a changed folder from an untouched one.
#include "dialogs/folders/FolderPropertiesRules.h"
#include "model/Folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies the list into strings that can be compared as a whole, so order, number and empty entries
// all count.
std::vector<std::string> Titles(const CFolder& folder)
{
    std::vector<std::string> titles;
    for (const CString& title : folder.m_appTitles)
        titles.emplace_back(static_cast<const char*>(title));
    return titles;
}

// A mode that uses titles stores five entries, with empty edits stored as empty strings, so a
// title keeps its place. All applications ignores what was typed and leaves the folder's former
// titles as they were.
TEST(FolderApplications, ModeAndTitlesStoredOnOk)
{
    struct Case {
        const char* name;
        int mode;
        std::vector<const char*> typed;   // into the edits from the top; the rest stay empty
        WORD storedMode;
        std::vector<std::string> storedTitles;   // the folder held "Old A", "Old B"
    } cases[] = {
        {"listed with two titles", ListedApplicationsOnly, {"Notepad", "Mail"}, ListedApplicationsOnly,
         {"Notepad", "Mail", "", "", ""}},
        {"not listed, five titles", NotListedApplications, {"a", "b", "c", "d", "e"}, NotListedApplications,
         {"a", "b", "c", "d", "e"}},
        {"listed, nothing typed", ListedApplicationsOnly, {}, ListedApplicationsOnly, {"", "", "", "", ""}},
        {"back to all applications", AllApplications, {"ignored"}, AllApplications, {"Old A", "Old B"}},
    };
    for (const Case& c : cases) {
        CFolder folder;
        // The folder starts with a mode and titles of its own, so that replacing them and keeping
        // them can be told apart.
        folder.m_appMode = NotListedApplications;
        folder.m_appTitles.AddTail(CString("Old A"));
        folder.m_appTitles.AddTail(CString("Old B"));
        FolderApplicationValues values;
        values.mode = c.mode;
        // Edits beyond the typed ones are left at their initial empty text.
        for (size_t i = 0; i < c.typed.size(); ++i)
            values.titles[i] = c.typed[i];
        ApplyApplicationValues(folder, values);
        EXPECT_EQ(folder.m_appMode, c.storedMode) << c.name;
        EXPECT_EQ(Titles(folder), c.storedTitles) << c.name;
    }
}

// The folder holds six titles, one more than the page has edits for, and the sixth is left out.
// With fewer titles than edits, the remaining edits are empty.
TEST(FolderApplications, PageShowsTheFirstFiveTitlesInListOrder)
{
    CFolder folder;
    folder.m_appMode = NotListedApplications;
    for (const char* title : {"1", "2", "3", "4", "5", "6"})
        folder.m_appTitles.AddTail(CString(title));
    FolderApplicationValues shown = ApplicationValuesOf(folder);
    EXPECT_EQ(shown.mode, NotListedApplications);
    for (int i = 0; i < kFolderTitleCount; ++i)
        EXPECT_STREQ(shown.titles[i], std::to_string(i + 1).c_str());

    CFolder fewer;
    fewer.m_appTitles.AddTail(CString("only"));
    shown = ApplicationValuesOf(fewer);
    EXPECT_STREQ(shown.titles[0], "only");
    EXPECT_STREQ(shown.titles[1], "");
    EXPECT_STREQ(shown.titles[4], "");
}

TEST(FolderApplications, TitleEditsTakeInputOnlyForAModeThatUsesThem)
{
    // The value -1 is none of the three modes and counts as one that uses no titles.
    EXPECT_FALSE(TitleEditsEnabled(-1));
    EXPECT_FALSE(TitleEditsEnabled(AllApplications));
    EXPECT_TRUE(TitleEditsEnabled(ListedApplicationsOnly));
    EXPECT_TRUE(TitleEditsEnabled(NotListedApplications));
}

TEST(FolderGeneral, SubfoldersBoxStartsCheckedAndLabelIsKeptAsTyped)
{
    CFolder folder;
    folder.m_label = "Mail";
    folder.m_description = "Replies";
    FolderGeneralValues shown = GeneralValuesOf(folder);
    // Nothing was set on the folder for this value: the box starts checked whatever the folder
    // holds.
    EXPECT_EQ(shown.toSubfolders, 1);
    EXPECT_STREQ(shown.label, "Mail");
    EXPECT_STREQ(shown.description, "Replies");

    // A label of blanks is neither trimmed nor refused, and the empty label further down is stored
    // as well.
    ApplyGeneralValues(folder, {"  ", "", 0});
    EXPECT_STREQ(folder.m_label, "  ");
    EXPECT_STREQ(folder.m_description, "");
    ApplyGeneralValues(folder, {"", "x", 1});
    EXPECT_STREQ(folder.m_label, "");
}

// A stored password does not lock the folder by itself: the prompt is needed when the password is
// enabled and the folder is not yet unlocked.
TEST(FolderPassword, PromptOnlyForALockedFolderAndAnExactAnswer)
{
    CFolder folder;
    folder.m_password = "Secret";
    EXPECT_FALSE(FolderNeedsPassword(folder));   // not enabled
    folder.m_passwordEnabled = 1;
    EXPECT_TRUE(FolderNeedsPassword(folder));
    folder.m_unlocked = 1;
    EXPECT_FALSE(FolderNeedsPassword(folder));

    // Upper and lower case and a trailing blank make a difference, and an empty answer is wrong.
    // Cancelling decides before the text is looked at, so even the right password does not open
    // the folder then.
    struct Case {
        bool confirmed;
        const char* typed;
        PasswordGate gate;
    } cases[] = {
        {true, "Secret", PasswordGate::Open},
        {true, "secret", PasswordGate::WrongPassword},
        {true, "Secret ", PasswordGate::WrongPassword},
        {true, "", PasswordGate::WrongPassword},
        {false, "Secret", PasswordGate::Cancelled},
    };
    // The folder is marked as unlocked by now, so the result depends on the answer alone and not
    // on that mark.
    for (const Case& c : cases)
        EXPECT_EQ(CheckFolderPassword(folder, c.confirmed, c.typed), c.gate) << c.typed;
}

// The opener compares a snapshot taken before the sheet with one taken after it. A property
// missing from the snapshot would let an edit pass for no change, so each case alters one property
// alone.
TEST(FolderSnapshot, EveryPropertyTheSheetWritesCountsAsAChange)
{
    CFolder base;
    base.m_appTitles.AddTail(CString("Notepad"));
    std::strcpy(base.m_macroFont.lfFaceName, "Courier New");
    struct Case {
        const char* name;
        void (*change)(CFolder&);
    } cases[] = {
        {"label", [](CFolder& f) { f.m_label = "Other"; }},
        {"description", [](CFolder& f) { f.m_description = "Other"; }},
        {"password", [](CFolder& f) { f.m_password = "pw"; }},
        {"password flag", [](CFolder& f) { f.m_passwordEnabled = 1; }},
        {"mode", [](CFolder& f) { f.m_appMode = ListedApplicationsOnly; }},
        {"titles", [](CFolder& f) { f.m_appTitles.AddTail(CString("")); }},
        {"text shortcut font", [](CFolder& f) { f.m_textShortcutFont.lfHeight = -20; }},
        {"description font", [](CFolder& f) { f.m_descriptionFont.lfWeight = FW_BOLD; }},
        {"macro font", [](CFolder& f) { std::strcpy(f.m_macroFont.lfFaceName, "Arial"); }},
    };
    FolderPropertiesSnapshot before = SnapshotOf(base);
    EXPECT_TRUE(SameProperties(before, SnapshotOf(base)));
    // A fresh folder is brought to the same values as the base by copying the list and the three
    // fonts; the other properties are equal by default.
    for (const Case& c : cases) {
        CFolder changed;
        changed.m_appTitles.AddTail(base.m_appTitles);
        changed.m_textShortcutFont = base.m_textShortcutFont;
        changed.m_descriptionFont = base.m_descriptionFont;
        changed.m_macroFont = base.m_macroFont;
        // The two must match before the change, otherwise the difference found below could come
        // from the setup. The titles case adds an empty title, which counts because the list grows
        // from one entry to two.
        EXPECT_TRUE(SameProperties(before, SnapshotOf(changed))) << c.name;
        c.change(changed);
        EXPECT_FALSE(SameProperties(before, SnapshotOf(changed))) << c.name;
    }
}

} // namespace
