// The command dialogs run for real: the action lists enable, show and label their controls as a
// person sees them, presets from an opener appear, and Insert writes the tag or keeps the dialog
// open on a bad number.
#include "CommandFamiliesFixture.h"

#include "dialogs/commands/DateDlg.h"
#include "dialogs/commands/FileActionDlg.h"
#include "dialogs/commands/FolderActionDlg.h"
#include "dialogs/commands/FtpTransferDlg.h"
#include "dialogs/commands/SystemActionDlg.h"
#include "dialogs/commands/TimeDlg.h"
#include "dialogs/commands/WaitForDlg.h"
#include "dialogs/commands/WindowActionDlg.h"
#include "fw/CWinApp.h"
#include "res/resource.h"

#include <shlobj.h>

namespace {

// A global object, constructed during static initialisation, so the application object is there
// before a test builds its dialog.
class CommandFamiliesApp : public CWinApp {
public:
    CommandFamiliesApp() : CWinApp("Command families tests") {}
} g_app;

using FileActionDlgTest = CommandDialogTest;
using FolderActionDlgTest = CommandDialogTest;
using FtpTransferDlgTest = CommandDialogTest;
using WindowActionDlgTest = CommandDialogTest;
using SystemActionDlgTest = CommandDialogTest;
using WaitForDlgTest = CommandDialogTest;
using DateTimeDlgTest = CommandDialogTest;

// Asks Windows for the path, so the expected text does not depend on where the system is
// installed. The folder browse test gets the same folder from the shell as CSIDL_WINDOWS.
std::string WindowsFolder()
{
    char path[MAX_PATH] = "";
    GetWindowsDirectoryA(path, MAX_PATH);
    return path;
}

} // namespace

TEST_F(FileActionDlgTest, CopyRelabelsTheFileAndOpensDestinationAndSubfolders)
{
    CFileActionDlg dialog;
    // RunDialog returns the code the dialog ended with. The tag is read after that, from the
    // dialog object and not from a control.
    INT_PTR ended = RunDialog<CFileActionDlg>(dialog, [](CFileActionDlg& d) {
        // With nothing preset this dialog opens on action 0, which needs the file field and its
        // browse button but none of the four controls checked below.
        EXPECT_EQ(0, Selection(d, IDC_CMD_ACTION));
        EXPECT_EQ("File", Text(d, IDC_FILEACT_FILE_LABEL));
        EXPECT_TRUE(Enabled(d, IDC_FILEACT_FILE));
        EXPECT_TRUE(Enabled(d, IDC_FILEACT_BROWSE_FILE));
        for (int id : {IDC_FILEACT_DESTINATION, IDC_CMD_BROWSE_DESTINATION, IDC_CMD_OPEN_SHOW, IDC_FILEACT_SUBFOLDERS})
            EXPECT_FALSE(Enabled(d, id)) << id;

        Type(d, IDC_FILEACT_FILE, "C:\\logs\\*.log");
        // Position 2 is copy. The switch has to relabel the file field and open the destination
        // without touching the text typed a line earlier.
        Choose(d, IDC_CMD_ACTION, 2);
        EXPECT_EQ("File(s) to copy. Wildcard characters (*?) can be used", Text(d, IDC_FILEACT_FILE_LABEL));
        EXPECT_EQ("C:\\logs\\*.log", Text(d, IDC_FILEACT_FILE)) << "the typed file survives the change";
        for (int id : {IDC_FILEACT_DESTINATION, IDC_CMD_BROWSE_DESTINATION, IDC_FILEACT_SUBFOLDERS})
            EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_FALSE(Enabled(d, IDC_CMD_OPEN_SHOW));

        Type(d, IDC_FILEACT_DESTINATION, "D:\\backup");
        // The box starts unticked, so one click sets it and puts the 1 after the destination in
        // the tag.
        Click(d, IDC_FILEACT_SUBFOLDERS);
        Click(d, IDOK);
    });
    EXPECT_EQ(IDOK, ended);
    EXPECT_STREQ("<filecopy>(\"C:\\logs\\*.log\", \"D:\\backup\", 1, 0)", dialog.m_result.GetString());
}

