// Edit syntax with the real command dialogs: a command reopens in its dialog with its values, so
// "Insert" without a change writes the same command back; a malformed one says "Syntax error.".
#include "dialogs/syntax/EditSyntax.h"
#include "fw/CWnd.h"
#include "fw/DialogTestHook.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs in step with g_messageStyles: one message box adds one element to each, so the last style
// belongs to the last text.
std::vector<std::string> g_messages;
std::vector<UINT> g_messageStyles;

// Stands in for the message box and answers IDOK at once. Unlike a plain text recorder it keeps
// the style too, from which a test can tell the icon.
int RecordMessage(HWND, const char* text, const char*, UINT style)
{
    g_messages.emplace_back(text);
    g_messageStyles.push_back(style);
    return IDOK;
}

// Gives each test empty message lists and a recording message box, and offers Edit, which runs one
// command through EditCommand while a dialog hook plays the user.
class EditSyntaxDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The QuickList dialog holds a list view, as the program's start registers it.
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        ResetSeams();
        // Follows the reset, which could otherwise undo it.
        g_prompts.messageBox = &RecordMessage;
        g_messages.clear();
        g_messageStyles.clear();
    }
    void TearDown() override
    {
        // Edit removes its own hook; doing it here as well keeps a hook from reaching the next
        // test, where the locals it refers to would be gone.
        SetDialogTestHook(nullptr);
        ResetSeams();
    }

    // Edits `command`; `answer` runs in the dialog that opens (none by default: OK at once).
    EditSyntaxOutcome Edit(const char* command, CString& result, const std::function<void(HWND)>& answer = {})
    {
        // Emptied on each call, so that an empty caption afterwards means that no dialog opened
        // for this command.
        m_opened.clear();
        // Captures by reference, which holds because the dialog opens and closes within
        // EditCommand below and the hook is removed before this method returns.
        SetDialogTestHook([&](CWnd& dialog, DialogTestEvent event) {
            if (event != DialogTestEvent::Initialised)
                return;
            HWND window = dialog.GetSafeHwnd();
            char caption[64] = {};
            GetWindowTextA(window, caption, sizeof(caption));
            m_opened = caption;
            // An answer has to press a button itself, because OK is pressed here only when there
            // is none; a dialog that nobody closes would keep the test waiting.
            if (answer)
                answer(window);
            else
                SendMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
        });
        EditSyntaxOutcome outcome = EditCommand(nullptr, command, result);
        SetDialogTestHook(nullptr);
        return outcome;
    }

    std::string m_opened;   // the caption of the dialog that opened
};

