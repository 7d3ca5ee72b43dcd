// The macro wizard for real under Wine: its pages driven through their windows once the sheet is
// up (the dialog test hook), the command dialogs and the item picker answered by tests, and the
// new item read back where the Finished page put it.
#include "dialogs/commands/DateDlg.h"
#include "dialogs/commands/ExecuteAppDlg.h"
#include "dialogs/commands/SystemActionDlg.h"
#include "dialogs/commands/TimeDlg.h"
#include "dialogs/pickers/SelectMacroDlg.h"
#include "dialogs/wizards/ItemWizardHost.h"
#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WAddMacroSheet.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "kit/CPopupMenu.h"
#include "model/Folder.h"
#include "model/FolderTreeModel.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "model/TagSyntax.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include "fw/CProfile.h"
#include "tests/support/CommandDialogScript.h"
#include "tests/support/WizardDriving.h"

#include "WizardProfile.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_messages;
// An alias to the host double's own list, not a copy, so what the double records while the sheet
// runs can be read here afterwards.
std::vector<CItem*>& g_added = WizardHostDouble::added;

// Stands in for the message box: it keeps only the text and answers IDOK at once, so a page that
// complains doesn't block the walk waiting for a click.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    g_messages.emplace_back(text);
    return IDOK;
}

// Gives each test the same numbering state, folder tree and message log, and puts the replaced
// global hooks back afterwards. The folders are members, so they outlive any sheet that a test
// body creates.
class MacroWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseFreshWizardProfile();
        BuildTagSyntaxMap();
        // With the leading text "w", no last shortcut and text numbering on, the first automatic
        // shortcut is "wa". Several tests compare against that value, so a change here has to be
        // carried over to them.
        SetLeadingTextShortcut("w");
        SetLastTextShortcutSeq("");
        SetLastKeyShortcutSeq("");
        SetUseTextShortcutsSeq(1);
        SetUseKeyShortcutsSeq(0);
        g_messages.clear();
        g_prompts.messageBox = &RecordMessage;
        m_work = m_tree.InsertItem("Work", 0, 0, TVI_ROOT);
        m_mail = m_tree.InsertItem("Mail", 0, 0, m_work);
        m_tree.InsertItem("Home", 0, 0, TVI_ROOT);
        // The item data ties a node to its folder. "Home" is given none on purpose: it is the node
        // with which the Folder page can't be left.
        m_tree.SetItemData(m_work, reinterpret_cast<DWORD_PTR>(&m_workFolder));
        m_tree.SetItemData(m_mail, reinterpret_cast<DWORD_PTR>(&m_mailFolder));
        WizardHostDouble::Install(m_tree);
    }
    void TearDown() override
    {
        // The hook and the override are global and may refer to locals of a test body. Clearing
        // them here also covers a test that an ASSERT ended early.
        SetDialogTestHook(nullptr);
        CDialog::SetModalOverride(nullptr);
        WizardHostDouble::Uninstall();
        ResetSeams();
        ResetMainFrameLink();
        SetUseTextShortcutsSeq(0);
    }

    // SendMessage returns only after the click has been handled, so the next statement already
    // sees its effect. The wizard's own buttons are children of the sheet, while a page's controls
    // need Page(hwnd) as the window.
    static void Click(HWND window, int id) { SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }
    // Replaces the control's whole text. The page is looked up again at every call, so no handle
    // of a page already left is used.
    static void Type(HWND sheet, int id, const char* text) { SetDlgItemTextA(Page(sheet), id, text); }
    // Text beyond 511 characters would be cut off by the buffer.
    static std::string Text(HWND sheet, int id)
    {
        char text[512] = {};
        GetDlgItemTextA(Page(sheet), id, text, sizeof text);
        return text;
    }
    static bool Checked(HWND sheet, int id) { return IsDlgButtonChecked(Page(sheet), id) == BST_CHECKED; }
    static bool Enabled(HWND sheet, int id) { return IsWindowEnabled(GetDlgItem(Page(sheet), id)) != FALSE; }
    // Selects the node of the Folder page's tree with this text (roots and their children).
    static bool ChooseFolder(HWND sheet, const char* label)
    {
        HWND tree = GetDlgItem(Page(sheet), IDC_WIZ_FOLDER_TREE);
        // A std::function, because the lambda has to call itself. Each node's children are
        // searched before its next sibling, and the first matching text wins.
        std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM node) -> HTREEITEM {
            for (; node; node = TreeView_GetNextSibling(tree, node)) {
                char text[64] = {};
                TVITEMA item = {};
                item.mask = TVIF_TEXT;
                item.hItem = node;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                TreeView_GetItem(tree, &item);
                if (std::string(text) == label)
                    return node;
                if (HTREEITEM inside = find(TreeView_GetChild(tree, node)))
                    return inside;
            }
            return nullptr;
        };
        HTREEITEM node = find(TreeView_GetRoot(tree));
        // False when no node has the label or the selection is refused. The walks ignore the
        // result, so a misspelt label shows up only in their later expectations.
        return node && TreeView_SelectItem(tree, node);
    }

    FolderTreeModel m_tree;
    CFolder m_workFolder;
    CFolder m_mailFolder;
    HTREEITEM m_work = nullptr;
    HTREEITEM m_mail = nullptr;
};

