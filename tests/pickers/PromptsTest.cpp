// The one-value prompts and the password dialogs through their real windows: the clash of an item
// with the default item resolved by typing into them, the password check, the fixed-password flag,
// the hidden password edits and the help.
#include "tests/support/CommandDialogScript.h"
#include "tests/support/DialogDriving.h"
#include "dialogs/pickers/ClashPromptDialogs.h"
#include "dialogs/pickers/EnterPasswordDlg.h"
#include "dialogs/pickers/HotKeyDlg.h"
#include "dialogs/pickers/ParamDlg.h"
#include "dialogs/pickers/SetPasswordDlg.h"
#include "fw/DialogTestHook.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DWORD C = HotkeyCtrl, A = HotkeyAlt;

using dialog_script::Click;
using dialog_script::Text;

std::vector<std::string> g_boxes;
// Answers OK at once and keeps only the text. A real message box would wait for a click and block
// the test.
int RecordBox(HWND, const char* text, const char*, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}

class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seams are global, so they are reset both before and after each test, and the
        // recorder is installed only after the reset.
        ResetSeams();
        g_prompts.messageBox = RecordBox;
        g_boxes.clear();
    }
    void TearDown() override { ResetSeams(); }
};

// ---- The clash with the default item, resolved through the real prompts ----

class ClashTest : public PromptsTest {
protected:
    void SetUp() override
    {
        // The base goes first so that its reset comes before the hooks installed here.
        PromptsTest::SetUp();
        InstallClashPromptDialogs();
        // Set after the dialogs are installed, so this answer is the one in force. The rename
        // question is answered yes without a window, and the first dialog to open is the prompt
        // itself.
        g_clashPrompts.askRename = [] { return IDYES; };
        m_default.m_keyShortcut = MakeHotkey(C | A, 'J');
        m_default.m_textShortcut = "dflt";
        // A global pointer into the fixture; TearDown clears it before the item is destroyed.
        DefaultItem = &m_default;
    }
    void TearDown() override
    {
        DefaultItem = nullptr;
        ResetClashPrompts();
        PromptsTest::TearDown();
    }

    CItem m_default;
};

TEST_F(ClashTest, ANewTextShortcutTypedIntoTheParamPrompt)
{
    CItem item;
    // Only the text matches the default item, so the clash leads to the text prompt and not to the
    // key prompt.
    item.m_textShortcut = "dflt";
    std::string caption, label, preset;
    BOOL resolved = FALSE;
    // The first function opens the dialog and the second drives it. The answer is kept through the
    // assignment inside the cast, because the wrapper must return an INT_PTR.
    RunFirstDialog([&] { return static_cast<INT_PTR>(resolved = ItemIndex::ResolveClash(&item)); },
          [&](CDialog& dlg) {
              caption = dlg.GetWindowText().GetString();
              label = Text(dlg, IDC_PARAM_LABEL);
              preset = Text(dlg, IDC_PARAM_VALUE);
              dlg.SetDlgItemText(IDC_PARAM_VALUE, "mine");
              Click(dlg, IDOK);
          });
    EXPECT_TRUE(resolved);
    EXPECT_EQ(item.m_textShortcut, "mine");
    EXPECT_EQ(caption, "ORBKeys");
    EXPECT_EQ(label, "Enter name/text shortcut");
    EXPECT_EQ(preset, "dflt");
}

TEST_F(ClashTest, ANewKeyShortcutPressedInTheHotKeyPrompt)
{
    CItem item;
    item.m_keyShortcut = MakeHotkey(C | A, 'J');
    std::string preset, pressed;
    bool focusOnEdit = false;
    BOOL resolved = FALSE;
    RunFirstDialog([&] { return static_cast<INT_PTR>(resolved = ItemIndex::ResolveClash(&item)); },
          [&](CDialog& dlg) {
              // Sent keys go to the focused window, so the capture below depends on the prompt
              // placing the focus in its edit.
              focusOnEdit = GetFocus() == dlg.GetDlgItemHandle(IDC_HOTKEY_EDIT);
              preset = Text(dlg, IDC_HOTKEY_EDIT);
              SendKeys({{'v', VK_CONTROL}, {'v', VK_MENU}, {'v', 'K'}, {'^', 'K'}, {'^', VK_MENU}, {'^', VK_CONTROL}});
              PumpDialogKeys(dlg.m_hWnd);
              pressed = Text(dlg, IDC_HOTKEY_EDIT);
              Click(dlg, IDOK);
          });
    EXPECT_TRUE(focusOnEdit);
    EXPECT_EQ(preset, "Ctrl + Alt + J");
    EXPECT_EQ(pressed, "Ctrl + Alt + K");
    EXPECT_TRUE(resolved);
    EXPECT_EQ(item.m_keyShortcut, MakeHotkey(C | A, 'K'));
}

