// The folder property sheet for real under Wine: the password asked as it starts, its pages driven
// through their windows once it is up (the dialog test hook), the result read back from the folder.
#include "dialogs/folders/FolderPagePrompts.h"
#include "dialogs/folders/FolderPropertiesSheet.h"
#include "fw/CPropertySheet.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "model/Folder.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include "tests/support/DialogDriving.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

// Texts of the message boxes, in the order shown. RecordMessage answers each with IDOK at once, so
// no real box opens and holds up the test.
std::vector<std::string> g_messages;
std::deque<std::string> g_typedPasswords;   // empty: the prompt is cancelled
int g_passwordPrompts = 0;
int g_sheetsShown = 0;

int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

// -1 means that the prompt has not run. SetUp leaves this alone, so a test that reads it sets it
// back before each run.
int g_stateWhilePrompted = -1;
// The system sheet's Apply button.
constexpr int kSheetApplyButton = 0x3021;

// Stands in for the password prompt. Each call takes one entry from the front of the queue; with
// none left it answers IDCANCEL and leaves `typed` as it was.
int ScriptedPassword(HWND, const char*, CString& typed)
{
    ++g_passwordPrompts;
    // Sampled here because the application state is back at StateActive by the time the test can
    // look.
    g_stateWhilePrompted = g_appState;
    if (g_typedPasswords.empty())
        return IDCANCEL;
    typed = g_typedPasswords.front().c_str();
    g_typedPasswords.pop_front();
    return IDOK;
}

std::vector<DWORD_PTR> g_helpContexts;
HWND RecordHelp(HWND, const char*, UINT, DWORD_PTR data)
{
    g_helpContexts.push_back(data);
    return nullptr;
}

// The sheet's windows, seen from a script; `Show` turns to another page.
struct Sheet : SheetPageScript<Sheet> {
    // Asked anew at each call, so it follows the page in front. A script turns to a page with Show
    // before it touches the controls there.
    HWND PageWindow() const { return PropSheet_GetCurrentPageHwnd(sheet); }
    void Show(int index) const { PropSheet_SetCurSel(sheet, nullptr, index); }
    void Choose(int id, int index) const { ChooseWith(CBN_SELENDOK, id, index); }
};

class FolderSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resets come before the recorders are set; the other way round they could wipe them
        // out again.
        ResetSeams();
        ResetFolderPagePrompts();
        g_prompts.messageBox = &RecordMessage;
        // Kept as a copy and put back in TearDown, so the recording help function does not outlive
        // the test.
        m_savedHelp = g_help;
        g_help.htmlHelp = &RecordHelp;
        g_messages.clear();
        g_typedPasswords.clear();
        g_passwordPrompts = 0;
        g_sheetsShown = 0;
        g_helpContexts.clear();
        g_appState = StateActive;
        m_folder.m_label = "Mail";
        m_folder.m_description = "Replies";
        m_folder.m_appMode = NotListedApplications;
        // Two titles for a page with five boxes. The applications test relies on this: after OK
        // the list has five entries, empty ones included.
        m_folder.m_appTitles.AddTail(CString("Old A"));
        m_folder.m_appTitles.AddTail(CString("Old B"));
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        CPropertySheet::SetModalOverride(nullptr);
        ResetSeams();
        ResetFolderPagePrompts();
        g_help = m_savedHelp;
    }

    // The tree's Properties on the folder, `script` run once the sheet is up; the result.
    int Run(const std::function<void(const Sheet&)>& script, BOOL* toSubfolders = nullptr)
    {
        // The hook runs inside EditFolderProperties, which returns only when the sheet has ended.
        // It captures `script` and the fixture by reference, so it is taken out again before Run
        // returns.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            ++g_sheetsShown;
            m_stateWhileShown = g_appState;
            script(Sheet{{dialog.m_hWnd}});
            // A sheet that has been ended with OK or Cancel reports no current page, so the close
            // is sent only to one still running. Without it the modal call would wait for ever and
            // the test would hang.
            if (IsWindow(dialog.m_hWnd) && PropSheet_GetCurrentPageHwnd(dialog.m_hWnd))
                SendMessageA(dialog.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);   // a script that forgot to end
        });
        // Starts as FALSE, so a TRUE seen by the caller was set by the sheet.
        BOOL subfolders = FALSE;
        int result = EditFolderProperties(nullptr, m_folder, subfolders, &ScriptedPassword);
        SetDialogTestHook(nullptr);
        if (toSubfolders)
            *toSubfolders = subfolders;
        return result;
    }

    CFolder m_folder;
    int m_stateWhileShown = -1;
    HelpSeam m_savedHelp{};
};

