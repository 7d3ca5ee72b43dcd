// The item properties sheet for real under Wine: opened on an item, driven through its windows
// once it is up (the dialog test hook), its result read back from the item.
#include "dialogs/items/ItemPagePickers.h"
#include "dialogs/items/ItemPropertiesSheet.h"
#include "fw/DialogTestHook.h"
#include "kit/CPopupMenu.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/Settings.h"
#include "model/TagSyntax.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "tests/support/DialogDriving.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test opens the property sheet modally on an item, drives its windows from a script that
// runs while DoModal is still on the stack, and then checks what was written to the item. Message
// boxes and help calls go to plain functions that cannot capture anything, so the prompts, their
// queued answers and the help calls are kept in namespace-level variables. SetUp empties these
// records. Answers have to be queued before the script step that raises the prompt, and values
// read from the windows are copied to locals because the windows are gone once the sheet has
// closed.
std::vector<std::string> g_promptTexts;
std::deque<int> g_promptAnswers;

// Records the text first and then takes the next queued answer. With nothing queued it answers
// IDOK, so an unexpected prompt does not block the run but still shows up in g_promptTexts, where
// a test can find it.
int ScriptedMessageBox(HWND, const char* text, const char*, UINT)
{
    g_promptTexts.emplace_back(text);
    if (g_promptAnswers.empty())
        return IDOK;
    int answer = g_promptAnswers.front();
    g_promptAnswers.pop_front();
    return answer;
}

struct HelpCall {
    UINT command;
    DWORD_PTR data;
};
std::vector<HelpCall> g_helpCalls;

// Keeps only the command and its data, the two values the help test compares. No help window is
// created, hence the null result.
HWND RecordHelp(HWND, const char*, UINT command, DWORD_PTR data)
{
    g_helpCalls.push_back({command, data});
    return nullptr;
}

// Both texts are compared whole with the recorded prompts, including the line break and the
// trailing blank of the second one.
const char* const kSaveQuestion = "Save your item before exiting Item Properties?";
const char* const kNameMissing = "Please enter a name for the macro!\r\nThis will be used to identify the macro. ";

// What the page's windows are, seen from a script.
struct Page : SheetPageScript<Page> {
    // Comes after the base in aggregate initialisation: Run writes Page{{sheet}, page}, where the
    // inner braces fill the base and the second value fills this field. Another field placed
    // before it would take the page handle instead.
    HWND page;

    HWND PageWindow() const { return page; }
    // Setting a combo box selection by message sends the parent no notification, so the code to
    // report is passed along with the entry.
    void Choose(int id, int index) const { ChooseWith(CBN_SELCHANGE, id, index); }
    // The sheet gives no current page once a button has ended it, even if its window still exists.
    // This therefore tells "refused and still open" from "ending", which a test of the window
    // handle alone could not.
    bool IsOpen() const { return PropSheet_GetCurrentPageHwnd(sheet) != nullptr; }
    std::string Title() const
    {
        char buffer[256] = {};
        SendMessageA(sheet, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
};


// Holds one item in one folder, with known values in the fields the tests compare. A test changes
// the item first, calls Run with a script, and checks the item afterwards. Run may be called
// several times in a test; the item then carries over what the earlier run saved.
class ItemSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The command-tag check looks tags up in this table, so it has to be built before a sheet
        // checks a macro for the clipboard mode.
        BuildTagSyntaxMap();
        // The resets come before the replacements below are installed, so that they cannot undo
        // them.
        ResetSeams();
        ResetItemPagePickers();
        g_prompts.messageBox = &ScriptedMessageBox;
        // The whole help seam is saved before one of its functions is replaced; TearDown puts it
        // back after its own resets.
        m_savedHelp = g_help;
        g_help.htmlHelp = &RecordHelp;
        g_promptTexts.clear();
        g_promptAnswers.clear();
        g_helpCalls.clear();
        // A known starting state, so the state test can see both the change while the page lives
        // and the return afterwards.
        g_appState = StateActive;

        m_item = std::make_unique<CItem>();
        m_item->m_folder = &m_folder;
        m_item->m_name = "Greeting";
        m_item->m_description = "Says hello";
        // Set through the method and not the field, because items are also found by their text
        // shortcut: the save test expects the old one to be gone from the lookup and the new one
        // to lead to the item.
        m_item->SetTextShortcut("hw");
        m_item->m_macro = "Hello world";
        m_item->m_created = CTime(2020, 3, 4, 5, 6, 7);
        m_item->m_modified = CTime(2020, 3, 4, 5, 6, 7);
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ResetSeams();
        ResetItemPagePickers();
        g_help = m_savedHelp;
        m_item.reset();
    }

