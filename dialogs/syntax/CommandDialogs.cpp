#include "dialogs/syntax/CommandDialogs.h"

#include "dialogs/quicklist/QuickListCommandDialog.h"
#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"

#include <cstring>

namespace {

// Runs the category's dialog preset to `action`; true with the result on OK.
using DialogRunner = bool (*)(CWnd* parent, int action, CString& result);

struct RequestDialog {
    const char* category;
    DialogRunner run;                 // null while the dialog is not in this build
    const char* const* plainSyntax;   // by action; the last entry serves higher actions
    int plainSyntaxCount;
};

const char* const kFileSyntax[] = {"<filecreate>(\"\", 0)", "<fileopen>(\"\", 0)", "<filecopy>(\"\", \"\", 0, 0)",
                                   "<filemove>(\"\", \"\", 0, 0)", "<filedel>(\"\", 0, 0)"};
const char* const kFolderSyntax[] = {"<fldcreate>(\"\", 0)", "<fldopen>(\"\", 0)", "<fldcopy>(\"\", \"\", 0, 0)",
                                     "<fldmove>(\"\", \"\", 0, 0)", "<flddel>(\"\", 0)"};
const char* const kFtpSyntax[] = {"<ftp_getfile>(\"\", \"\", \"\", \"\")", "<ftp_putfile>(\"\", \"\", \"\", \"\")",
                                  "<ftp_delfile>(\"\", \"\", \"\", \"\")", "<ftp_renamefile>(\"\", \"\", \"\", \"\")",
                                  "<ftp_createdir>(\"\", \"\", \"\", \"\")", "<ftp_deldir>(\"\", \"\", \"\", \"\")"};
const char* const kWindowSyntax[] = {"<winmove>(\"\", 0, 0, 0)", "<winresize>(\"\", 0, 0, 0)",
                                     "<winstate>(\"\", \"\")", "<winclose>(\"\", 0)"};
const char* const kSystemSyntax[] = {"<findfilesdlg>", "<findcompdlg>", "<rundlg>", "<contextmenu>",
                                     "<recbinempty>", "",   // the screen saver has no tag of its own
                                     "<shutdown>(\"LOGOFF\", 0)", "<setsystime>(0, 0, 0)",
                                     "<setsysdate>(0, 0, 0)", "<ctrlpanel>(\"\")"};
const char* const kAppRunSyntax[] = {"<open>(\"\", \"\", \"\", 0, 0)"};
const char* const kWebSyntax[] = {"<www>(\"http://\", 0)"};
const char* const kEmailSyntax[] = {"<email>(\"\",0)"};
const char* const kActivateSyntax[] = {"<actwin>(\"\", 0, 0, \"\")"};
const char* const kMessageSyntax[] = {"<msg>(100, 100, \"Message\",\"Title\", 1)"};
const char* const kWaitSyntax[] = {"<wx>(250)"};
const char* const kExternalSyntax[] = {"<extmacro>(\"\", 0)"};
const char* const kRunMacroSyntax[] = {"<run>(\"\")"};
const char* const kSoundSyntax[] = {"<beep>(\"\", 1)"};
// The catalogue's QuickList presets: "Alpha" numbering, all rows, mouse position, on top, remain open.
const char* const kQuickListSyntax[] = {"<qlist>(2, 30, 0, 0, 1, 1, 1, \"\", \"\")"};
const char* const kMouseSyntax[] = {"<mm>(0,0)"};
const char* const kWaitForSyntax[] = {"<waitfor>(\"\", \"\", \"\", 0, 0)"};
const char* const kDialUpSyntax[] = {"<dialup>(\"\")"};
const char* const kInsertSpacesSyntax[] = {"<insch>(\" \",1)"};
const char* const kPauseSyntax[] = {"<pause>(-1, -1)"};
const char* const kDateSyntax[] = {"<date>(1,\"/\",1,1,0)"};
const char* const kTimeSyntax[] = {"<time>(0, 1, 1, 1, 0, 0)"};

#define PLAIN(table) table, static_cast<int>(sizeof(table) / sizeof(table[0]))

// Names compare exactly: "FTP" is upper case in the catalogue, every other name lower case.
const RequestDialog kRequestDialogs[] = {
    {"file", nullptr, PLAIN(kFileSyntax)},
    {"dir", nullptr, PLAIN(kFolderSyntax)},
    {"apprun", nullptr, PLAIN(kAppRunSyntax)},
    {"internet", nullptr, PLAIN(kWebSyntax)},
    {"email", nullptr, PLAIN(kEmailSyntax)},
    {"FTP", nullptr, PLAIN(kFtpSyntax)},
    {"actwin", nullptr, PLAIN(kActivateSyntax)},
    {"window", nullptr, PLAIN(kWindowSyntax)},
    {"system", nullptr, PLAIN(kSystemSyntax)},
    {"message", nullptr, PLAIN(kMessageSyntax)},
    {"wait", nullptr, PLAIN(kWaitSyntax)},
    {"extmacro", nullptr, PLAIN(kExternalSyntax)},
    {"runmacro", nullptr, PLAIN(kRunMacroSyntax)},
    {"beep", nullptr, PLAIN(kSoundSyntax)},
    {"qlist", &RunQuickListCommandDialog, PLAIN(kQuickListSyntax)},
    {"mouse", nullptr, PLAIN(kMouseSyntax)},
    {"waitfor", nullptr, PLAIN(kWaitForSyntax)},
    {"dialup", nullptr, PLAIN(kDialUpSyntax)},
    {"insch", nullptr, PLAIN(kInsertSpacesSyntax)},
    {"pause", nullptr, PLAIN(kPauseSyntax)},
    // Reached from the frequently used commands only.
    {"date", nullptr, PLAIN(kDateSyntax)},
    {"time", nullptr, PLAIN(kTimeSyntax)},
};

#undef PLAIN

const RequestDialog* FindRequestDialog(const std::string& category)
{
    for (const RequestDialog& dialog : kRequestDialogs)
        if (category == dialog.category)
            return &dialog;
    return nullptr;
}

} // namespace

const char* PlainSyntaxFor(const CommandRequest& request)
{
    const RequestDialog* dialog = FindRequestDialog(request.category);
    if (!dialog)
        return nullptr;
    int action = request.action < dialog->plainSyntaxCount ? request.action : dialog->plainSyntaxCount - 1;
    return dialog->plainSyntax[action];
}

RequestOutcome RunCommandRequest(CWnd* parent, const CommandRequest& request, CString& result)
{
    const RequestDialog* dialog = FindRequestDialog(request.category);
    if (!dialog) {
        CString text;
        text.Format("Run this dialog: %s with this action: %c", request.category.c_str(),
                    request.actionCharacter ? request.actionCharacter : ' ');
        g_prompts.messageBox(parent ? parent->m_hWnd : nullptr, text, kProgramCaption, MB_OK);
        return RequestOutcome::NoDialog;
    }
    if (dialog->run)
        return dialog->run(parent, request.action, result) ? RequestOutcome::Insert : RequestOutcome::Cancelled;
    result = PlainSyntaxFor(request);
    return result.IsEmpty() ? RequestOutcome::Cancelled : RequestOutcome::Insert;
}