// Answers the command dialogs: the execute dialog inserts a tag, the system dialog reports the
// action it was opened on.
int g_systemAction = -1;
// Takes the place of running the command dialogs, so no window opens for them. Any dialog other
// than the two known here is cancelled.
INT_PTR AnswerCommandDialog(CDialog& dialog)
{
    if (auto* execute = dynamic_cast<CExecuteAppDlg*>(&dialog)) {
        execute->m_result = "<open>(\"notepad.exe\")";
        return IDOK;
    }
    if (auto* system = dynamic_cast<CSystemActionDlg*>(&dialog)) {
        g_systemAction = system->m_action;
        // A tag is left in the result although the answer is IDCANCEL. A wizard that looked at the
        // result and not at the return value would insert it, and the control panel test would
        // fail.
        system->m_result = "<ctrlpanel>";
        return IDCANCEL;
    }
    return IDCANCEL;
}

TEST_F(MacroWizardTest, AWalkThroughEveryPageBuildsTheItemAndFinishAddsItToTheChosenFolder)
{
    CDialog::SetModalOverride(&AnswerCommandDialog);
    CWAddMacroSheet sheet;
    // The pointer is taken before the sheet runs, so that it can be compared afterwards with the
    // one the host was given.
    CItem* item = sheet.GetItem();
    std::vector<std::string> titles;
    // This flag and the next start at the value the test rejects, so a walk that never ran can't
    // pass.
    bool backOnFirst = true;
    bool autoShortcutShown = false;
    bool clipboardOffered = false;
    INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
        titles.push_back(PageTitle(hwnd));
        backOnFirst = IsWindowEnabled(GetDlgItem(hwnd, kBackButton)) != FALSE;
        Click(Page(hwnd), IDC_WIZ_ACTION_EXECUTE);
        Click(hwnd, kNextButton);
        titles.push_back(PageTitle(hwnd));
        Type(hwnd, IDC_WIZ_MACRO, "Start ");
        // An empty selection at 6 puts the caret behind the six characters of "Start ", so the tag
        // lands at the end of the text.
        SendDlgItemMessageA(Page(hwnd), IDC_WIZ_MACRO, EM_SETSEL, 6, 6);
        Click(Page(hwnd), IDC_WIZ_INSERT_COMMAND);
        Click(hwnd, kNextButton);
        titles.push_back(PageTitle(hwnd));
        // Name and description are both typed with outer spaces, but only the name is expected to
        // lose them: "Notepad" against " opens it ".
        Type(hwnd, IDC_WIZ_NAME, "  Notepad  ");
        Type(hwnd, IDC_WIZ_DESCRIPTION, " opens it ");
        Click(hwnd, kNextButton);
        titles.push_back(PageTitle(hwnd));
        autoShortcutShown = Text(hwnd, IDC_WIZ_TEXT_SHORTCUT) == "wa";
        clipboardOffered = Enabled(hwnd, IDC_WIZ_CLIPBOARD);
        // Overwrites the automatic "wa". The lookups at the end check that "np" took its place in
        // the map and that "wa" didn't stay behind.
        Type(hwnd, IDC_WIZ_TEXT_SHORTCUT, "np");
        // The hot key control takes the key in the low byte and the HOTKEYF modifiers in the high
        // byte of one word.
        SendDlgItemMessageA(Page(hwnd), IDC_WIZ_KEY_SHORTCUT, HKM_SETHOTKEY, MAKEWORD('N', HOTKEYF_CONTROL | HOTKEYF_ALT), 0);
        Click(Page(hwnd), IDC_WIZ_AUTO_EXPAND);
        Click(Page(hwnd), IDC_WIZ_PART_OF_WORD);
        Click(hwnd, kNextButton);
        titles.push_back(PageTitle(hwnd));
        ChooseFolder(hwnd, "Mail");
        Click(hwnd, kNextButton);
        titles.push_back(PageTitle(hwnd));
        Click(hwnd, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_FALSE(backOnFirst);
    EXPECT_EQ(titles, (std::vector<std::string>{"Action", "Macro", "Name and Description ", "Properties", "Folder",
                                                "Finished"}));
    EXPECT_TRUE(autoShortcutShown) << "the Properties page shows the automatic shortcut";
    EXPECT_FALSE(clipboardOffered) << "the inserted <open> tag takes the paste mode away";
    EXPECT_TRUE(sheet.IsDone());
    ASSERT_EQ(g_added, std::vector<CItem*>{item});
    EXPECT_STREQ(item->m_macro.GetString(), "Start <open>(\"notepad.exe\")");
    EXPECT_STREQ(item->m_name.GetString(), "Notepad");
    EXPECT_STREQ(item->m_description.GetString(), " opens it ");
    EXPECT_STREQ(item->GetTextShortcut().GetString(), "np");
    // The item keeps the modifiers in the high word, with the control's own bits: HOTKEYF_CONTROL
    // is 2 and HOTKEYF_ALT is 4, hence 6. The MOD_ values of RegisterHotKey would give 3 for the
    // same keys.
    EXPECT_EQ(item->m_keyShortcut, (6u << 16) | 'N');
    EXPECT_EQ(item->m_autoExpand, 1);
    EXPECT_EQ(item->m_canBePartOfWord, 1);
    EXPECT_EQ(item->m_passTextThroughClipboard, 0);
    EXPECT_EQ(item->m_folder, &m_mailFolder);
    // The walk touches none of these four options, so they have to stay 0.
    EXPECT_EQ(item->m_showInTray + item->m_runAtStartup + item->m_runInSeparateProcess + item->m_isTemplate, 0);
    ASSERT_NE(LookupTextShortcut("np"), nullptr) << "the new shortcut is in the map";
    EXPECT_EQ(LookupTextShortcut("wa"), nullptr);
}

// Each macro is walked to the Folder page, with the paste option checked where it is offered. The
// walk then returns to the Macro page and makes the option unavailable, which has to clear it on
// the page and in the item.
TEST_F(MacroWizardTest, PasteModeFollowsTheMacroAndTheThreeOptionsReachTheItemAsChecked)
{
    struct Case {
        const char* macro;
        bool offered;
    };
    // A tag doesn't rule out the paste mode by its mere presence: <f1> between words leaves it
    // offered, while <wx> and <enter> take it away, even behind plain text.
    const Case cases[] = {{"Plain words", true}, {"Help <f1> here", true}, {"<wx>(500)", false}, {"a<enter>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        CWAddMacroSheet sheet;
        // Starts as the opposite of the expected value, so that a walk which never reaches the
        // Properties page fails.
        bool offered = !c.offered;
        bool checkedAfter = true;
        RunDialogScenario(sheet, [&](HWND hwnd) {
            Click(hwnd, kNextButton);
            Type(hwnd, IDC_WIZ_MACRO, c.macro);
            Click(hwnd, kNextButton);
            Type(hwnd, IDC_WIZ_NAME, "n");
            Click(hwnd, kNextButton);
            offered = Enabled(hwnd, IDC_WIZ_CLIPBOARD);
            if (offered)
                Click(Page(hwnd), IDC_WIZ_CLIPBOARD);
            Click(hwnd, kNextButton);
            // Back to the macro: a tag typed now takes the checked option away again.
            Click(hwnd, kBackButton);
            // Together with the click above, these go from Folder through Properties and Name to
            // Macro.
            Click(hwnd, kBackButton);
            Click(hwnd, kBackButton);
            // Replaces the whole macro, so even the text that allowed the option before is gone.
            // The name typed earlier still lets the Name page be passed.
            Type(hwnd, IDC_WIZ_MACRO, "<tab>");
            Click(hwnd, kNextButton);
            Click(hwnd, kNextButton);
            checkedAfter = Checked(hwnd, IDC_WIZ_CLIPBOARD) || Enabled(hwnd, IDC_WIZ_CLIPBOARD);
            // Properties is left forwards again before the wizard is cancelled, so the item is
            // checked after the page has been left with the option gone, not just after the first
            // pass.
            Click(hwnd, kNextButton);
            Click(hwnd, IDCANCEL);
        });
        EXPECT_EQ(offered, c.offered);
        EXPECT_FALSE(checkedAfter);
        // The item can still be read here after the cancel, because the sheet is in scope.
        EXPECT_EQ(sheet.GetItem()->m_passTextThroughClipboard, 0);
    }
}

TEST_F(MacroWizardTest, TheNamePageAsksForANameOrAShortcutAndStays)
{
    struct Case {
        int allowBlank;
        int numbering;
        const char* typed;
        UINT message;       // 0: the page is left
    };
    // Spaces alone count as no name, even when numbering supplies a shortcut. Where blank names
    // are allowed, an automatic shortcut is enough to go on, but with numbering off there is
    // neither and the page stays. In the last case the name "x" is enough without any shortcut.
    const Case cases[] = {
        {0, 1, "   ", IDP_ENTER_MACRO_NAME},
        {1, 1, "", 0},
        {1, 0, "", IDP_NO_NAME_OR_SHORTCUT},
        {0, 0, " x ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "allow blank " << c.allowBlank << ", numbering " << c.numbering);
        // Both settings are in place before the sheet exists, so they hold whenever the wizard
        // reads them.
        AppProfile().WriteProfileInt("Settings_Settings", "AllowBlankName", c.allowBlank);
        SetUseTextShortcutsSeq(c.numbering);
        // SetUp clears the log only once per test, and the count of one message below is meant per
        // case.
        g_messages.clear();
        CWAddMacroSheet sheet;
        std::string after;
        RunDialogScenario(sheet, [&](HWND hwnd) {
            Click(hwnd, kNextButton);
            // An empty macro doesn't hold the Macro page, so two steps reach the Name page with
            // nothing typed.
            Click(hwnd, kNextButton);
            Type(hwnd, IDC_WIZ_NAME, c.typed);
            Click(hwnd, kNextButton);
            after = PageTitle(hwnd);
            Click(hwnd, IDCANCEL);
        });
        if (c.message) {
            // An ASSERT, because the next line reads the first element and must not run on an
            // empty list.
            ASSERT_EQ(g_messages.size(), 1u);
            EXPECT_EQ(g_messages[0], LoadResourceString(c.message).GetString());
            EXPECT_EQ(after, "Name and Description ");
        } else {
            EXPECT_TRUE(g_messages.empty());
            EXPECT_EQ(after, "Properties");
        }
    }
}

// Borrowed from the test that installs AnswerPicker, which has to set it before the picker can
// open.
CItem* g_pickedItem = nullptr;
// Answers the item picker with the item set by the test and cancels any other dialog. It also
// checks that the wizard opened the picker for choosing items.
INT_PTR AnswerPicker(CDialog& dialog)
{
    auto* picker = dynamic_cast<CSelectMacroDlg*>(&dialog);
    if (!picker)
        return IDCANCEL;
    EXPECT_EQ(picker->m_mode, SelectItems);
    picker->m_chosenItem = g_pickedItem;
    return IDOK;
}

TEST_F(MacroWizardTest, TheQuestionMarkCopiesBothShortcutsOfTheChosenItem)
{
    CItem other;
    other.SetTextShortcut("oth");
    // Modifier 1 is HOTKEYF_SHIFT, so this is Shift+F5 in the item's layout.
    other.m_keyShortcut = (1u << 16) | VK_F5;
    g_pickedItem = &other;
    CDialog::SetModalOverride(&AnswerPicker);
    CWAddMacroSheet sheet;
    std::string shown;
    WORD key = 0;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        Click(hwnd, kNextButton);
        Click(hwnd, kNextButton);
        Type(hwnd, IDC_WIZ_NAME, "n");
        Click(hwnd, kNextButton);
        // Text that the picked item's shortcut has to replace, not extend.
        Type(hwnd, IDC_WIZ_TEXT_SHORTCUT, "typed");
        Click(Page(hwnd), IDC_WIZ_PICK);
        shown = Text(hwnd, IDC_WIZ_TEXT_SHORTCUT);
        // The message returns the key in the low byte and the modifiers in the high byte, so the 1
        // from the item's high word has to arrive as HOTKEYF_SHIFT in the high byte.
        key = static_cast<WORD>(SendDlgItemMessageA(Page(hwnd), IDC_WIZ_KEY_SHORTCUT, HKM_GETHOTKEY, 0, 0));
        Click(hwnd, kNextButton);
        Click(hwnd, IDCANCEL);
    });
    EXPECT_EQ(shown, "oth");
    EXPECT_EQ(key, MAKEWORD(VK_F5, HOTKEYF_SHIFT));
}

TEST_F(MacroWizardTest, ControlPanelOpensTheSystemDialogOnItsAppletActionAndCancelInsertsNothing)
{
    CDialog::SetModalOverride(&AnswerCommandDialog);
    // The variable is global, so it is set back to a value that shows when the system dialog was
    // never opened.
    g_systemAction = -1;
    CWAddMacroSheet sheet;
    std::string macro;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        Click(Page(hwnd), IDC_WIZ_ACTION_CONTROL_PANEL);
        Click(hwnd, kNextButton);
        Type(hwnd, IDC_WIZ_MACRO, "kept");
        Click(Page(hwnd), IDC_WIZ_INSERT_COMMAND);
        macro = Text(hwnd, IDC_WIZ_MACRO);
        Click(hwnd, IDCANCEL);
    });
    EXPECT_EQ(g_systemAction, kControlPanelSystemAction);
    EXPECT_EQ(macro, "kept");
}