    // Opens the sheet on `item` and runs `script` once it is up; the sheet's result.
    INT_PTR Run(CItem* item, const std::function<void(const Page&)>& script, BOOL loadMacro = TRUE)
    {
        CItemPropertiesSheet sheet(item, loadMacro);
        // The hook is told about dialogs in general, so it compares addresses and acts only on
        // this sheet and only on the Initialised event. A message box or menu opened by the script
        // does not start the script again.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised || &dialog != &sheet)
                return;
            // The script runs to its end inside the hook. Sent messages take effect at once, but
            // posted ones wait until the script pumps them itself.
            script(Page{{sheet.m_hWnd}, PropSheet_GetCurrentPageHwnd(sheet.m_hWnd)});
            if (sheet.m_hWnd && PropSheet_GetCurrentPageHwnd(sheet.m_hWnd))
                SendMessageA(sheet.m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);   // a script that forgot to end
        });
        INT_PTR result = sheet.DoModal();
        // The lambda refers to the local sheet and script, so it must not stay installed after
        // this function returns.
        SetDialogTestHook(nullptr);
        return result;
    }
    INT_PTR Run(const std::function<void(const Page&)>& script) { return Run(m_item.get(), script); }

    // Declared before m_item and therefore destroyed after it: the item keeps a plain pointer to
    // this folder. TearDown releases the item earlier still.
    CFolder m_folder;
    std::unique_ptr<CItem> m_item;
    HelpSeam m_savedHelp{};
};

TEST_F(ItemSheetTest, ShowsEveryFieldAndSavesEveryEditOnOk)
{
    // The low word is the virtual key code, 0x41 for A, and the high word holds the modifiers: 2
    // is Ctrl, and 4 is Alt, as in 0x00060042 for Ctrl + Alt + B further down.
    m_item->m_keyShortcut = 0x00020041;   // Ctrl + A
    m_item->m_autoExpand = 1;
    m_item->m_canBePartOfWord = 0;
    m_item->m_deactivated = 1;
    m_item->m_passTextThroughClipboard = 1;
    m_item->m_playbackSpeed = PlaybackFiveTimes;
    m_item->m_repeatCount = 3;
    // This flag and the next have no visible control. They start at 1 so that a save which dropped
    // them would show as 0.
    m_item->m_runInSeparateProcess = 1;
    m_item->m_runAtStartup = 1;
    std::vector<std::string> shown;
    bool checksShown[4] = {};
    int speedShown = -1, repeatShown = -1;
    bool hiddenStayHidden = false;

    INT_PTR result = Run([&](const Page& p) {
        shown = {p.Text(IDC_ITEM_NAME), p.Text(IDC_ITEM_DESCRIPTION), p.Text(IDC_ITEM_TEXT_SHORTCUT),
                 p.Text(IDC_ITEM_KEY_SHORTCUT), p.Text(IDC_ITEM_MACRO)};
        checksShown[0] = p.Checked(IDC_ITEM_AUTO_EXPAND);
        checksShown[1] = p.Checked(IDC_ITEM_PART_OF_WORD);
        checksShown[2] = p.Checked(IDC_ITEM_DEACTIVATE);
        checksShown[3] = p.Checked(IDC_ITEM_CLIPBOARD);
        speedShown = p.Selection(IDC_ITEM_SPEED);
        repeatShown = p.Selection(IDC_ITEM_REPEAT);
        hiddenStayHidden = !IsWindowVisible(p.Control(IDC_ITEM_SEPARATE_PROCESS))
                           && !IsWindowVisible(p.Control(IDC_ITEM_TEMPLATE))
                           && !IsWindowVisible(p.Control(IDC_ITEM_RUN_AT_START));

        p.Type(IDC_ITEM_NAME, "  Farewell  ");
        p.Type(IDC_ITEM_DESCRIPTION, "Says bye");
        p.Type(IDC_ITEM_TEXT_SHORTCUT, " bw ");
        // The new macro holds no command tag, so the clipboard box stays enabled for the click
        // below.
        p.Type(IDC_ITEM_MACRO, "Bye\r\nnow");
        // Each click flips its box: the stored 1, 0, 1, 1 has to be saved as 0, 1, 0, 0.
        p.Click(IDC_ITEM_AUTO_EXPAND);
        p.Click(IDC_ITEM_PART_OF_WORD);
        p.Click(IDC_ITEM_DEACTIVATE);
        p.Click(IDC_ITEM_CLIPBOARD);
        p.Choose(IDC_ITEM_SPEED, PlaybackFastest);
        // Entry 0 of the list is the empty one, so index and count agree: entry 12 stands for 12
        // repeats.
        p.Choose(IDC_ITEM_REPEAT, 12);
        p.ClickSheet(IDOK);
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"Greeting", "Says hello", "hw", "Ctrl + A", "Hello world"}));
    EXPECT_TRUE(checksShown[0]);
    EXPECT_FALSE(checksShown[1]);
    EXPECT_TRUE(checksShown[2]);
    EXPECT_TRUE(checksShown[3]);
    EXPECT_EQ(speedShown, PlaybackFiveTimes);
    EXPECT_EQ(repeatShown, 3);
    EXPECT_TRUE(hiddenStayHidden);

    EXPECT_STREQ(m_item->m_name, "Farewell");           // the name is trimmed
    EXPECT_STREQ(m_item->m_textShortcut, " bw ");       // the text shortcut is not
    EXPECT_STREQ(m_item->m_description, "Says bye");
    EXPECT_STREQ(m_item->m_macro, "Bye\r\nnow");
    EXPECT_EQ(m_item->m_keyShortcut, 0x00020041u);
    EXPECT_EQ(m_item->m_autoExpand, 0);
    EXPECT_EQ(m_item->m_canBePartOfWord, 1);
    EXPECT_EQ(m_item->m_deactivated, 0);
    EXPECT_EQ(m_item->m_passTextThroughClipboard, 0);
    EXPECT_EQ(m_item->m_playbackSpeed, PlaybackFastest);
    EXPECT_EQ(m_item->m_repeatCount, 12);
    EXPECT_EQ(m_item->m_runInSeparateProcess, 1);       // carried through the hidden boxes
    EXPECT_EQ(m_item->m_runAtStartup, 1);
    EXPECT_EQ(m_item->m_isTemplate, 0);
    ASSERT_NE(LookupTextShortcut(" bw "), nullptr);     // re-filed under the new shortcut
    EXPECT_EQ(LookupTextShortcut("hw"), nullptr);
    // OK saves straight away; the question about saving belongs to leaving by Cancel or the close
    // box.
    EXPECT_TRUE(g_promptTexts.empty());
}