TEST_F(FileActionDlgTest, OpensOnTheOpenersActionAndValues)
{
    CFileActionDlg dialog;
    // An opener sets these members before the dialog runs. Action 1 is open, and m_show is both
    // the list position selected on opening and the number written, so 2 comes back as 2 in the
    // tag.
    dialog.m_action = 1;
    dialog.m_file = "C:\\readme.txt";
    dialog.m_show = 2;
    RunDialog<CFileActionDlg>(dialog, [](CFileActionDlg& d) {
        EXPECT_EQ(1, Selection(d, IDC_CMD_ACTION));
        EXPECT_TRUE(Enabled(d, IDC_CMD_OPEN_SHOW));
        EXPECT_EQ(2, Selection(d, IDC_CMD_OPEN_SHOW));
        Click(d, IDOK);
    });
    EXPECT_STREQ("<fileopen>(\"C:\\readme.txt\", 2)", dialog.m_result.GetString());
}

TEST_F(FileActionDlgTest, TheDotsButtonsBrowseForTheFileAndTheDestination)
{
    // Static, so the picker below can use both without capturing anything. Statics outlive the
    // test, so the list is cleared before use in case the test is repeated in one process.
    static std::vector<std::string> asked;
    static const char* answer;
    asked.clear();
    g_commandDialogPickers.browseFile = [](CWnd*, const CommandFileBrowse& browse, CString& path) {
        asked.push_back(std::string(browse.defaultExtension) + " " + browse.filter);
        // A null answer plays a cancelled browse: the picker returns false and leaves the path as
        // it was.
        if (!answer)
            return false;
        path = answer;
        return true;
    };
    CFileActionDlg dialog;
    // Position 3 is move, an action that uses both the file and the destination, so both browse
    // buttons can be clicked in one run.
    dialog.m_action = 3;
    RunDialog<CFileActionDlg>(dialog, [](CFileActionDlg& d) {
        Type(d, IDC_FILEACT_DESTINATION, "D:\\kept");
        answer = "C:\\data\\a.txt";
        Click(d, IDC_FILEACT_BROWSE_FILE);
        answer = nullptr;
        Click(d, IDC_CMD_BROWSE_DESTINATION);
        EXPECT_EQ("D:\\kept", Text(d, IDC_FILEACT_DESTINATION)) << "a cancelled browse changes nothing";
        Click(d, IDOK);
    });
    // Both buttons ask with the same extension and filter, and the cancelled request is recorded
    // too, because the picker notes it before looking at the answer.
    EXPECT_EQ((std::vector<std::string>{"* All Files (*.*)|*.*", "* All Files (*.*)|*.*"}), asked);
    EXPECT_STREQ("<filemove>(\"C:\\data\\a.txt\", \"D:\\kept\", 0, 0)", dialog.m_result.GetString());
}