// A round trip: the command is read into its dialog, OK is pressed, and the text written back is
// compared character by character, blanks after commas included. Hence <filecreate>("a.txt",0) is
// listed without a blank and <filecopy>("a", "b", 1, 0) with them.
TEST_F(EditSyntaxDialogsTest, EveryCommandComesBackAsItWasWhenConfirmedUnchanged)
{
    struct Case {
        const char* command;
        const char* dialog;
        const char* back;   // null: the command itself
    };
    const Case cases[] = {
        {"<wx>(500)", "Wait", nullptr},
        {"<date>(0,\"-\",0,1,3)", "Date", nullptr},
        {"<time>(5, 0, 1, 0, 1, 1)", "Time", nullptr},
        {"<td:m>(2)", "Date", nullptr},
        {"<td:y>(-1)", "Date", nullptr},
        {"<waitfor>(\"WIN\",\"OPEN\",\"Note (1)\", 500, 1)", "Wait for", nullptr},
        {"<waitfor>(\"MOUSE\",\"Click\",\"<mmbu>\", 0, 0)", "Wait for", nullptr},
        {"<waitfor>(\"CLIP\",\"SET\",\"\", 100, 0)", "Wait for", nullptr},
        // The working folder is the program's own again.
        {"<open>(\"C:\\apps\\tool.exe\", \"-x\", \"C:\\other\\\", 1, 0)", "Execute application",
         "<open>(\"C:\\apps\\tool.exe\", \"-x\", \"C:\\apps\\\", 1, 0)"},
        {"<filecreate>(\"a.txt\",0)", "File", nullptr},
        {"<fileopen>(\"a.txt\", 2)", "File", nullptr},
        {"<filecopy>(\"a\", \"b\", 1, 0)", "File", nullptr},
        {"<filemove>(\"a\", \"b\", 0, 0)", "File", nullptr},
        {"<filedel>(\"a*\", 1, 0)", "File", nullptr},
        {"<fldcreate>(\"d\",0)", "Folder", nullptr},
        {"<fldopen>(\"d\", 1)", "Folder", nullptr},
        {"<fldcopy>(\"d\", \"e\", 0, 0)", "Folder", nullptr},
        {"<fldmove>(\"d\", \"e\", 0, 0)", "Folder", nullptr},
        {"<flddel>(\"d\",0)", "Folder", nullptr},
        {"<www>(\"http://example.org\", 2)", "Web Page", nullptr},
        {"<email>(\"a@example.org\",1)", "Email", nullptr},
        {"<ftp_getfile>(\"l\", \"r\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<ftp_putfile>(\"l\", \"r\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<ftp_delfile>(\"\", \"r\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<ftp_renamefile>(\"old\", \"new\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<ftp_createdir>(\"\", \"r\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<ftp_deldir>(\"\", \"r\", \"u\", \"p\")", "FTP Transfer", nullptr},
        {"<actwin>(\"Note\", 1, 2, \"np\")", "Activate window", nullptr},
        {"<actwin>(\"Note\", 0, 3, \"\")", "Activate window", nullptr},
        {"<winmove>(\"W\", 1, 10, 20)", "Window", nullptr},
        {"<winresize>(\"W\", 0, 300, 200)", "Window", nullptr},
        {"<winstate>(\"W\", \"MAX\")", "Window", nullptr},
        {"<winclose>(\"W\", 1)", "Window", nullptr},
        {"<shutdown>(\"REBOOT\", 1)", "System", nullptr},
        {"<setsystime>(1, 2, 3) ", "System", nullptr},
        {"<setsysdate>(2020, 1, 2) ", "System", nullptr},
        {"<ctrlpanel>(\"mouse\")", "System", nullptr},
        {"<beep>(\"a.wav\", 2)", "Sound File", nullptr},
        {"<msg>(1, 2, \"m\",\"t\", 0)", "Message Box", nullptr},
        {"<pause>(300, 400)", "Pause", nullptr},
        {"<pause>(-1, -1)", "Pause", nullptr},
        {"<mm>(5,6)", "Mouse", nullptr},
        {"<run>(\"Greeting\")", "Run macro", nullptr},
        {"<extmacro>(\"p.txt\", 1)", "External macro", nullptr},
        {"<insch>(\"x\",3)", "Insert spaces", nullptr},
        {"<qlist>(2, 15, 40, 50, 0, 1, 0, \"Pick\", \"Choose one\", \"sig1\", \"Signature\", \"adr\", \"Address\")",
         "Insert QuickList", nullptr},
        {"<qlist>(3, 30, 100, 100, 2, 0, 1, \"QuickList\", \"\")", "Insert QuickList", nullptr},
    };
    for (const Case& c : cases) {
        // The command as Edit syntax selects it: through its ")", so without a trailing blank.
        std::string command = c.command;
        // Only the command passed in loses the blank. The result is still compared with the listed
        // text, so <setsystime> and <setsysdate> must come back with the blank that was not given
        // to them.
        if (command.back() == ' ')
            command.pop_back();
        CString result;
        EXPECT_EQ(Edit(command.c_str(), result), EditSyntaxOutcome::Replace) << c.command;
        EXPECT_EQ(m_opened, c.dialog) << c.command;
        EXPECT_STREQ(result, c.back ? c.back : c.command) << c.command;
    }
    // The list is not cleared between cases, so this one check covers the whole table.
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(EditSyntaxDialogsTest, AChangedValueGoesIntoTheNewCommand)
{
    std::string shown;
    CString result;
    EXPECT_EQ(Edit("<wx>(500)", result,
                   [&](HWND wait) {
                       char text[32] = {};
                       // The time is read before it is overwritten, which proves that the dialog
                       // was filled from the command and not from its default.
                       GetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, text, sizeof(text));
                       shown = text;
                       SetDlgItemTextA(wait, IDC_CMD_WAIT_TIME, "750");
                       SendMessageA(GetDlgItem(wait, IDOK), BM_CLICK, 0, 0);
                   }),
              EditSyntaxOutcome::Replace);
    EXPECT_EQ(shown, "500");
    EXPECT_STREQ(result, "<wx>(750)");

    // The FTP dialog opens on the command's own action.
    int action = -1;
    // Cancel makes the outcome Unchanged, as for a command without a dialog; the selection is
    // therefore read in the hook before the button is pressed.
    EXPECT_EQ(Edit("<ftp_deldir>(\"\", \"r\", \"u\", \"p\")", result,
                   [&](HWND ftp) {
                       action = static_cast<int>(SendDlgItemMessageA(ftp, IDC_CMD_ACTION, CB_GETCURSEL, 0, 0));
                       SendMessageA(GetDlgItem(ftp, IDCANCEL), BM_CLICK, 0, 0);
                   }),
              EditSyntaxOutcome::Unchanged);
    // Counted from 0, the same number the catalogue uses in its request for "FTP Delete
    // directory", "?FTP:5".
    EXPECT_EQ(action, 5);
}

