// The recording options dialog and the one-time warning through their real windows: the enabling
// rules, the title history, the two settings sections and the warning's box.

#include "tests/support/CommandDialogScript.h"
#include "tests/support/DialogDriving.h"

#include "dialogs/recording/AppNotLoadedDlg.h"
#include "dialogs/recording/RecordMacroDlg.h"
#include "dialogs/recording/RecordWarningDlg.h"
#include "dialogs/recording/RecordingDlg.h"
#include "engine/RecorderRules.h"
#include "fw/CProfile.h"
#include "fw/DialogTestHook.h"
#include "model/Settings.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// SetUp gives the profile a registry key that begins with this same name. Change both together, or
// the deletions in SetUp and TearDown miss what the tests stored.
constexpr char kTestKey[] = "Software\\OrbKeysRecordingDialogTests";

// DoModal is passed as a callable because it blocks until the dialog closes, so the scenario has
// to run from inside it. A scenario must therefore end by closing its dialog with IDOK or
// IDCANCEL, and that result is what the tests compare.
INT_PTR Drive(CDialog& dialog, const std::function<void(CDialog&)>& scenario)
{
    return RunFirstDialog([&] { return dialog.DoModal(); }, scenario);
}

using dialog_script::Click;
using dialog_script::Enabled;

class RecordingDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names in force are read before SetRegistryKey and SetProfileName replace them;
        // TearDown needs them to put the shared profile back for later tests.
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
        AppProfile().SetRegistryKey("OrbKeysRecordingDialogTests\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        // Tests that keep this state expect their choices under RecordMacroDlgGen. The options
        // sheet test stores StateDialog instead and finds them under RecordMacroDlg.
        StoreAppState(StateBusy);
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        g_sharedOptions = 0;
        StoreAppState(StateActive);
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

    // The fallback text tells a value that was not written from one stored as an empty string.
    static std::string Saved(const char* section, const char* value)
    {
        return AppProfile().GetProfileString(section, value, "<none>").GetString();
    }

    // -99 lies outside the numbers the tests expect, such as 1, 3 or 7, so it shows that the value
    // is absent.
    static int SavedNumber(const char* section, const char* value)
    {
        return static_cast<int>(AppProfile().GetProfileInt(section, value, -99));
    }

    CString m_savedKey;
    CString m_savedName;
};

TEST_F(RecordingDialogs, EnablingRulesFollowTheClicks)
{
    AppProfile().WriteProfileInt("RecordMacroDlgGen", "KM", 2);   // mouse only
    AppProfile().WriteProfileInt("RecordMacroDlgGen", "ActWnd", ActivationCapture);
    AppProfile().WriteProfileInt("RecordMacroDlgGen", "SaveAs", SaveAsExistingItem);
    CRecordMacroDlg dialog;
    INT_PTR result = Drive(dialog, [](CDialog& d) {
        // Keyboard is ticked on opening; capture turns Mouse and the movements off.
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_RECORD_KEYBOARD), 1u);
        EXPECT_FALSE(Enabled(d, IDC_RECORD_MOUSE));
        EXPECT_FALSE(Enabled(d, IDC_RECORD_MOUSE_MOVES));
        EXPECT_TRUE(Enabled(d, IDOK));
        EXPECT_EQ(d.GetDlgItemText(IDOK), "Record &Now");
        // Existing is not offered, so the saved choice falls back on a new item.
        EXPECT_FALSE(Enabled(d, IDC_RECORD_SAVE_EXISTING));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_RECORD_SAVE_NEW), 1u);
        Click(d, IDC_RECORD_KEYBOARD);
        EXPECT_FALSE(Enabled(d, IDOK));   // Mouse is ticked but not enabled
        // Leaving capture enables Mouse again with its tick kept, and that alone is enough for the
        // button although Keyboard is off.
        Click(d, IDC_RECORD_ACT_NONE);
        EXPECT_TRUE(Enabled(d, IDC_RECORD_MOUSE));
        EXPECT_TRUE(Enabled(d, IDC_RECORD_MOUSE_MOVES));
        EXPECT_TRUE(Enabled(d, IDOK));
        EXPECT_FALSE(Enabled(d, IDC_RECORD_DEFAULT_TITLE));
        EXPECT_FALSE(Enabled(d, IDC_RECORD_TITLE_COMBO));
        // Unticking Mouse removes the last source and disables the movements with it, as they
        // depend on the mouse.
        Click(d, IDC_RECORD_MOUSE);
        EXPECT_FALSE(Enabled(d, IDC_RECORD_MOUSE_MOVES));
        EXPECT_FALSE(Enabled(d, IDOK));
        Click(d, IDC_RECORD_ACT_DEFAULT);
        EXPECT_TRUE(Enabled(d, IDC_RECORD_DEFAULT_TITLE));
        Click(d, IDC_RECORD_ACT_SELECT);
        EXPECT_FALSE(Enabled(d, IDC_RECORD_DEFAULT_TITLE));
        EXPECT_TRUE(Enabled(d, IDC_RECORD_TITLE_COMBO));
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Cancel writes no history: even the one empty entry that OK would store is absent.
    EXPECT_EQ(Saved("RecordMacroDlgGen", "SelectWinTitle"), "<none>");
}