TEST_F(ClashTest, CancelOfEitherPromptLeavesTheClash)
{
    CItem byText;
    byText.m_textShortcut = "dflt";
    CItem byKey;
    byKey.m_keyShortcut = MakeHotkey(C | A, 'J');
    // One item clashes by text and the other by key, so the same steps cancel both kinds of
    // prompt.
    for (CItem* item : {&byText, &byKey}) {
        // Starts as TRUE, so the FALSE checked below must come from the call.
        BOOL resolved = TRUE;
        RunFirstDialog([&] { return static_cast<INT_PTR>(resolved = ItemIndex::ResolveClash(item)); },
              [&](CDialog& dlg) {
                  dlg.SetDlgItemText(IDC_PARAM_VALUE, "other");
                  Click(dlg, IDCANCEL);
              });
        EXPECT_FALSE(resolved);
    }
    EXPECT_EQ(byText.m_textShortcut, "dflt");
    EXPECT_EQ(byKey.m_keyShortcut, MakeHotkey(C | A, 'J'));
}

// ---- Password dialogs ----

TEST_F(PromptsTest, SetPasswordRefusesADifferentConfirmationAndStaysOpen)
{
    CSetPasswordDlg dlg;
    dlg.m_password = dlg.m_confirmation = "Secret";
    bool stayed = false;
    INT_PTR result = RunFirstDialog([&] { return dlg.DoModal(); }, [&](CDialog& d) {
        d.SetDlgItemText(IDC_PASSWORD, "Secret2");
        // Differs from the password only in the case of its first letter, which must be enough for
        // a refusal.
        d.SetDlgItemText(IDC_PASSWORD_CONFIRM, "secret2");   // the case counts
        Click(d, IDOK);
        stayed = IsWindowVisible(d.m_hWnd) != FALSE;
        // The same open dialog is corrected and confirmed again, showing that a refusal leaves it
        // usable.
        d.SetDlgItemText(IDC_PASSWORD_CONFIRM, "Secret2");
        d.CheckDlgButton(IDC_PASSWORD_ENABLED, BST_CHECKED);
        Click(d, IDOK);
    });
    EXPECT_TRUE(stayed);
    // Exactly one box: the first OK was refused with a message and the second passed without one.
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"The passwords doesn't match !"}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_password, "Secret2");
    EXPECT_EQ(dlg.m_enabled, 1);
}

TEST_F(PromptsTest, AFixedPasswordLetsOnlyEnabledChange)
{
    CSetPasswordDlg dlg;
    dlg.m_password = dlg.m_confirmation = "Folder";
    dlg.m_enabled = 1;
    dlg.m_fixedPassword = 1;
    // Each flag starts opposite to what is expected, so a scenario that never ran would fail the
    // checks.
    bool passwordEnabled = true, confirmEnabled = true, checkEnabled = false;
    RunFirstDialog([&] { return dlg.DoModal(); }, [&](CDialog& d) {
        passwordEnabled = IsWindowEnabled(d.GetDlgItemHandle(IDC_PASSWORD));
        confirmEnabled = IsWindowEnabled(d.GetDlgItemHandle(IDC_PASSWORD_CONFIRM));
        checkEnabled = IsWindowEnabled(d.GetDlgItemHandle(IDC_PASSWORD_ENABLED));
        // The check box is the one control still enabled. Clearing it must reach m_enabled while
        // the password stays "Folder".
        d.CheckDlgButton(IDC_PASSWORD_ENABLED, BST_UNCHECKED);
        Click(d, IDOK);
    });
    EXPECT_FALSE(passwordEnabled);
    EXPECT_FALSE(confirmEnabled);
    EXPECT_TRUE(checkEnabled);
    EXPECT_EQ(dlg.m_password, "Folder");
    EXPECT_EQ(dlg.m_enabled, 0);
}