TEST_F(FolderActionDlgTest, TheDotsButtonsFillFolderAndDestinationFromTheFolderBrowser)
{
    static std::vector<std::string> titles;
    static bool cancel;
    titles.clear();
    cancel = false;
    // Stands in for the shell's folder browser. The title is stored before the cancel check, so a
    // cancelled browse still counts among the titles compared at the end.
    g_prompts.browseForFolder = [](BROWSEINFOA* info) -> ITEMIDLIST* {
        titles.push_back(info->lpszTitle);
        EXPECT_TRUE(info->ulFlags & BIF_RETURNONLYFSDIRS);
        EXPECT_TRUE(info->ulFlags & BIF_VALIDATE);
        if (cancel)
            return nullptr;
        // The shell allocates this id list and it passes to the caller, as the result of
        // SHBrowseForFolder does. A null return is how that function reports a cancel.
        ITEMIDLIST* chosen = nullptr;
        SHGetSpecialFolderLocation(nullptr, CSIDL_WINDOWS, &chosen);
        return chosen;
    };
    CFolderActionDlg dialog;
    RunDialog<CFolderActionDlg>(dialog, [](CFolderActionDlg& d) {
        EXPECT_FALSE(Enabled(d, IDC_CMD_BROWSE_DESTINATION));
        Click(d, IDC_FOLDERACT_BROWSE_FOLDER);
        EXPECT_EQ(WindowsFolder(), Text(d, IDC_FOLDERACT_FOLDER));

        // Position 3 is move. Until then the dialog stands on an action without a destination,
        // which is why that browse button was disabled above.
        Choose(d, IDC_CMD_ACTION, 3);
        EXPECT_TRUE(Enabled(d, IDC_FOLDERACT_DESTINATION));
        EXPECT_TRUE(Enabled(d, IDC_CMD_BROWSE_DESTINATION));
        EXPECT_FALSE(Enabled(d, IDC_CMD_OPEN_SHOW));
        Type(d, IDC_FOLDERACT_DESTINATION, "D:\\kept");
        cancel = true;
        Click(d, IDC_CMD_BROWSE_DESTINATION);
        EXPECT_EQ("D:\\kept", Text(d, IDC_FOLDERACT_DESTINATION)) << "a cancelled browse changes nothing";
        // The second try goes through and replaces the typed "D:\\kept", so folder and destination
        // both end up as the Windows folder in the tag.
        cancel = false;
        Click(d, IDC_CMD_BROWSE_DESTINATION);
        Click(d, IDOK);
    });
    // Three titles for two filled fields: one folder browse, then the cancelled and the accepted
    // destination browse.
    std::vector<std::string> expected = {"Select directory", "Select destination directory", "Select destination directory"};
    EXPECT_EQ(expected, titles);
    std::string folder = WindowsFolder();
    EXPECT_EQ("<fldmove>(\"" + folder + "\", \"" + folder + "\", 0, 0)", std::string(dialog.m_result.GetString()));
}

TEST_F(FtpTransferDlgTest, WithNoActionChosenInsertWritesNothing)
{
    CFtpTransferDlg dialog;
    INT_PTR ended = RunDialog<CFtpTransferDlg>(dialog, [](CFtpTransferDlg& d) {
        // Unlike the file dialog, this one opens with no action selected. The label stays blank
        // until one is chosen, although the edit itself already holds the words "Local file".
        EXPECT_EQ(-1, Selection(d, IDC_CMD_ACTION));
        EXPECT_EQ("", Text(d, IDC_FTP_LOCAL_LABEL));
        EXPECT_EQ("Local file", Text(d, IDC_FTP_LOCAL_FILE));
        EXPECT_TRUE(GetWindowLongA(Control(d, IDC_FTP_PASSWORD), GWL_STYLE) & ES_PASSWORD);
        Click(d, IDOK);
    });
    // The dialog still closes with IDOK, so that code alone does not tell a caller there is a tag
    // to insert; the result text has to be looked at as well.
    EXPECT_EQ(IDOK, ended);
    EXPECT_STREQ("", dialog.m_result.GetString());
}

TEST_F(FtpTransferDlgTest, RenameUsesTheLocalFileEditForTheOldName)
{
    CFtpTransferDlg dialog;
    RunDialog<CFtpTransferDlg>(dialog, [](CFtpTransferDlg& d) {
        // Position 2 deletes a remote file and disables the local edit. Going through it first
        // shows that rename, at position 3, enables the edit again and changes its label.
        Choose(d, IDC_CMD_ACTION, 2);
        EXPECT_FALSE(Enabled(d, IDC_FTP_LOCAL_FILE));
        EXPECT_EQ("Local file", Text(d, IDC_FTP_LOCAL_LABEL));
        Choose(d, IDC_CMD_ACTION, 3);
        EXPECT_TRUE(Enabled(d, IDC_FTP_LOCAL_FILE));
        EXPECT_EQ("Remote file (old)", Text(d, IDC_FTP_LOCAL_LABEL));
        // For rename the old remote name is typed into the local file edit, so it becomes the
        // first argument of the tag and the new name the second.
        Type(d, IDC_FTP_LOCAL_FILE, "/pub/old.txt");
        Type(d, IDC_FTP_REMOTE_FILE, "/pub/new.txt");
        Type(d, IDC_FTP_USER_NAME, "anna");
        Type(d, IDC_FTP_PASSWORD, "s3cret");
        Click(d, IDOK);
    });
    EXPECT_STREQ("<ftp_renamefile>(\"/pub/old.txt\", \"/pub/new.txt\", \"anna\", \"s3cret\")", dialog.m_result.GetString());
}