// The simple commands' popup: its Date... and Time... entries open the real dialogs, whose tag
// takes the place of the selected text; a cancelled dialog leaves the macro as it was.
TEST_F(MacroWizardTest, DateAndTimeFromTheSimplePopupReplaceTheSelectedText)
{
    // The hook is installed by hand here, because it has to serve the sheet and the command
    // dialogs opened from inside it.
    CWAddMacroSheet sheet;
    HWND sheetWindow = nullptr;
    std::vector<std::string> opened;   // the captions of the command dialogs, in order
    std::vector<std::string> popupEntries;
    std::string afterDate, afterTime, afterCancel;
    bool timeCancelled = false;
    // Runs inside the hook's call for the sheet. Each entry chosen from the popup opens a dialog,
    // which enters the hook a second time while this walk is still on the stack.
    std::function<void(HWND)> walk = [&](HWND hwnd) {
        Click(hwnd, kNextButton);   // "Simple commands" is the preset action
        HWND page = Page(hwnd);
        Type(hwnd, IDC_WIZ_MACRO, "Due DATE at TIME");
        // Selects the characters from "from" up to but not including "to", opens the popup and
        // picks the entry by its underlined letter. A failed ASSERT leaves only this lambda, not
        // the walk.
        auto chooseFromPopup = [&](int from, int to, UINT letter) {
            SendDlgItemMessageA(page, IDC_WIZ_MACRO, EM_SETSEL, from, to);
            Click(page, IDC_WIZ_INSERT_COMMAND);
            CPopupMenu* popup = CPopupMenu::GetActive();
            ASSERT_NE(popup, nullptr);
            // Refilled at each opening, so the comparison at the end sees the entries of the last
            // one.
            popupEntries.clear();
            for (int i = 0; i < popup->GetEntryCount(); ++i)
                popupEntries.emplace_back(popup->GetEntryText(i).GetString());
            // The dialog opened by the letter is answered by the hook before this call returns, so
            // the macro text can be read straight afterwards.
            popup->OnKeyDown(letter);
            EXPECT_EQ(CPopupMenu::GetActive(), nullptr);
        };
        // In "Due DATE at TIME" the word DATE covers positions 4 to 7.
        chooseFromPopup(4, 8, 'D');
        afterDate = Text(hwnd, IDC_WIZ_MACRO);
        // Searched for anew, because the date tag is longer than the word it replaced: 19
        // characters for 4 move TIME from position 12 to 27.
        const int timeAt = static_cast<int>(afterDate.find("TIME"));
        chooseFromPopup(timeAt, timeAt + 4, 'T');
        afterTime = Text(hwnd, IDC_WIZ_MACRO);
        // From here on the hook presses Cancel. The text "Due" is selected next, and it would
        // vanish if the cancelled dialog still inserted its tag.
        timeCancelled = true;
        chooseFromPopup(0, 3, 'T');
        afterCancel = Text(hwnd, IDC_WIZ_MACRO);
        Click(hwnd, IDCANCEL);
    };
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (event != DialogTestEvent::Initialised)
            return;
        HWND hwnd = window.GetSafeHwnd();
        if (&window == &sheet) {
            // Stored before the walk starts, as the dialogs opened during the walk compare their
            // parent with it.
            sheetWindow = hwnd;
            walk(hwnd);
            return;
        }
        char caption[64] = {};
        GetWindowTextA(hwnd, caption, sizeof caption);
        opened.emplace_back(caption);
        EXPECT_EQ(GetParent(hwnd), sheetWindow) << "the wizard waits under its command dialog";
        if (dynamic_cast<CDateDlg*>(&window))
            dialog_script::Choose(hwnd, IDC_DATE_FORMAT, 0);
        // The shift comes back as the first argument of the <time> tag.
        if (dynamic_cast<CTimeDlg*>(&window))
            dialog_script::Type(hwnd, IDC_TIME_SHIFT, "30");
        Click(hwnd, timeCancelled ? IDCANCEL : IDOK);
    });
    sheet.DoModal();
    // The hook refers to locals of this test, so it is removed as soon as the sheet has closed.
    SetDialogTestHook(nullptr);
    EXPECT_EQ(popupEntries, (std::vector<std::string>{"&Date...", "&Time..."}));
    EXPECT_EQ(opened, (std::vector<std::string>{"Date", "Time", "Time"}));
    EXPECT_EQ(afterDate, "Due <date>(0,\"/\",1,1,0) at TIME");
    EXPECT_EQ(afterTime, "Due <date>(0,\"/\",1,1,0) at <time>(30, 1, 1, 1, 0, 0)");
    EXPECT_EQ(afterCancel, afterTime);
}