TEST_F(PromptsTest, PasswordEditsHideWhatTheyHold)
{
    struct Edit {
        int id;
        bool hidden;
    };
    std::vector<Edit> edits;
    // Shared by both password dialogs. It notes the edits and then cancels, which ends the modal
    // call that is waiting.
    auto readStyles = [&](CDialog& d, std::initializer_list<int> ids) {
        for (int id : ids) {
            HWND edit = d.GetDlgItemHandle(id);
            // Both the style bit and a non-zero password character are required, so an edit with
            // the style but no masking character would not count as hidden.
            edits.push_back({id, (GetWindowLongA(edit, GWL_STYLE) & ES_PASSWORD) != 0
                                     && SendMessageA(edit, EM_GETPASSWORDCHAR, 0, 0) != 0});
        }
        Click(d, IDCANCEL);
    };
    CSetPasswordDlg setDlg;
    setDlg.m_password = setDlg.m_confirmation = "Stored";
    RunFirstDialog([&] { return setDlg.DoModal(); }, [&](CDialog& d) { readStyles(d, {IDC_PASSWORD, IDC_PASSWORD_CONFIRM}); });
    CEnterPasswordDlg enterDlg;
    RunFirstDialog([&] { return enterDlg.DoModal(); }, [&](CDialog& d) { readStyles(d, {IDC_PASSWORD}); });
    // Two edits from the first dialog and one from the second. Without this check an empty list
    // would pass the loop below.
    ASSERT_EQ(edits.size(), 3u);
    for (const Edit& edit : edits)
        EXPECT_TRUE(edit.hidden) << edit.id;
}

TEST_F(PromptsTest, EnterPasswordShowsThePromptAndGivesTheTypedPassword)
{
    const char* prompt = "The folder \"Work\" is locked.\r\nEnter its password.";
    std::string shown;
    bool readOnly = false;
    CString typed;
    INT_PTR result = RunFirstDialog([&] { return AskFolderPassword(nullptr, prompt, typed); }, [&](CDialog& d) {
        shown = Text(d, IDC_PASSWORD_PROMPT);
        readOnly = (GetWindowLongA(d.GetDlgItemHandle(IDC_PASSWORD_PROMPT), GWL_STYLE) & ES_READONLY) != 0;
        d.SetDlgItemText(IDC_PASSWORD, "Open Sesame");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, prompt);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(typed, "Open Sesame");

    // The variable still holds "Open Sesame" from the first call. Cancel must empty it, so neither
    // the old password nor the half-typed one is left for the caller.
    result = RunFirstDialog([&] { return AskFolderPassword(nullptr, prompt, typed); }, [&](CDialog& d) {
        d.SetDlgItemText(IDC_PASSWORD, "half typed");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(typed, "");
}

struct HelpCall {
    std::string file;
    UINT command;
    std::string topic;
};
std::vector<HelpCall> g_helpCalls;
// The data argument carries a pointer to the topic text. It is copied into a string during the
// call, with null noted as empty, and the null result means that no help window was opened.
HWND RecordHelp(HWND, const char* file, UINT command, DWORD_PTR data)
{
    g_helpCalls.push_back({file, command, data ? reinterpret_cast<const char*>(data) : ""});
    return nullptr;
}

TEST_F(PromptsTest, TheHelpButtonAndF1OpenThePasswordTopic)
{
    // The whole seam is saved here and put back by hand below.
    HelpSeam saved = g_help;
    g_help.htmlHelp = RecordHelp;
    g_helpCalls.clear();
    g_helpFilePath = "C:\\ORB\\orbkeys3.chm";
    CSetPasswordDlg dlg;
    RunFirstDialog([&] { return dlg.DoModal(); }, [&](CDialog& d) {
        Click(d, IDHELP);
        SendKeys({{'v', VK_F1}, {'^', VK_F1}});
        // F1 is real input that arrives through the message queue, so the test pumps until the
        // second call is recorded before it cancels the dialog.
        PumpDialogUntil(d.m_hWnd, [] { return g_helpCalls.size() >= 2; });
        Click(d, IDCANCEL);
    });
    // Restored before the checks, because a failed ASSERT returns at once and would leave the
    // recorder in place for later tests.
    g_help = saved;
    ASSERT_EQ(g_helpCalls.size(), 2u);
    // The button and the key must give the same file, command and topic.
    for (const HelpCall& call : g_helpCalls) {
        EXPECT_EQ(call.file, "C:\\ORB\\orbkeys3.chm");
        EXPECT_EQ(call.command, kHelpDisplayTopic);
        EXPECT_EQ(call.topic, "::/Password.htm");
    }
}

} // namespace
