/*
 * Turns a parsed request into the text a command dialog produces. RunCommandRequest looks the
 * category up in kRequestDialogs and calls the row's runner, which builds the dialog, presets its
 * action where it has one, and runs it modally. Finish copies the dialog's m_result out on OK. The
 * caller learns from the RequestOutcome whether there is text to insert.
 */
#include "dialogs/syntax/CommandDialogs.h"

#include "dialogs/commands/ActivateWindowDlg.h"
#include "dialogs/commands/DateDlg.h"
#include "dialogs/commands/EmailDlg.h"
#include "dialogs/commands/ExecuteAppDlg.h"
#include "dialogs/commands/ExternalMacroDlg.h"
#include "dialogs/commands/FileActionDlg.h"
#include "dialogs/commands/FolderActionDlg.h"
#include "dialogs/commands/FtpTransferDlg.h"
#include "dialogs/commands/InsertSpacesDlg.h"
#include "dialogs/commands/MessageBoxDlg.h"
#include "dialogs/commands/MouseMoveDlg.h"
#include "dialogs/commands/PauseDlg.h"
#include "dialogs/commands/RunMacroDlg.h"
#include "dialogs/commands/SelectDialUpDlg.h"
#include "dialogs/commands/SoundFileDlg.h"
#include "dialogs/commands/SystemActionDlg.h"
#include "dialogs/commands/TimeDlg.h"
#include "dialogs/commands/WaitDlg.h"
#include "dialogs/commands/WaitForDlg.h"
#include "dialogs/commands/WebPageDlg.h"
#include "dialogs/commands/WindowActionDlg.h"
#include "dialogs/quicklist/QuickListCommandDialog.h"
#include "engine/RasApi.h"
#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"

#include <cstring>

bool PrepareDialUpDialog(CWnd* parent)
{
    // The library stays loaded once it is: a connection dialled by a macro may still call back.
    if (LoadRasApi())
        return true;
    // Without a parent the message box simply has no owner window.
    g_prompts.messageBox(parent ? parent->m_hWnd : nullptr,
                         "Unable to launch dial-up dialog. There is no Remote Access Service (RAS) installed.",
                         kProgramCaption, MB_OK | MB_ICONWARNING);
    return false;
}

namespace {

// Runs the category's dialog preset to `action`; true with the result on OK.
using DialogRunner = bool (*)(CWnd* parent, int action, CString& result);

// The shared end of the template runners: the dialog type needs DoModal and a CString-compatible
// m_result, and result stays untouched unless OK was pressed.
template <typename Dialog>
bool Finish(Dialog& dialog, CString& result)
{
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.m_result;
    return true;
}

// For dialogs without actions. The unnamed action parameter is there so that the function fits
// DialogRunner.
template <typename Dialog>
bool RunPlain(CWnd* parent, int, CString& result)
{
    Dialog dialog(parent);
    return Finish(dialog, result);
}

template <typename Dialog>
bool RunWithAction(CWnd* parent, int action, CString& result)
{
    Dialog dialog(parent);
    // Set after construction and before DoModal, so the dialog already opens on the requested
    // action.
    dialog.m_action = action;
    return Finish(dialog, result);
}

// Without RAS the picker is never created. The false then reaches the caller as Cancelled, after
// PrepareDialUpDialog has told the user why.
bool RunDialUp(CWnd* parent, int action, CString& result)
{
    if (!PrepareDialUpDialog(parent))
        return false;
    return RunPlain<CSelectDialUpDlg>(parent, action, result);
}

// One row per request category. A new category in the catalogue needs a row here before it can
// open anything.
struct RequestDialog {
    const char* category;
    DialogRunner run;
};

// Names compare exactly: "FTP" is upper case in the catalogue, every other name lower case.
const RequestDialog kRequestDialogs[] = {
    {"file", &RunWithAction<CFileActionDlg>},
    {"dir", &RunWithAction<CFolderActionDlg>},
    {"apprun", &RunPlain<CExecuteAppDlg>},
    {"internet", &RunPlain<CWebPageDlg>},
    {"email", &RunPlain<CEmailDlg>},
    {"FTP", &RunWithAction<CFtpTransferDlg>},
    {"actwin", &RunPlain<CActivateWindowDlg>},
    {"window", &RunWithAction<CWindowActionDlg>},
    {"system", &RunWithAction<CSystemActionDlg>},
    {"message", &RunPlain<CMessageBoxDlg>},
    {"wait", &RunPlain<CWaitDlg>},
    {"extmacro", &RunPlain<CExternalMacroDlg>},
    {"runmacro", &RunPlain<CRunMacroDlg>},
    {"beep", &RunPlain<CSoundFileDlg>},
    {"qlist", &RunQuickListCommandDialog},
    {"mouse", &RunPlain<CMouseMoveDlg>},
    {"waitfor", &RunPlain<CWaitForDlg>},
    {"dialup", &RunDialUp},
    {"insch", &RunPlain<CInsertSpacesDlg>},
    {"pause", &RunPlain<CPauseDlg>},
    // Reached from the frequently used commands only.
    {"date", &RunPlain<CDateDlg>},
    {"time", &RunPlain<CTimeDlg>},
};

// Returns a pointer into the constant table, or null for an unknown name, including the empty
// category of a request without a colon.
const RequestDialog* FindRequestDialog(const std::string& category)
{
    for (const RequestDialog& dialog : kRequestDialogs)
        if (category == dialog.category)
            return &dialog;
    return nullptr;
}

} // namespace

// The caller may use result only on Insert: a dialog confirmed with an empty text also ends as
// Cancelled, with result already overwritten.
RequestOutcome RunCommandRequest(CWnd* parent, const CommandRequest& request, CString& result)
{
    const RequestDialog* dialog = FindRequestDialog(request.category);
    if (!dialog) {
        CString text;
        // "?foo:2" would read "Run this dialog: foo with this action: 2". A zero character is
        // shown as a space, since a zero put in by %c would end the string there.
        text.Format("Run this dialog: %s with this action: %c", request.category.c_str(),
                    request.actionCharacter ? request.actionCharacter : ' ');
        g_prompts.messageBox(parent ? parent->m_hWnd : nullptr, text, kProgramCaption, MB_OK);
        return RequestOutcome::NoDialog;
    }
    // A dialog confirmed with nothing to write (no applet chosen, say) inserts nothing.
    if (!dialog->run(parent, request.action, result) || result.IsEmpty())
        return RequestOutcome::Cancelled;
    return RequestOutcome::Insert;
}