TEST_F(RecordingDialogs, RecordNowPutsTheTypedTitleOnTopOfTheSavedHistory)
{
    // Builds t1|t2| and so on up to t12|, a full history. A bar follows each title, the last one
    // too.
    CString twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += CString("t") + std::to_string(i).c_str() + "|";
    AppProfile().WriteProfileString("RecordMacroDlgGen", "SelectWinTitle", twelve);
    CRecordMacroDlg dialog;
    dialog.m_allowExisting = 1;
    INT_PTR result = Drive(dialog, [](CDialog& d) {
        HWND combo = d.GetDlgItemHandle(IDC_RECORD_TITLE_COMBO);
        EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 12);
        Click(d, IDC_RECORD_ACT_SELECT);
        Click(d, IDC_RECORD_MOUSE);
        Click(d, IDC_RECORD_MOUSE_MOVES);
        Click(d, IDC_RECORD_SAVE_EXISTING);
        SetWindowTextA(combo, "  Fresh Title ");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_activation, ActivationSelectTitle);
    // The object keeps the title as typed, blanks included, while the history stores it trimmed.
    // Twelve entries are the limit: Fresh Title goes in front, t1 to t11 move down and t12 falls
    // off.
    EXPECT_EQ(dialog.m_selectedTitle, "  Fresh Title ");
    EXPECT_EQ(Saved("RecordMacroDlgGen", "SelectWinTitle"), "Fresh Title|t1|t2|t3|t4|t5|t6|t7|t8|t9|t10|t11|");
    // KM adds up bits: 1 for the keyboard, 2 for the mouse and 4 for the movements. Keyboard was
    // ticked on opening and the two clicks added the rest, so 1 + 2 + 4 = 7.
    EXPECT_EQ(SavedNumber("RecordMacroDlgGen", "KM"), 7);
    EXPECT_EQ(SavedNumber("RecordMacroDlgGen", "ActWnd"), 3);
    EXPECT_EQ(SavedNumber("RecordMacroDlgGen", "SaveAs"), 2);
    EXPECT_EQ(SavedNumber("RecordMacroDlg", "KM"), -99);
}

TEST_F(RecordingDialogs, TheDefaultHistoryHoldsOneEmptyEntry)
{
    CRecordMacroDlg dialog;
    Drive(dialog, [](CDialog& d) {
        EXPECT_EQ(SendMessageA(d.GetDlgItemHandle(IDC_RECORD_TITLE_COMBO), CB_GETCOUNT, 0, 0), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_RECORD_SAVE_NEW), 1u);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_RECORD_ACT_NONE), 1u);
        Click(d, IDOK);
    });
    // One bar is one entry with no text, the same layout as a|b|c| for three titles.
    EXPECT_EQ(Saved("RecordMacroDlgGen", "SelectWinTitle"), "|");

    // Three titles a, b, c come back as they were.
    AppProfile().WriteProfileString("RecordMacroDlgGen", "SelectWinTitle", "a|b|c|");
    CRecordMacroDlg again;
    Drive(again, [](CDialog& d) { Click(d, IDOK); });
    EXPECT_EQ(Saved("RecordMacroDlgGen", "SelectWinTitle"), "a|b|c|");
}