TEST_F(MacroWizardTest, AFinishThatCannotAddTheItemSaysSoAndKeepsTheWizardOpen)
{
    WizardHostDouble::refuseAdd = TRUE;
    std::string afterFinish;
    {
        // The inner scope destroys the sheet before the shortcut map and the numbering are
        // checked.
        CWAddMacroSheet sheet;
        INT_PTR result = RunDialogScenario(sheet, [&](HWND hwnd) {
            Click(hwnd, kNextButton);
            Click(hwnd, kNextButton);
            Type(hwnd, IDC_WIZ_NAME, "n");
            Click(hwnd, kNextButton);
            Click(hwnd, kNextButton);
            ChooseFolder(hwnd, "Home");   // no folder behind the node: stays
            Click(hwnd, kNextButton);
            ChooseFolder(hwnd, "Work");
            Click(hwnd, kNextButton);
            Click(hwnd, kFinishButton);
            afterFinish = PageTitle(hwnd);
            // The refused Finish leaves the sheet running, so it has to be closed by hand, and the
            // result is therefore IDCANCEL.
            Click(hwnd, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(sheet.IsDone());
    }
    EXPECT_EQ(afterFinish, "Finished");
    // One message in all: the Folder page that stayed on "Home" showed none through the replaced
    // message box.
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], kWizardItemNotAdded);
    EXPECT_EQ(LookupTextShortcut("wa"), nullptr) << "the item was discarded";
    CString next = NextAutoTextShortcut();
    EXPECT_STREQ(next.GetString(), "wa") << "its automatic shortcut was given back";
}

TEST_F(MacroWizardTest, WithoutADocumentTheFolderPageIsEmptyAndCannotBeLeft)
{
    // Takes away the host that SetUp installed, and the folder tree with it.
    ResetItemWizardHost();
    CWAddMacroSheet sheet;
    // A count the tree can't have here, so a walk that stops early isn't mistaken for an empty
    // tree.
    size_t nodes = 99;
    std::string after;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        Click(hwnd, kNextButton);
        Click(hwnd, kNextButton);
        Type(hwnd, IDC_WIZ_NAME, "n");
        Click(hwnd, kNextButton);
        Click(hwnd, kNextButton);
        nodes = TreeView_GetCount(GetDlgItem(Page(hwnd), IDC_WIZ_FOLDER_TREE));
        Click(hwnd, kNextButton);
        after = PageTitle(hwnd);
        Click(hwnd, IDCANCEL);
    });
    EXPECT_EQ(nodes, 0u);
    EXPECT_EQ(after, "Folder");
}