TEST_F(FolderSheetTest, GeneralPageShowsTheFolderAndOkWritesLabelAndDescription)
{
    std::string label, description;
    bool subfoldersChecked = false;
    BOOL toSubfolders = FALSE;
    // The windows are gone once Run returns, so the script copies what they show into locals and
    // the checks follow afterwards.
    int result = Run([&](const Sheet& s) {
        label = s.Text(IDC_FOLDER_LABEL);
        description = s.Text(IDC_FOLDER_DESCRIPTION);
        subfoldersChecked = s.Checked(IDC_FOLDER_SUBFOLDERS);
        s.Type(IDC_FOLDER_LABEL, " Work ");
        s.Type(IDC_FOLDER_DESCRIPTION, "");
        s.ClickSheet(IDOK);
    }, &toSubfolders);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(label, "Mail");
    EXPECT_EQ(description, "Replies");
    EXPECT_TRUE(subfoldersChecked);
    EXPECT_TRUE(toSubfolders);
    // The blanks around the label are kept: it is stored just as typed, and an empty description
    // is accepted too.
    EXPECT_STREQ(m_folder.m_label, " Work ");
    EXPECT_STREQ(m_folder.m_description, "");
    EXPECT_EQ(m_stateWhileShown, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(FolderSheetTest, SubfoldersBoxIsCheckedAgainAtEveryOpening)
{
    // Set to the opposite of what is expected, so the FALSE below must come from the run.
    BOOL toSubfolders = TRUE;
    Run([](const Sheet& s) {
        s.Click(IDC_FOLDER_SUBFOLDERS);
        s.ClickSheet(IDOK);
    }, &toSubfolders);
    EXPECT_FALSE(toSubfolders);
    bool checkedAgain = false;
    // The same folder is opened a second time. The cleared box was handed back through the result
    // only, so it starts checked again.
    Run([&](const Sheet& s) {
        checkedAgain = s.Checked(IDC_FOLDER_SUBFOLDERS);
        s.ClickSheet(IDOK);
    }, &toSubfolders);
    EXPECT_TRUE(checkedAgain);
    EXPECT_TRUE(toSubfolders);
}

TEST_F(FolderSheetTest, ApplicationsPageStoresModeAndTitlesAndAllApplicationsKeepsTheList)
{
    int modeShown = -1;
    bool editsEnabled = false, editsDisabledForAll = true;
    Run([&](const Sheet& s) {
        s.Show(1);
        modeShown = s.Selection(IDC_FOLDER_APP_MODE);
        // The fifth box is asked because the folder has only two titles: the mode enables the
        // boxes, not the number of titles.
        editsEnabled = IsWindowEnabled(s.Control(IDC_FOLDER_TITLE5));
        s.Choose(IDC_FOLDER_APP_MODE, ListedApplicationsOnly);
        s.Type(IDC_FOLDER_TITLE1, "Notepad");
        s.Type(IDC_FOLDER_TITLE2, "Mail");
        s.Type(IDC_FOLDER_TITLE3, "");
        s.ClickSheet(IDOK);
    });
    EXPECT_EQ(modeShown, NotListedApplications);
    EXPECT_TRUE(editsEnabled);
    EXPECT_EQ(m_folder.m_appMode, ListedApplicationsOnly);
    std::vector<std::string> titles;
    for (const CString& title : m_folder.m_appTitles)
        titles.emplace_back(static_cast<const char*>(title));
    // All five boxes are stored by position, empty ones too, and the old titles are replaced
    // rather than added to.
    EXPECT_EQ(titles, (std::vector<std::string>{"Notepad", "Mail", "", "", ""}));

    Run([&](const Sheet& s) {
        s.Show(1);
        // Typed while the boxes are still enabled, then the mode is turned to all applications. On
        // OK the typed text is dropped and the stored list stays, so the first title is still
        // "Notepad".
        s.Type(IDC_FOLDER_TITLE1, "Changed");
        s.Choose(IDC_FOLDER_APP_MODE, AllApplications);
        editsDisabledForAll = !IsWindowEnabled(s.Control(IDC_FOLDER_TITLE1));
        s.ClickSheet(IDOK);
    });
    EXPECT_TRUE(editsDisabledForAll);
    EXPECT_EQ(m_folder.m_appMode, AllApplications);
    EXPECT_EQ(m_folder.m_appTitles.GetCount(), 5);
    EXPECT_STREQ(*m_folder.m_appTitles.begin(), "Notepad");
}

TEST_F(FolderSheetTest, PasswordAndFontsAreWrittenAtOnceEvenWhenTheSheetIsCancelled)
{
    // Returning true stands for a prompt ended with OK. The values go into the folder straight
    // from the button, before the sheet itself is ended.
    g_folderPagePrompts.setPassword = [](HWND, CString& password, int& enabled) {
        password = "Typed";
        enabled = 1;
        return true;
    };
    g_folderPagePrompts.chooseFont = [](HWND, LOGFONTA& font) {
        std::strcpy(font.lfFaceName, "Courier New");
        return true;
    };
    std::string faceShown;
    int result = Run([&](const Sheet& s) {
        // The counterpart to the password and font: a page's text waits for OK or Apply, so Cancel
        // loses it.
        s.Type(IDC_FOLDER_LABEL, "Not kept");
        s.Click(IDC_FOLDER_PASSWORD);
        s.Show(2);
        s.Click(IDC_FOLDER_CHANGE_MACRO_FONT);
        faceShown = s.Text(IDC_FOLDER_MACRO_FONT);
        s.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_STREQ(m_folder.m_label, "Mail");
    EXPECT_STREQ(m_folder.m_password, "Typed");
    EXPECT_EQ(m_folder.m_passwordEnabled, 1);
    EXPECT_STREQ(m_folder.m_macroFont.lfFaceName, "Courier New");
    // Guards against the chosen face being written to the wrong one of the folder's fonts.
    EXPECT_STRNE(m_folder.m_textShortcutFont.lfFaceName, "Courier New");
    EXPECT_EQ(faceShown, "Courier New");
}

TEST_F(FolderSheetTest, HelpOpensTheTopicOfTheActivePage)
{
    Run([](const Sheet& s) {
        for (int page = 0; page < 3; ++page) {
            s.Show(page);
            // SendMessage returns after the help call was recorded, so the contexts stand in page
            // order: page 0 gives 83, page 1 gives 84 and page 2 gives 85.
            SendMessageA(s.sheet, WM_COMMAND, ID_HELP, 0);
        }
        s.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(g_helpContexts, (std::vector<DWORD_PTR>{83, 84, 85}));
}

TEST_F(FolderSheetTest, LockedFolderAsksItsPasswordAsTheSheetStartsInItsState)
{
    m_folder.m_password = "Secret";
    m_folder.m_passwordEnabled = 1;
    struct Case {
        const char* name;
        int unlocked;
        // Empty in two cases for different reasons: no prompt is expected, or the prompt is
        // cancelled. The count in `prompts` tells them apart.
        std::deque<std::string> typed;
        int prompts;
        int sheets;
        int result;
        std::vector<std::string> messages;
    } cases[] = {
        {"unlocked in the tree", 1, {}, 0, 1, IDOK, {}},
        {"right password", 0, {"Secret"}, 1, 1, IDOK, {}},
        {"wrong password", 0, {"secret"}, 1, 0, IDCANCEL, {"The password you entered is incorrent !"}},
        {"prompt cancelled", 0, {}, 1, 0, IDCANCEL, {}},
    };
    for (const Case& c : cases) {
        // With 1 the password is not asked at all. With 0 it must match in letter case too:
        // "secret" is refused for "Secret".
        m_folder.m_unlocked = c.unlocked;
        g_typedPasswords = c.typed;
        g_passwordPrompts = g_sheetsShown = 0;
        g_stateWhilePrompted = -1;
        g_messages.clear();
        // One script serves all cases. Where the password is refused or cancelled no sheet comes
        // up, so it does not run and the label stays "Mail".
        int result = Run([](const Sheet& s) {
            s.Type(IDC_FOLDER_LABEL, "Typed");
            s.ClickSheet(IDOK);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(g_passwordPrompts, c.prompts) << c.name;
        // Without a prompt the recorded state is still -1 and says nothing.
        if (c.prompts) {
            EXPECT_EQ(g_stateWhilePrompted, StateDialog) << c.name << ": nothing may fire while the password is typed";
        }
        EXPECT_EQ(g_sheetsShown, c.sheets) << c.name;
        EXPECT_EQ(g_messages, c.messages) << c.name;
        EXPECT_EQ(m_folder.m_unlocked, c.unlocked) << c.name << ": a right password does not unlock the folder";
        EXPECT_STREQ(m_folder.m_label, c.result == IDOK ? "Typed" : "Mail") << c.name;
        EXPECT_EQ(g_appState, StateActive) << c.name;
        // The cases share one folder, so a label written by one must not reach the next, which may
        // expect "Mail".
        m_folder.m_label = "Mail";
    }
}

TEST_F(FolderSheetTest, ApplyIsOfferedOnceAPageChangedAndWritesWithoutClosing)
{
    // Each flag starts at the opposite of what is expected, so a script that did not run fails the
    // test. A missing button counts as disabled and is caught by the check after typing.
    bool applyAtStart = true, applyAfterTyping = false, applyAfterApply = true;
    std::string labelAfterApply;
    int result = Run([&](const Sheet& s) {
        HWND apply = GetDlgItem(s.sheet, kSheetApplyButton);
        applyAtStart = apply && IsWindowEnabled(apply);
        s.Type(IDC_FOLDER_LABEL, "Applied");
        applyAfterTyping = apply && IsWindowEnabled(apply);
        s.ClickSheet(kSheetApplyButton);
        // Read while the sheet is still open, which shows that Apply itself wrote the label.
        labelAfterApply = static_cast<const char*>(m_folder.m_label);
        applyAfterApply = apply && IsWindowEnabled(apply);
        s.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(applyAtStart);
    EXPECT_TRUE(applyAfterTyping);
    EXPECT_EQ(labelAfterApply, "Applied");
    EXPECT_FALSE(applyAfterApply);
    // Cancel after Apply still returns IDCANCEL but does not take back what was applied.
    EXPECT_STREQ(m_folder.m_label, "Applied");
}

} // namespace