TEST_F(EditSyntaxDialogsTest, AQuickListReopensWithItsRowsAndPlace)
{
    int rows = 0;
    // Both start as the opposite of what is expected, so the test fails if the dialog never opens
    // and the hook never sets them.
    bool centred = false, xEnabled = true;
    CString result;
    // Seven numbers and two texts come first; the remaining six texts form the pairs a/A, b/B and
    // c/C, one row each, hence three rows. The outcome is not looked at, since the dialog is only
    // read and then cancelled.
    Edit("<qlist>(1, 5, 0, 0, 2, 0, 0, \"T\", \"H\", \"a\", \"A\", \"b\", \"B\", \"c\", \"C\")", result,
         [&](HWND list) {
             rows = static_cast<int>(SendDlgItemMessageA(list, IDC_QUICKLIST_LIST, LVM_GETITEMCOUNT, 0, 0));
             centred = IsDlgButtonChecked(list, IDC_QLIST_CENTRE) == BST_CHECKED;
             xEnabled = IsWindowEnabled(GetDlgItem(list, IDC_QLIST_X)) != FALSE;
             SendMessageA(GetDlgItem(list, IDCANCEL), BM_CLICK, 0, 0);
         });
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(centred);
    // A centred list takes no position of its own, so the x field is disabled while the centre box
    // is checked.
    EXPECT_FALSE(xEnabled);
}

TEST_F(EditSyntaxDialogsTest, AMalformedCommandSaysSyntaxErrorAndOpensNothing)
{
    // Three kinds of mistake: a missing comma after "Note", a letter where a number belongs, and a
    // text whose closing quote is missing.
    for (const char* command : {"<winmove>(\"Note\" 1, 10, 20)", "<wx>(x)", "<run>(\"unclosed)"}) {
        g_messages.clear();
        // Starts with a known text to show that a failed edit leaves the caller's result as it
        // was.
        CString result = "untouched";
        EXPECT_EQ(Edit(command, result), EditSyntaxOutcome::SyntaxError) << command;
        EXPECT_TRUE(m_opened.empty()) << command;
        EXPECT_STREQ(result, "untouched");
        // Has to be an ASSERT: the next line calls back() on the styles, which is undefined for an
        // empty vector, and a recorded message guarantees an element.
        ASSERT_EQ(g_messages, std::vector<std::string>{"Syntax error."}) << command;
        // The style also carries the button bits; the mask leaves only the icon to compare.
        EXPECT_EQ(g_messageStyles.back() & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
}

// These must end as Unchanged and not as SyntaxError, without a message. In "<winminall> <wx>(5)"
// the first command decides: the <wx> behind it would have a dialog, yet none opens.
TEST_F(EditSyntaxDialogsTest, ACommandWithoutADialogDoesNothing)
{
    // The day of the week takes a number although the table lists a text: still nothing, no error.
    for (const char* command : {"<td:dow>(0)", "<ct:h12>(0)", "<winminall> <wx>(5)", "<enter>(1)"}) {
        CString result;
        EXPECT_EQ(Edit(command, result), EditSyntaxOutcome::Unchanged) << command;
        EXPECT_TRUE(m_opened.empty()) << command;
    }
    EXPECT_TRUE(g_messages.empty());
}

} // namespace