TEST_F(FtpTransferDlgTest, TheDotsButtonAsksForALocalFileToSave)
{
    static bool asked;
    asked = false;
    // The override answers in place of the file dialog, so no dialog waits for a person. It uses
    // only the static flag, which lets it do without captures.
    CFileDialog::SetModalOverride([](CFileDialog& files) -> INT_PTR {
        asked = true;
        // Action 0 fetches a file, so the local path is one to be written. That is why a save
        // dialog with an overwrite prompt is expected.
        EXPECT_FALSE(files.IsOpenDialog());
        // The mask limits the comparison to these two flags, so other flags may be set without
        // failing the test.
        EXPECT_EQ(DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT), files.m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
        EXPECT_STREQ("All Files (*.*)|*.*", files.GetFilterText().GetString());
        files.SetPathName("C:\\in\\report.csv");
        return IDOK;
    });
    CFtpTransferDlg dialog;
    dialog.m_action = 0;
    RunDialog<CFtpTransferDlg>(dialog, [](CFtpTransferDlg& d) {
        Type(d, IDC_FTP_REMOTE_FILE, "/out/report.csv");
        Click(d, IDC_FTP_BROWSE);
        EXPECT_EQ("C:\\in\\report.csv", Text(d, IDC_FTP_LOCAL_FILE));
        Click(d, IDOK);
    });
    EXPECT_TRUE(asked);
    EXPECT_STREQ("<ftp_getfile>(\"C:\\in\\report.csv\", \"/out/report.csv\", \"\", \"\")", dialog.m_result.GetString());
}

TEST_F(WindowActionDlgTest, ATypedStateIsWrittenAsTyped)
{
    CWindowActionDlg dialog;
    dialog.m_state = "MA";   // as Edit syntax presets it from a tag
    RunDialog<CWindowActionDlg>(dialog, [](CWindowActionDlg& d) {
        // The preset has to show even though the state field is disabled: the dialog opens on
        // move, which uses X and Y but neither state nor width.
        EXPECT_EQ("MA", Text(d, IDC_WINACT_STATE)) << "not completed to the list's \"MAX\"";
        EXPECT_FALSE(Enabled(d, IDC_WINACT_STATE));
        EXPECT_FALSE(Enabled(d, IDC_WINACT_WIDTH));
        EXPECT_TRUE(Enabled(d, IDC_CMD_X));

        Choose(d, IDC_CMD_ACTION, 2);
        EXPECT_TRUE(Enabled(d, IDC_WINACT_STATE));
        EXPECT_TRUE(Enabled(d, IDC_CMD_WINDOW_TITLE));
        for (int id : {IDC_CMD_MATCH_MODE, IDC_CMD_X, IDC_CMD_Y, IDC_WINACT_WIDTH, IDC_WINACT_HEIGHT})
            EXPECT_FALSE(Enabled(d, id)) << id;
        Type(d, IDC_CMD_WINDOW_TITLE, "Calculator");
        Type(d, IDC_WINACT_STATE, "AL");
        // Choosing the same action a second time must leave the half-typed "AL" as it is, and the
        // tag then carries exactly those two letters.
        Choose(d, IDC_CMD_ACTION, 2);
        EXPECT_EQ("AL", Text(d, IDC_WINACT_STATE));
        Click(d, IDOK);
    });
    EXPECT_STREQ("<winstate>(\"Calculator\", \"AL\")", dialog.m_result.GetString());
}