TEST_F(MacroWizardTest, QuickListClosesTheWizardAndAsksTheMainWindowForTheQuickListWizard)
{
    // Exists before the sheet and outlives it, so a command sent while the wizard closes is still
    // recorded.
    CommandRecordingMainWindow main;
    INT_PTR result = 0;
    {
        CWAddMacroSheet sheet;
        result = RunDialogScenario(sheet, [&](HWND hwnd) {
            Click(Page(hwnd), IDC_WIZ_ACTION_QUICKLIST);
            // The walk ends here without a cancel, because Next itself closes the sheet for this
            // action.
            Click(hwnd, kNextButton);
        });
        EXPECT_FALSE(sheet.IsDone());
    }
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(LookupTextShortcut("wa"), nullptr);
    EXPECT_STREQ(NextAutoTextShortcut().GetString(), "wa") << "the shortcut was given back before the next wizard";
    EXPECT_EQ(main.Commands(), std::vector<UINT>{ID_QUICKLIST_WIZARD});
}

TEST_F(MacroWizardTest, HelpOpensTheContextOfTheActivePage)
{
    HelpRecorder help;
    CWAddMacroSheet sheet;
    RunDialogScenario(sheet, [&](HWND hwnd) {
        AskHelpOnEachPage(hwnd, 4, 2, IDC_WIZ_NAME);
        Click(hwnd, IDCANCEL);
    });
    // Compared in the order of asking, so two pages with swapped contexts would fail.
    EXPECT_EQ(help.asked, (std::vector<DWORD_PTR>{81, 82, 74, 73}));
}

TEST_F(MacroWizardTest, TheDocumentCommandHoldsTheDialogStateAroundTheWizard)
{
    // Static, so that the lambda below can write to it without a capture and still convert to a
    // plain function pointer.
    static int s_stateDuring = -1;
    InstallMacroWizard();
    ASSERT_NE(g_macroWizard, nullptr);
    // Replaces the wizard that was just installed, so the command only records the state and no
    // sheet opens.
    g_macroWizard = [] { s_stateDuring = g_appState; };
    COrbKeysDoc document;
    // The document lives on the stack and must not delete itself.
    document.m_bAutoDelete = FALSE;
    // Starts in a state other than StateDialog, so that both the change and the return can be
    // seen.
    StoreAppState(StateActive);
    EXPECT_TRUE(document.OnCmdMsg(ID_TOOLS_MACRO_WIZARD, nullptr));
    EXPECT_EQ(s_stateDuring, StateDialog);
    EXPECT_EQ(g_appState, StateActive);
    // The stub is global and would otherwise still answer the command in later tests.
    g_macroWizard = nullptr;
}

} // namespace