TEST_F(RecordingDialogs, FromTheOptionsSheetTheDefaultsAreEdited)
{
    StoreAppState(StateDialog);
    AppProfile().WriteProfileString("RecordMacroDlg", "DefWinTitle", "Notepad");
    CRecordMacroDlg dialog;
    dialog.m_recordNowCaption = 0;
    Drive(dialog, [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDOK), "OK");
        EXPECT_EQ(d.GetDlgItemText(IDC_RECORD_DEFAULT_TITLE), "Notepad");
        Click(d, IDC_RECORD_ACT_DEFAULT);
        Click(d, IDOK);
    });
    EXPECT_EQ(SavedNumber("RecordMacroDlg", "ActWnd"), 1);
    EXPECT_EQ(SavedNumber("RecordMacroDlg", "KM"), 1);
    EXPECT_EQ(SavedNumber("RecordMacroDlgGen", "ActWnd"), -99);

    // Nothing is written while the shared settings file is in force.
    g_sharedOptions = 1;
    // The click on None would replace the stored 1 if this dialog saved, so a value still at 1
    // proves that it did not.
    CRecordMacroDlg shared;
    Drive(shared, [](CDialog& d) {
        Click(d, IDC_RECORD_ACT_NONE);
        Click(d, IDOK);
    });
    EXPECT_EQ(SavedNumber("RecordMacroDlg", "ActWnd"), 1);
}

TEST_F(RecordingDialogs, TheNumpadChoiceLivesInTheObjectOnly)
{
    CRecordMacroDlg dialog;
    Drive(dialog, [](CDialog& d) {
        Click(d, IDC_RECORD_NUMPAD);
        Click(d, IDOK);
    });
    EXPECT_EQ(dialog.m_replaceNumpad, 1);
    // Reopening the same object brings the tick back from m_replaceNumpad. A new object starts at
    // 0, even though the first dialog was closed with OK.
    Drive(dialog, [](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_RECORD_NUMPAD), 1u);
        Click(d, IDCANCEL);
    });
    CRecordMacroDlg restarted;
    EXPECT_EQ(restarted.m_replaceNumpad, 0);
}

TEST_F(RecordingDialogs, TheWarningStopsOnceItsBoxIsTicked)
{
    ASSERT_TRUE(CRecordWarningDlg::IsDue());
    CRecordWarningDlg first;
    Drive(first, [](CDialog& d) { Click(d, IDOK); });
    EXPECT_TRUE(CRecordWarningDlg::IsDue());

    CRecordWarningDlg second;
    Drive(second, [](CDialog& d) {
        Click(d, IDC_RECORD_WARNING_DONT_SHOW);
        Click(d, IDOK);
    });
    EXPECT_FALSE(CRecordWarningDlg::IsDue());
    EXPECT_EQ(Saved("Dialog", "war"), "1");
}

TEST_F(RecordingDialogs, TheRetryPromptShowsItsText)
{
    CAppNotLoadedDlg prompt;
    prompt.m_text = CAppNotLoadedDlg::PromptText("Calculator");
    INT_PTR result = Drive(prompt, [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(IDC_APP_NOT_LOADED_TEXT), "There is no Calculator application loaded! Retry?");
        EXPECT_EQ(d.GetDlgItemText(IDOK), "&Retry");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace

// The Recording window sits 7 pixels from the desktop's right and 27 from its bottom edge, and is
// moved into the work area where the taskbar (or a too small screen) would hide its Stop button.
TEST(RecordingWindowPlace, BottomRightInsideTheWorkArea)
{
    const RECT desktop = {0, 0, 1024, 768};
    // With a 200 by 80 window the wanted place is 1024 - 7 - 200 = 817 and 768 - 27 - 80 = 661.
    // Its bottom, 741, fits a work area ending at 748 but not one ending at 700, which gives 700 -
    // 80 = 620. Its right edge, 1017, passes 960, which gives 760. For the 150 by 60 area the same
    // sums would be negative, -50 and -20, and the area's top left corner is used.
    struct Case {
        const char* why;
        RECT workArea;
        int width;
        int height;
        POINT expected;
    } cases[] = {
        {"no taskbar", {0, 0, 1024, 768}, 200, 80, {817, 661}},
        {"a thin taskbar at the bottom leaves the place as it is", {0, 0, 1024, 748}, 200, 80, {817, 661}},
        {"a tall taskbar at the bottom", {0, 0, 1024, 700}, 200, 80, {817, 620}},
        {"a taskbar on the right", {0, 0, 960, 768}, 200, 80, {760, 661}},
        {"a taskbar at the top", {0, 40, 1024, 768}, 200, 80, {817, 661}},
        {"a work area smaller than the window", {0, 0, 150, 60}, 200, 80, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        POINT at = RecordingWindowPosition(desktop, c.workArea, c.width, c.height);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}