TEST_F(WindowActionDlgTest, ANumberFieldWithoutANumberKeepsTheDialogOpen)
{
    CWindowActionDlg dialog;
    // Captured by reference, which works because RunDialog runs the scenario before it returns,
    // while this local is still alive.
    bool stayedOpen = false;
    RunDialog<CWindowActionDlg>(dialog, [&](CWindowActionDlg& d) {
        Choose(d, IDC_CMD_ACTION, 1);
        Type(d, IDC_CMD_WINDOW_TITLE, "Note");
        Type(d, IDC_WINACT_WIDTH, "wide");
        Type(d, IDC_WINACT_HEIGHT, "480");
        Click(d, IDOK);
        // Looked at between the two OK clicks. The first one meets "wide" in a number field and
        // must leave the window up; the second, with 640, closes it.
        stayedOpen = IsWindow(d.m_hWnd) && IsWindowVisible(d.m_hWnd);
        Type(d, IDC_WINACT_WIDTH, "640");
        Click(d, IDOK);
    });
    EXPECT_TRUE(stayedOpen);
    // One message for the bad width and none for the corrected one. The 0 in the tag below is the
    // match mode, which the scenario did not touch.
    EXPECT_EQ(1u, g_shownMessages.size());
    EXPECT_STREQ("<winresize>(\"Note\", 0, 640, 480)", dialog.m_result.GetString());
}

TEST_F(SystemActionDlgTest, EachActionShowsOnlyItsOwnControls)
{
    CSystemActionDlg dialog;
    RunDialog<CSystemActionDlg>(dialog, [](CSystemActionDlg& d) {
        const int extra[] = {IDC_SYSACT_FIRST,       IDC_SYSACT_SECOND,       IDC_SYSACT_THIRD,
                             IDC_SYSACT_FIRST_LABEL, IDC_SYSACT_SECOND_LABEL, IDC_SYSACT_THIRD_LABEL,
                             IDC_SYSACT_FORCE,       IDC_SYSACT_OPTION,       IDC_SYSACT_OPTION_LABEL,
                             IDC_SYSACT_APPLETS,     IDC_SYSACT_APPLETS_LABEL};
        // Before an action that needs them is chosen, the extra fields, labels and lists are
        // hidden and not merely disabled.
        for (int id : extra)
            EXPECT_FALSE(Visible(d, id)) << id;

        // The scenario goes through shut down (6), control panel (9) and set time (7) in one
        // dialog, so each switch must also hide what the previous action had shown.
        Choose(d, IDC_CMD_ACTION, 6);
        EXPECT_TRUE(Visible(d, IDC_SYSACT_FORCE));
        EXPECT_TRUE(Visible(d, IDC_SYSACT_OPTION));
        EXPECT_TRUE(Visible(d, IDC_SYSACT_OPTION_LABEL));
        EXPECT_EQ("Shut down option", Text(d, IDC_SYSACT_OPTION_LABEL));
        EXPECT_EQ("LOGOFF", Text(d, IDC_SYSACT_OPTION));
        EXPECT_FALSE(Visible(d, IDC_SYSACT_FIRST));

        Choose(d, IDC_CMD_ACTION, 9);
        EXPECT_TRUE(Visible(d, IDC_SYSACT_APPLETS));
        EXPECT_FALSE(Visible(d, IDC_SYSACT_OPTION));
        std::vector<std::string> applets = ListTexts(d, IDC_SYSACT_APPLETS);
        // ASSERT leaves the scenario at once on a wrong count, so the lookup of entry 14 below
        // does not read past the end of a shorter list.
        ASSERT_EQ(15u, applets.size());
        EXPECT_EQ("Desktop Properties", applets[0]);
        EXPECT_EQ("Users and Passwords", applets[14]);
        EXPECT_EQ(0, Selection(d, IDC_SYSACT_APPLETS));

        Choose(d, IDC_CMD_ACTION, 7);
        for (int id : {IDC_SYSACT_FIRST, IDC_SYSACT_SECOND, IDC_SYSACT_THIRD})
            EXPECT_TRUE(Visible(d, id)) << id;
        EXPECT_EQ("Hour", Text(d, IDC_SYSACT_FIRST_LABEL));
        EXPECT_EQ("Minute", Text(d, IDC_SYSACT_SECOND_LABEL));
        EXPECT_EQ("Second", Text(d, IDC_SYSACT_THIRD_LABEL));
        EXPECT_FALSE(Visible(d, IDC_SYSACT_APPLETS));
        Type(d, IDC_SYSACT_FIRST, "13");
        Type(d, IDC_SYSACT_SECOND, "45");
        Type(d, IDC_SYSACT_THIRD, "7");
        Click(d, IDOK);
    });
    // The space after the closing bracket belongs to this tag and is compared with the rest.
    EXPECT_STREQ("<setsystime>(13, 45, 7) ", dialog.m_result.GetString());
}