TEST_F(ItemSheetTest, TitleSaysWhatIsEdited)
{
    std::string title;
    Run([&](const Page& p) {
        title = p.Title();
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(title, "Macro Properties");

    // A template (in no folder) may be saved without a name.
    CItem templ;
    templ.SetTemplate(1);
    templ.m_name = "T";
    INT_PTR result = Run(&templ, [&](const Page& p) {
        title = p.Title();
        p.Type(IDC_ITEM_NAME, "");
        p.ClickSheet(IDOK);
    });
    EXPECT_EQ(title, "Create macro template");
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(templ.m_name, "");
    EXPECT_EQ(templ.m_isTemplate, 1);

    CItem* savedDefault = DefaultItem;
    CItem defaultItem;
    // Nothing but this global pointer marks the item as the default one. It is put back before the
    // local item goes out of scope, so it is not left dangling.
    DefaultItem = &defaultItem;
    Run(&defaultItem, [&](const Page& p) {
        title = p.Title();
        p.ClickSheet(IDCANCEL);
    });
    DefaultItem = savedDefault;
    EXPECT_EQ(title, "Default macro");
    EXPECT_TRUE(g_promptTexts.empty());
}

TEST_F(ItemSheetTest, AnEmptyNameIsRefusedAndTheSheetStays)
{
    bool stayed = false, focusOnName = false;
    INT_PTR result = Run([&](const Page& p) {
        // Blanks do not count as a name: the text is trimmed before the check, so three of them
        // are refused like an empty field.
        p.Type(IDC_ITEM_NAME, "   ");
        p.Type(IDC_ITEM_MACRO, "changed");
        p.ClickSheet(IDOK);
        // After the refusal the sheet must be open with its edits intact. The macro typed before
        // the first OK is saved by the second one, together with the new name.
        stayed = p.IsOpen();
        focusOnName = GetFocus() == p.Control(IDC_ITEM_NAME);
        p.Type(IDC_ITEM_NAME, "Named");
        p.ClickSheet(IDOK);
    });
    EXPECT_EQ(g_promptTexts, std::vector<std::string>{kNameMissing});
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focusOnName);
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(m_item->m_name, "Named");
    EXPECT_STREQ(m_item->m_macro, "changed");
}

TEST_F(ItemSheetTest, DefaultItemUnderSharedSettingsIsNotWritten)
{
    CItem* savedDefault = DefaultItem;
    CItem defaultItem;
    defaultItem.m_macro = "shared";
    DefaultItem = &defaultItem;
    // With this set, OK still closes the sheet with IDOK but the default item keeps its macro. The
    // flag is cleared again by hand straight after the run.
    g_sharedOptions = 1;
    INT_PTR result = Run(&defaultItem, [&](const Page& p) {
        p.Type(IDC_ITEM_MACRO, "mine");
        p.ClickSheet(IDOK);
    });
    g_sharedOptions = 0;
    DefaultItem = savedDefault;
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(defaultItem.m_macro, "shared");
}

TEST_F(ItemSheetTest, CommandTagsInTheMacroDisableTheClipboardMode)
{
    m_item->m_passTextThroughClipboard = 1;
    bool checkedAtStart = false, enabledAtStart = false;
    bool disabledWithEnter = false, clearedWithEnter = false;
    bool enabledAfterDelete = false, stillClear = false;
    Run([&](const Page& p) {
        HWND box = p.Control(IDC_ITEM_CLIPBOARD);
        checkedAtStart = p.Checked(IDC_ITEM_CLIPBOARD);
        enabledAtStart = IsWindowEnabled(box);
        // Typing the tag does two things: it disables the box and takes its check mark away.
        p.Type(IDC_ITEM_MACRO, "Dear Sir<enter>");
        disabledWithEnter = !IsWindowEnabled(box);
        clearedWithEnter = !p.Checked(IDC_ITEM_CLIPBOARD);
        p.Type(IDC_ITEM_MACRO, "Dear Sir");
        enabledAfterDelete = IsWindowEnabled(box);
        // Deleting the tag enables the box again but does not restore the check mark. OK therefore
        // saves 0 although the item started with 1.
        stillClear = !p.Checked(IDC_ITEM_CLIPBOARD);
        p.ClickSheet(IDOK);
    });
    EXPECT_TRUE(checkedAtStart);
    EXPECT_TRUE(enabledAtStart);
    EXPECT_TRUE(disabledWithEnter);
    EXPECT_TRUE(clearedWithEnter);
    EXPECT_TRUE(enabledAfterDelete);
    EXPECT_TRUE(stillClear);
    EXPECT_EQ(m_item->m_passTextThroughClipboard, 0);

    // A macro loaded with a command tag opens with the box disabled.
    m_item->m_macro = "<wx>(10)";
    bool disabledOnLoad = false;
    Run([&](const Page& p) {
        disabledOnLoad = !IsWindowEnabled(p.Control(IDC_ITEM_CLIPBOARD));
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_TRUE(disabledOnLoad);
}

TEST_F(ItemSheetTest, TheRepeatCountIsNeverLost)
{
    // Each row gives the stored count, the edit, the text shown before the edit and the count
    // saved by OK. Text that is not a number above zero keeps the stored count, so "x" and "0"
    // leave 4. A count with no list entry, such as 1200 or 0, is shown as text; saving it unedited
    // keeps it, for 0 because the previous count is 0 as well.
    struct Case {
        const char* what;
        int stored;
        std::function<void(const Page&)> edit;
        std::string shownText;
        int saved;
    } cases[] = {
        {"choose 1", 4, [](const Page& p) { p.Choose(IDC_ITEM_REPEAT, 1); }, "4", 1},
        {"type 25", 4, [](const Page& p) { SetWindowTextA(p.Control(IDC_ITEM_REPEAT), "25"); }, "4", 25},
        {"type x", 4, [](const Page& p) { SetWindowTextA(p.Control(IDC_ITEM_REPEAT), "x"); }, "4", 4},
        {"type 0", 4, [](const Page& p) { SetWindowTextA(p.Control(IDC_ITEM_REPEAT), "0"); }, "4", 4},
        {"empty entry", 4, [](const Page& p) { p.Choose(IDC_ITEM_REPEAT, 0); }, "4", 4},
        {"stored 1200", 1200, [](const Page&) {}, "1200", 1200},
        {"stored 0", 0, [](const Page&) {}, "0", 0},
    };
    for (const Case& c : cases) {
        // The item is shared by the rows and each run saves to it, so the starting count is set
        // anew.
        m_item->m_repeatCount = c.stored;
        std::string shown;
        INT_PTR result = Run([&](const Page& p) {
            shown = p.Text(IDC_ITEM_REPEAT);
            c.edit(p);
            p.ClickSheet(IDOK);
        });
        EXPECT_EQ(result, IDOK) << c.what;
        EXPECT_EQ(shown, c.shownText) << c.what;
        EXPECT_EQ(m_item->m_repeatCount, c.saved) << c.what;
    }
}

TEST_F(ItemSheetTest, SavingReplacesThe1978CreatedTimeAndAlwaysTheModifiedTime)
{
    struct Case {
        CTime created;
        bool replaced;
    } cases[] = {
        {CTime(1978, 7, 1, 12, 0, 0), true},
        {CTime(1979, 1, 1, 12, 0, 0), false},
    };
    for (const Case& c : cases) {
        m_item->m_created = c.created;
        // An old date, so that a modified time left unchanged by the save falls outside the range
        // checked below.
        m_item->m_modified = CTime(2001, 1, 1, 0, 0, 0);
        // The times before and after the run enclose the saved ones. CTime counts whole seconds,
        // so a save in the same second gives equal values and both bounds have to be inclusive.
        CTime before = CTime::GetCurrentTime();
        // Nothing is edited: OK renews the modified time even on a clean page.
        Run([](const Page& p) { p.ClickSheet(IDOK); });
        CTime after = CTime::GetCurrentTime();
        if (c.replaced) {
            EXPECT_GE(m_item->m_created, before);
            EXPECT_LE(m_item->m_created, after);
        } else {
            EXPECT_EQ(m_item->m_created, c.created);
        }
        EXPECT_GE(m_item->m_modified, before);
        EXPECT_LE(m_item->m_modified, after);
    }
}

TEST_F(ItemSheetTest, LeavingAnEditedPageAsksToSave)
{
    struct Case {
        const char* what;
        bool edit;
        // One answer for each prompt the row is meant to raise. Two answers mean that the first
        // keeps the sheet open and a second attempt to leave follows.
        std::vector<int> answers;
        bool closeBox;
        INT_PTR result;
        bool asked;
        const char* macroAfter;
    } cases[] = {
        {"Yes saves and ends with OK", true, {IDYES}, false, IDOK, true, "edited"},
        {"No cancels without writing", true, {IDNO}, false, IDCANCEL, true, "Hello world"},
        {"Cancel stays, then No", true, {IDCANCEL, IDNO}, false, IDCANCEL, true, "Hello world"},
        {"a clean page cancels at once", false, {}, false, IDCANCEL, false, "Hello world"},
        {"the close box asks too", true, {IDYES}, true, IDOK, true, "edited"},
    };
    for (const Case& c : cases) {
        m_item->m_macro = "Hello world";
        g_promptTexts.clear();
        g_promptAnswers.assign(c.answers.begin(), c.answers.end());
        // Starts as true because rows with fewer than two answers never set it, yet the check
        // after the run covers them too.
        bool stayedAfterCancel = true;
        INT_PTR result = Run([&](const Page& p) {
            if (c.edit)
                p.Type(IDC_ITEM_MACRO, "edited");
            auto cancel = [&] {
                if (c.closeBox)
                    SendMessageA(p.sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
                else
                    p.ClickSheet(IDCANCEL);
            };
            cancel();
            if (c.answers.size() > 1) {
                stayedAfterCancel = p.IsOpen();
                cancel();
            }
        });
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_TRUE(stayedAfterCancel) << c.what;
        EXPECT_EQ(!g_promptTexts.empty(), c.asked) << c.what;
        if (!g_promptTexts.empty())
            EXPECT_EQ(g_promptTexts.front(), kSaveQuestion) << c.what;
        EXPECT_STREQ(m_item->m_macro, c.macroAfter) << c.what;
    }

    // Yes with a name that cannot be saved keeps the sheet open.
    g_promptTexts.clear();
    // Answers in the order the boxes appear: Yes to the save question, OK to the message about the
    // missing name, then No to the question raised by the second Cancel.
    g_promptAnswers = {IDYES, IDOK, IDNO};
    bool stayed = false;
    INT_PTR result = Run([&](const Page& p) {
        p.Type(IDC_ITEM_NAME, "");
        p.ClickSheet(IDCANCEL);
        stayed = p.IsOpen();
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(g_promptTexts, (std::vector<std::string>{kSaveQuestion, kNameMissing, kSaveQuestion}));
    EXPECT_STREQ(m_item->m_name, "Greeting");
}

TEST_F(ItemSheetTest, RemoveMenuTakesTimingOrMouseCommandsOutOfTheMacro)
{
    struct Case {
        const char* what;
        std::vector<WPARAM> keys;   // pressed while the Remove menu is open
        const char* before;
        const char* after;
    } cases[] = {
        {"T: timing", {'T'},
         "Hello <wx>(500)world<waitfor>(\"Report (1)\",\"\",\"\",5,0) end<wx> rest",
         "Hello world end<wx> rest"},
        {"Down Return: mouse", {VK_DOWN, VK_RETURN},
         "<mlbd><mlbu>a<mm>(10,20)<waitfor>(\"<mlbu>\",\"\",\"\",5,0)",
         "a<waitfor>(\"<mlbu>\",\"\",\"\",5,0)"},
        {"Alt closes the menu", {VK_MENU}, "<wx>(5)x", "<wx>(5)x"},
    };
    for (const Case& c : cases) {
        m_item->m_macro = c.before;
        std::vector<std::string> entries;
        bool closed = false;
        Run([&](const Page& p) {
            HWND button = p.Control(IDC_ITEM_REMOVE);
            // Sent and not posted, so the menu is already open when the call returns and can be
            // asked for on the next line.
            SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            CPopupMenu* popup = CPopupMenu::GetActive();
            // A failed ASSERT leaves only this lambda, not the test. Run then closes the sheet
            // itself, so DoModal does not hang.
            ASSERT_NE(popup, nullptr);
            // The texts are copied now, because the menu is gone once a key has chosen an entry.
            for (int i = 0; i < popup->GetEntryCount(); ++i)
                entries.emplace_back(popup->GetEntryText(i));
            // The menu never takes the focus: keys go to the button and reach the menu through
            // the page's pre-translation.
            for (WPARAM key : c.keys)
                PostMessageA(GetFocus(), key == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 0);
            // The keys are only posted, and the sheet's own message loop cannot go on while the
            // script runs. Pumping here, with pre-translation, delivers them before OK reads the
            // macro.
            closed = PumpPreTranslatedUntil([] { return CPopupMenu::GetActive() == nullptr; });
            p.ClickSheet(IDOK);
        });
        // The order matters for the second row: one Down in the freshly opened menu lands on the
        // first entry, Remove Mouse, and Return takes it. T is the access key marked in the other
        // entry.
        EXPECT_EQ(entries, (std::vector<std::string>{"Remove &Mouse", "Remove &Timing"})) << c.what;
        EXPECT_TRUE(closed) << c.what;
        EXPECT_STREQ(m_item->m_macro, c.after) << c.what;
    }
}

TEST_F(ItemSheetTest, TheFoldersFontsGoToTheThreeEditsOnly)
{
    LOGFONTA big = {};
    big.lfHeight = -24;
    big.lfWeight = FW_BOLD;
    lstrcpyA(big.lfFaceName, "Courier New");
    m_folder.m_textShortcutFont = big;
    m_folder.m_descriptionFont = big;
    m_folder.m_macroFont = big;
    // A height of its own shows that the macro edit takes the macro font and not one of the two
    // fonts with height -24.
    m_folder.m_macroFont.lfHeight = -30;

    auto fontOf = [](HWND control) {
        LOGFONTA font = {};
        // WM_GETFONT yields only a handle that belongs to the control's side. The description is
        // copied while the page lives, so it can be compared after the sheet has closed.
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font;
    };
    LOGFONTA shortcut{}, description{}, macro{}, name{};
    Run([&](const Page& p) {
        shortcut = fontOf(p.Control(IDC_ITEM_TEXT_SHORTCUT));
        description = fontOf(p.Control(IDC_ITEM_DESCRIPTION));
        macro = fontOf(p.Control(IDC_ITEM_MACRO));
        name = fontOf(p.Control(IDC_ITEM_NAME));
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_STREQ(shortcut.lfFaceName, "Courier New");
    EXPECT_EQ(shortcut.lfHeight, -24);
    EXPECT_EQ(shortcut.lfWeight, FW_BOLD);
    EXPECT_STREQ(description.lfFaceName, "Courier New");
    EXPECT_EQ(macro.lfHeight, -30);
    EXPECT_STRNE(name.lfFaceName, "Courier New");

    // The default macro and templates belong to no folder: the dialog's font stays.
    CItem templ;
    templ.SetTemplate(1);
    Run(&templ, [&](const Page& p) {
        macro = fontOf(p.Control(IDC_ITEM_MACRO));
        name = fontOf(p.Control(IDC_ITEM_NAME));
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_STREQ(macro.lfFaceName, name.lfFaceName);
    EXPECT_EQ(macro.lfHeight, name.lfHeight);
}

// A new folder's fonts name a face drawn far smaller than the dialog's font where it is scalable:
// the fields keep the name's font, so their texts stand in one line with it.
TEST_F(ItemSheetTest, FontsANewFolderWasGivenLeaveTheFieldsInTheNamesFont)
{
    // This is the font that ShowsFolderFont turns down, so assigning it explicitly to all three
    // must look the same as a folder where nobody chose a font.
    m_folder.m_textShortcutFont = NewFolderFont();
    m_folder.m_descriptionFont = NewFolderFont();
    m_folder.m_macroFont = NewFolderFont();

    auto fontOf = [](HWND control) {
        LOGFONTA font = {};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font;
    };
    LOGFONTA name{};
    std::vector<LOGFONTA> fields;
    Run([&](const Page& p) {
        name = fontOf(p.Control(IDC_ITEM_NAME));
        for (int id : {IDC_ITEM_TEXT_SHORTCUT, IDC_ITEM_DESCRIPTION, IDC_ITEM_MACRO})
            fields.push_back(fontOf(p.Control(id)));
        p.ClickSheet(IDCANCEL);
    });
    // If the script had not run, the vector would be empty and the loop below would pass without
    // checking anything.
    ASSERT_EQ(fields.size(), 3u);
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_STREQ(fields[i].lfFaceName, name.lfFaceName) << i;
        EXPECT_EQ(fields[i].lfHeight, name.lfHeight) << i;
    }
}

TEST_F(ItemSheetTest, AKeyShortcutPressedInTheKeyEditIsSaved)
{
    std::string shown;
    Run([&](const Page& p) {
        SetFocus(p.Control(IDC_ITEM_KEY_SHORTCUT));
        // Each pair is a direction and a key, "v" for down and "^" for up: Ctrl is held while K is
        // pressed and released. The edit needs the focus first, and the keys have to be pumped
        // before its text is read.
        SendKeys({{'v', VK_CONTROL}, {'v', 'K'}, {'^', 'K'}, {'^', VK_CONTROL}});
        PumpDialogKeys(p.sheet);
        shown = p.Text(IDC_ITEM_KEY_SHORTCUT);
        p.ClickSheet(IDOK);
    });
    EXPECT_EQ(shown, "Ctrl + K");
    EXPECT_EQ(m_item->m_keyShortcut, 0x0002004Bu);
}

// The replacement pickers are lambdas without captures, so choices and answers pass through these
// variables. SetUp does not clear them; a test sets the ones it needs before opening the sheet.
CItem* g_pickedItem = nullptr;
PasswordRequest g_passwordShown;
PasswordRequest g_passwordAnswer;
bool g_passwordOk = false;

TEST_F(ItemSheetTest, QuestionMarkTakesTheChosenItemsKeyShortcut)
{
    CItem other;
    other.m_keyShortcut = 0x00060042;   // Ctrl + Alt + B
    g_pickedItem = &other;
    g_itemPagePickers.selectItem = [](CWnd*) { return g_pickedItem; };
    std::string shown;
    bool focusOnShortcut = false;
    Run([&](const Page& p) {
        p.Click(IDC_ITEM_PICK);
        shown = p.Text(IDC_ITEM_KEY_SHORTCUT);
        // Choosing an item moves the focus on to the text shortcut field, not back to the button.
        focusOnShortcut = GetFocus() == p.Control(IDC_ITEM_TEXT_SHORTCUT);
        p.ClickSheet(IDOK);
    });
    EXPECT_EQ(shown, "Ctrl + Alt + B");
    EXPECT_TRUE(focusOnShortcut);
    EXPECT_EQ(m_item->m_keyShortcut, 0x00060042u);

    // Cancelling the picker changes nothing.
    g_pickedItem = nullptr;
    Run([&](const Page& p) {
        p.Click(IDC_ITEM_PICK);
        p.ClickSheet(IDOK);
    });
    // The first run saved Ctrl + Alt + B to the item, so finding it again shows that a null choice
    // neither cleared nor replaced it.
    EXPECT_EQ(m_item->m_keyShortcut, 0x00060042u);
}

TEST_F(ItemSheetTest, PasswordIsWrittenAtOnceAndAnUnlockedFolderFixesIt)
{
    // The request works in both directions: it arrives with what the page offers, which is
    // recorded, and leaves with the row's answer. The return value stands for OK or Cancel.
    g_itemPagePickers.setPassword = [](CWnd*, PasswordRequest& request) {
        g_passwordShown = request;
        request = g_passwordAnswer;
        return g_passwordOk;
    };
    // In the last row the dialog is cancelled with "x" and enabled 1 in the request. Neither is
    // taken: the item gets the unlocked folder's password and its enabled flag stays 0.
    struct Case {
        const char* what;
        int unlocked;
        bool ok;
        PasswordRequest answer;
        const char* shownPassword;
        bool shownFixed;
        const char* password;
        int enabled;
    } cases[] = {
        {"plain item, OK", 0, true, {"new", 1, false}, "mine", false, "new", 1},
        {"plain item, Cancel", 0, false, {"new", 1, false}, "mine", false, "mine", 0},
        {"unlocked folder, OK", 1, true, {"folder", 1, true}, "folder", true, "folder", 1},
        {"unlocked folder, Cancel", 1, false, {"x", 1, true}, "folder", true, "folder", 0},
    };
    for (const Case& c : cases) {
        m_folder.m_password = "folder";
        m_folder.m_unlocked = c.unlocked;
        // The previous row has already written to the item, so its password and flag are set back
        // for each row.
        m_item->m_password = "mine";
        m_item->m_passwordEnabled = 0;
        g_passwordAnswer = c.answer;
        g_passwordOk = c.ok;
        // The sheet is cancelled: the password does not wait for the page to be saved.
        Run([&](const Page& p) {
            p.Click(IDC_ITEM_PASSWORD);
            p.ClickSheet(IDCANCEL);
        });
        EXPECT_STREQ(g_passwordShown.password, c.shownPassword) << c.what;
        EXPECT_EQ(g_passwordShown.fixedPassword, c.shownFixed) << c.what;
        EXPECT_STREQ(m_item->m_password, c.password) << c.what;
        EXPECT_EQ(m_item->m_passwordEnabled, c.enabled) << c.what;
    }
}

TEST_F(ItemSheetTest, StateThreeWhileThePageLivesAndHelpContext70)
{
    int stateInside = -1;
    bool helpButton = false;
    Run([&](const Page& p) {
        stateInside = g_appState;
        helpButton = IsWindowVisible(GetDlgItem(p.sheet, IDHELP));
        // Help must leave the sheet open, since the Cancel after it is what ends the run.
        p.ClickSheet(IDHELP);
        p.ClickSheet(IDCANCEL);
    });
    EXPECT_EQ(stateInside, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    EXPECT_TRUE(helpButton);
    // The count is asserted before the first entry is read, because indexing an empty vector is
    // undefined.
    ASSERT_EQ(g_helpCalls.size(), 1u);
    EXPECT_EQ(g_helpCalls[0].command, kHelpContext);
    EXPECT_EQ(g_helpCalls[0].data, 70u);
}

TEST_F(ItemSheetTest, InsertTextReplacesTheSelectionAndMarksThePage)
{
    // Built here and not through Run, because the test needs the sheet object itself to reach its
    // macro page.
    CItemPropertiesSheet sheet(m_item.get(), TRUE);
    std::string text;
    bool dirty = false;
    DWORD caret = 0;
    SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
        if (event != DialogTestEvent::Initialised || &dialog != &sheet)
            return;
        HWND edit = GetDlgItem(sheet.GetMacroPage().m_hWnd, IDC_ITEM_MACRO);
        SendMessageA(edit, EM_SETSEL, 6, 11);   // "world"
        sheet.GetMacroPage().InsertText("<enter>");
        char buffer[64] = {};
        SendMessageA(edit, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
        text = buffer;
        // The message writes the start of the selection. After the replacement nothing is
        // selected, so that is the caret: 6 characters of "Hello " plus 7 of "<enter>" make 13.
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
        dirty = sheet.GetMacroPage().IsDirty();
        // Inserting text marks the page as edited, so the Cancel below asks to save. No leaves the
        // item's macro as it was.
        g_promptAnswers = {IDNO};
        SendMessageA(GetDlgItem(sheet.m_hWnd, IDCANCEL), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    SetDialogTestHook(nullptr);
    EXPECT_EQ(text, "Hello <enter>");
    EXPECT_EQ(caret, 13u);
    EXPECT_TRUE(dirty);
    EXPECT_STREQ(m_item->m_macro, "Hello world");
}

TEST_F(ItemSheetTest, SetMacroTextReplacesTheTextShownWithoutTheLoadFlag)
{
    std::string shown;
    CItemPropertiesSheet sheet(m_item.get(), FALSE);
    // Called before DoModal, when the page has no window yet, so the text has to be kept until the
    // edit exists. With the load flag FALSE the edit shows this text and not the item's "Hello
    // world".
    sheet.SetMacroText("recorded");
    SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
        if (event != DialogTestEvent::Initialised || &dialog != &sheet)
            return;
        char buffer[64] = {};
        SendMessageA(GetDlgItem(sheet.GetMacroPage().m_hWnd, IDC_ITEM_MACRO), WM_GETTEXT, sizeof(buffer),
                     reinterpret_cast<LPARAM>(buffer));
        shown = buffer;
        SendMessageA(GetDlgItem(sheet.m_hWnd, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    SetDialogTestHook(nullptr);
    EXPECT_EQ(shown, "recorded");
    // Text handed over this way is saved by OK like typed text, although the script itself edits
    // nothing.
    EXPECT_STREQ(m_item->m_macro, "recorded");
}

} // namespace