TEST_F(SystemActionDlgTest, ControlPanelWritesTheChosenAppletsWord)
{
    CSystemActionDlg dialog;
    dialog.m_action = 9;
    RunDialog<CSystemActionDlg>(dialog, [](CSystemActionDlg& d) {
        EXPECT_TRUE(Visible(d, IDC_SYSACT_APPLETS));
        // Set without a notification, so the dialog is not told of the change and the choice has
        // to be picked up when OK is clicked. Position 8 gives the word "appwiz.cpl", not the name
        // shown in the list.
        SendMessageA(Control(d, IDC_SYSACT_APPLETS), CB_SETCURSEL, 8, 0);
        Click(d, IDOK);
    });
    EXPECT_STREQ("<ctrlpanel>(\"appwiz.cpl\")", dialog.m_result.GetString());
}

TEST_F(WaitForDlgTest, AMouseWaitReopensOnItsButton)
{
    CWaitForDlg dialog;
    // The presets are the tag's own words, not list positions. The dialog must find MOUSE at
    // position 3 and show <mmbu> as "Mouse middle button", then turn that name back into the word
    // on OK.
    dialog.m_objectText = "MOUSE";
    dialog.m_eventText = "Click";
    dialog.m_parameterText = "<mmbu>";
    dialog.m_timeout = 20;
    RunDialog<CWaitForDlg>(dialog, [](CWaitForDlg& d) {
        EXPECT_EQ(3, Selection(d, IDC_WAITFOR_OBJECT));
        EXPECT_EQ(std::vector<std::string>{"Click"}, ListTexts(d, IDC_WAITFOR_EVENT));
        EXPECT_EQ(0, Selection(d, IDC_WAITFOR_EVENT));
        EXPECT_EQ(3u, ListTexts(d, IDC_WAITFOR_PARAMETER).size());
        EXPECT_EQ("Mouse middle button", Text(d, IDC_WAITFOR_PARAMETER));
        Click(d, IDOK);
    });
    EXPECT_STREQ("<waitfor>(\"MOUSE\",\"Click\",\"<mmbu>\", 20, 0)", dialog.m_result.GetString());
}

TEST_F(WaitForDlgTest, AWindowWaitReopensWithItsTitleAsTheOnlyParameter)
{
    CWaitForDlg dialog;
    // For a window wait the parameter is a free title, not one of a fixed set, so the list is
    // expected to hold just the preset title, already selected.
    dialog.m_objectText = "WIN";
    dialog.m_eventText = "CLOSE";
    dialog.m_parameterText = "Untitled - Notepad";
    dialog.m_exactMatch = 1;
    RunDialog<CWaitForDlg>(dialog, [](CWaitForDlg& d) {
        EXPECT_EQ(0, Selection(d, IDC_WAITFOR_OBJECT));
        EXPECT_EQ(1, Selection(d, IDC_WAITFOR_EVENT));
        EXPECT_EQ(std::vector<std::string>{"Untitled - Notepad"}, ListTexts(d, IDC_WAITFOR_PARAMETER));
        EXPECT_EQ(0, Selection(d, IDC_WAITFOR_PARAMETER));
        EXPECT_TRUE(Enabled(d, IDC_WAITFOR_EXACT));
        Click(d, IDOK);
    });
    EXPECT_STREQ("<waitfor>(\"WIN\",\"CLOSE\",\"Untitled - Notepad\", 0, 1)", dialog.m_result.GetString());
}

TEST_F(WaitForDlgTest, ChoosingTheClipboardDisablesExactMatchAndTheParameter)
{
    CWaitForDlg dialog;
    RunDialog<CWaitForDlg>(dialog, [](CWaitForDlg& d) {
        EXPECT_EQ(-1, Selection(d, IDC_WAITFOR_OBJECT)) << "no preset: no object";
        // Position 1 is the clipboard, whose two events take no parameter, so the tag keeps an
        // empty third argument.
        Choose(d, IDC_WAITFOR_OBJECT, 1);
        EXPECT_FALSE(Enabled(d, IDC_WAITFOR_EXACT));
        EXPECT_FALSE(Enabled(d, IDC_WAITFOR_PARAMETER));
        // The list shows "Set" while the tag has "SET": the event is written from its position and
        // not from the text on screen.
        EXPECT_EQ((std::vector<std::string>{"Empty", "Set"}), ListTexts(d, IDC_WAITFOR_EVENT));
        Choose(d, IDC_WAITFOR_EVENT, 1);
        Click(d, IDOK);
    });
    EXPECT_STREQ("<waitfor>(\"CLIP\",\"SET\",\"\", 0, 0)", dialog.m_result.GetString());
}

TEST_F(DateTimeDlgTest, AYearTagReopensOnItsFormatAndShift)
{
    CDateDlg dialog;
    // The result member works both ways: it brings in the tag to edit and holds the new tag after
    // OK. Here format and shift must survive the round trip.
    dialog.m_result = "<td:y>(5)";
    RunDialog<CDateDlg>(dialog, [](CDateDlg& d) {
        EXPECT_EQ("YYYY", Text(d, IDC_DATE_FORMAT));
        EXPECT_EQ("5", Text(d, IDC_DATE_SHIFT));
        Click(d, IDOK);
    });
    EXPECT_STREQ("<td:y>(5)", dialog.m_result.GetString());
}

TEST_F(DateTimeDlgTest, DefaultsWriteTheGeneralDateTagAndABadShiftKeepsItOpen)
{
    CDateDlg dialog;
    RunDialog<CDateDlg>(dialog, [](CDateDlg& d) {
        EXPECT_EQ("MM/DD/YYYY", Text(d, IDC_DATE_FORMAT));
        EXPECT_EQ("/", Text(d, IDC_DATE_SEPARATOR));
        // Selects position 0 explicitly, and that position becomes the first number of the date
        // tag.
        SendMessageA(Control(d, IDC_DATE_FORMAT), CB_SETCURSEL, 0, 0);
        // A word in the shift field makes the first OK show one message and leave the dialog open,
        // so the scenario can correct it to 0 and click again.
        Type(d, IDC_DATE_SHIFT, "tomorrow");
        Click(d, IDOK);
        Type(d, IDC_DATE_SHIFT, "0");
        Click(d, IDOK);
    });
    EXPECT_EQ(1u, g_shownMessages.size());
    EXPECT_STREQ("<date>(0,\"/\",1,1,0)", dialog.m_result.GetString());

    CTimeDlg time;
    RunDialog<CTimeDlg>(time, [](CTimeDlg& d) {
        EXPECT_EQ("24 hours", Text(d, IDC_TIME_BASE));
        SendMessageA(Control(d, IDC_TIME_BASE), CB_SETCURSEL, 1, 0);
        Click(d, IDC_TIME_AMPM);
        Click(d, IDC_TIME_MINUTE_ZERO);
        Type(d, IDC_TIME_SHIFT, "-30");
        Click(d, IDOK);
    });
    // The time tag begins with the shift, here -30, while the date tag above ends with it.
    EXPECT_STREQ("<time>(-30, 1, 0, 1, 1, 1)", time.m_result.GetString());
}
