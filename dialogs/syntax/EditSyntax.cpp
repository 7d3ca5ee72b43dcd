/*
 * Reopens the dialog that belongs to an existing macro tag, filled with the tag's own values, and
 * returns the tag rewritten by that dialog. EditCommand takes the tag name, has the arguments read
 * into an EditedCommand and calls the matching runner from kEditRows. For "filecopy" that is
 * EditFile<2>: OpenOnAction sets action 2, the preset fills in source, destination and the
 * subfolder flag, and Open runs the dialog and takes its m_result. The runners pick values by
 * position from texts and numbers, so their indices must agree with the order in which
 * ReadEditedCommand stores them.
 */
#include "dialogs/syntax/EditSyntax.h"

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
#include "dialogs/commands/SoundFileDlg.h"
#include "dialogs/commands/SystemActionDlg.h"
#include "dialogs/commands/TimeDlg.h"
#include "dialogs/commands/WaitDlg.h"
#include "dialogs/commands/WaitForDlg.h"
#include "dialogs/commands/WebPageDlg.h"
#include "dialogs/commands/WindowActionDlg.h"
#include "dialogs/quicklist/InsertQuickListDlg.h"
#include "dialogs/syntax/EditSyntaxRules.h"
#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "res/resource.h"

namespace {

// Opens the tag's dialog preset from the command; true with the new tag on OK.
using EditRunner = bool (*)(CWnd* parent, const char* command, const EditedCommand& c, CString& result);

// Connects a tag name with the runner that knows what each of the tag's argument positions means.
struct EditRow {
    const char* name;
    EditRunner run;
};

// The preset runs after the constructor, so it overrides the dialog's defaults, and before
// DoModal, so the values are in place when the window appears. Anything but OK leaves result
// alone.
template <typename Dialog, typename Preset>
bool Open(CWnd* parent, CString& result, Preset preset)
{
    Dialog dialog(parent);
    preset(dialog);
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.m_result;
    return true;
}

// Copies one text argument for a dialog member. The index is not checked, so a runner may ask only
// for positions its tag fills.
CString T(const EditedCommand& c, int index)
{
    return CString(c.texts[index].c_str());
}

// The file, folder, FTP, window and system tags open their dialog on the tag's action.
template <typename Dialog, int Action, typename Preset>
bool OpenOnAction(CWnd* parent, CString& result, Preset preset)
{
    // Action is a template argument, so each tag's action is fixed in kEditRows. The numbers are
    // those of the catalogue requests: "filecopy" uses 2, as "?file:2" does.
    return Open<Dialog>(parent, result, [&](Dialog& d) {
        d.m_action = Action;
        preset(d);
    });
}

bool EditDayMonthYear(CWnd* parent, const char* command, const EditedCommand& c, CString& result)
{
    // The dialog reads the format ("DD", "MM", "YYYY") from the command it is given.
    return Open<CDateDlg>(parent, result, [&](CDateDlg& d) {
        // m_result serves as input here: the dialog gets the old tag through it, and after OK Open
        // reads the new tag from the same member.
        d.m_result = command;
        d.m_dayShift = c.numbers[0];
    });
}

// For the leading-zero tags just the day shift is handed over; the command text is not passed on
// as EditDayMonthYear does.
bool EditDayShift(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    return Open<CDateDlg>(parent, result, [&](CDateDlg& d) { d.m_dayShift = c.numbers[0]; });
}

// The meaning of numbers[0] depends on the action: the show state for open (1), the subfolder flag
// for copy, move and delete (2 to 4). Create (0) takes the file name alone.
template <int Action>
bool EditFile(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    return OpenOnAction<CFileActionDlg, Action>(parent, result, [&](CFileActionDlg& d) {
        d.m_file = T(c, 0);
        switch (Action) {
        case 1:
            d.m_show = c.numbers[0];
            break;
        case 2:
        case 3:
            // Copy and move are the two actions with a second path, so only they read texts[1].
            d.m_destination = T(c, 1);
            d.m_includeSubfolders = c.numbers[0];
            break;
        case 4:
            d.m_includeSubfolders = c.numbers[0];
            break;
        default:
            break;
        }
    });
}

template <int Action>
bool EditFolder(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    // Create (0) and delete (4) use just the folder. Unlike EditFile, no subfolder flag is read
    // for copy, move or delete.
    return OpenOnAction<CFolderActionDlg, Action>(parent, result, [&](CFolderActionDlg& d) {
        d.m_folder = T(c, 0);
        if (Action == 1)
            d.m_show = c.numbers[0];
        if (Action == 2 || Action == 3)
            d.m_destination = T(c, 1);
    });
}

// Download, upload and rename carry a local file (the old name for rename); the others leave
// the dialog's own text in the local file edit, which they do not use.
template <int Action>
bool EditFtp(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    return OpenOnAction<CFtpTransferDlg, Action>(parent, result, [&](CFtpTransferDlg& d) {
        // True for actions 0, 1 and 3, that is "ftp_getfile", "ftp_putfile" and "ftp_renamefile".
        if (Action <= 1 || Action == 3)
            d.m_localFile = T(c, 0);
        // The positions are the same for all six FTP tags: the remote name is at index 1 even when
        // index 0 is not used.
        d.m_remoteFile = T(c, 1);
        d.m_userName = T(c, 2);
        d.m_password = T(c, 3);
    });
}

template <int Action>
bool EditWindow(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    // The window title comes first in every case. numbers[0] is the match mode except for
    // "winstate" (2), which takes its state as a text and sets no match mode.
    return OpenOnAction<CWindowActionDlg, Action>(parent, result, [&](CWindowActionDlg& d) {
        d.m_windowTitle = T(c, 0);
        switch (Action) {
        case 0:
            // Move and resize share one layout, the match mode followed by a pair: x and y here,
            // width and height for action 1.
            d.m_matchMode = c.numbers[0];
            d.m_x = c.numbers[1];
            d.m_y = c.numbers[2];
            break;
        case 1:
            d.m_matchMode = c.numbers[0];
            d.m_width = c.numbers[1];
            d.m_height = c.numbers[2];
            break;
        case 2:
            d.m_state = T(c, 1);
            break;
        // Reached by "winclose" (3), which needs nothing beyond title and match mode.
        default:
            d.m_matchMode = c.numbers[0];
            break;
        }
    });
}

template <int Action>
bool EditSystem(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    // One dialog serves four tags with different arguments: "shutdown" (6) an option and a force
    // flag, "ctrlpanel" (9) an applet word, "setsystime" (7) and "setsysdate" (8) three numbers in
    // the tag's order.
    return OpenOnAction<CSystemActionDlg, Action>(parent, result, [&](CSystemActionDlg& d) {
        if (Action == 6) {
            d.m_shutDownOption = T(c, 0);
            d.m_force = c.numbers[0];
        } else if (Action == 9) {
            d.m_appletWord = T(c, 0);
        } else if (Action == 7 || Action == 8) {
            d.m_firstNumber = c.numbers[0];
            d.m_secondNumber = c.numbers[1];
            d.m_thirdNumber = c.numbers[2];
        }
    });
}

// The one runner that ignores texts and numbers: a QuickList's settings and its shortcut and name
// lists come from the separate quickList preset.
bool EditQuickList(CWnd* parent, const char*, const EditedCommand& c, CString& result)
{
    const QuickListPreset& list = c.quickList;
    return Open<CInsertQuickListDlg>(parent, result, [&](CInsertQuickListDlg& d) {
        d.m_numberingIndex = list.numberingIndex;
        d.m_rowsIndex = list.rowsIndex;
        d.m_x = list.x;
        d.m_y = list.y;
        d.m_useMousePosition = list.useMousePosition;
        d.m_alwaysOnTop = list.alwaysOnTop;
        d.m_remainOpen = list.remainOpen;
        d.m_title = list.title;
        d.m_help = list.help;
        d.m_presetShortcuts = list.shortcuts;
        d.m_presetNames = list.names;
    });
}

// Tag names compare exactly, as the syntax table writes them.
const EditRow kEditRows[] = {
    {"date",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // The day shift is the fourth number here, whereas the single "td:" tags carry it as
         // their first.
         return Open<CDateDlg>(p, r, [&](CDateDlg& d) {
             d.m_format = c.numbers[0];
             d.m_separator = T(c, 0);
             d.m_dayLeadingZero = c.numbers[1];
             d.m_monthLeadingZero = c.numbers[2];
             d.m_dayShift = c.numbers[3];
         });
     }},
    {"time",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // All six values are numbers: the shift, three leading-zero flags for hour, minute and
         // second, then the AM/PM setting and the time base.
         return Open<CTimeDlg>(p, r, [&](CTimeDlg& d) {
             d.m_timeShift = c.numbers[0];
             d.m_hourLeadingZero = c.numbers[1];
             d.m_minuteLeadingZero = c.numbers[2];
             d.m_secondLeadingZero = c.numbers[3];
             d.m_amPm = c.numbers[4];
             d.m_timeBase = c.numbers[5];
         });
     }},
    {"td:d", &EditDayMonthYear},
    {"td:m", &EditDayMonthYear},
    {"td:y", &EditDayMonthYear},
    {"td:dlz", &EditDayShift},
    {"td:mlz", &EditDayShift},
    {"wx",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CWaitDlg>(p, r, [&](CWaitDlg& d) { d.m_time = c.numbers[0]; });
     }},
    {"waitfor",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // Three texts and two numbers, each counted from 0 in its own array: the timeout is
         // numbers[0] although three texts are read before it.
         return Open<CWaitForDlg>(p, r, [&](CWaitForDlg& d) {
             d.m_objectText = T(c, 0);
             d.m_eventText = T(c, 1);
             d.m_parameterText = T(c, 2);
             d.m_timeout = c.numbers[0];
             d.m_exactMatch = c.numbers[1];
         });
     }},
    // The working folder is not taken: "Insert" writes the program's own folder again.
    {"open",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CExecuteAppDlg>(p, r, [&](CExecuteAppDlg& d) {
             d.m_application = T(c, 0);
             d.m_arguments = T(c, 1);
             d.m_show = c.numbers[0];
         });
     }},
    {"fileopen", &EditFile<1>},
    {"filecreate", &EditFile<0>},
    {"filecopy", &EditFile<2>},
    {"filemove", &EditFile<3>},
    {"filedel", &EditFile<4>},
    {"fldcreate", &EditFolder<0>},
    {"fldopen", &EditFolder<1>},
    {"fldcopy", &EditFolder<2>},
    {"fldmove", &EditFolder<3>},
    {"flddel", &EditFolder<4>},
    {"www",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // The web and e-mail tags have the same shape, an address and a window state, but each
         // opens its own dialog.
         return Open<CWebPageDlg>(p, r, [&](CWebPageDlg& d) {
             d.m_address = T(c, 0);
             d.m_windowState = c.numbers[0];
         });
     }},
    {"email",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CEmailDlg>(p, r, [&](CEmailDlg& d) {
             d.m_address = T(c, 0);
             d.m_windowState = c.numbers[0];
         });
     }},
    {"ftp_getfile", &EditFtp<0>},
    {"ftp_putfile", &EditFtp<1>},
    {"ftp_delfile", &EditFtp<2>},
    {"ftp_renamefile", &EditFtp<3>},
    {"ftp_createdir", &EditFtp<4>},
    {"ftp_deldir", &EditFtp<5>},
    {"actwin",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CActivateWindowDlg>(p, r, [&](CActivateWindowDlg& d) {
             d.m_windowTitle = T(c, 0);
             d.m_matchMode = c.numbers[0];
             d.m_windowState = c.numbers[1];
             d.m_macroTextShortcut = T(c, 1);
             // The tag has no separate flag for this: a shortcut in texts[1] switches the option
             // on, an empty one switches it off.
             d.m_runIfMissing = c.texts[1].empty() ? 0 : 1;
         });
     }},
    {"winmove", &EditWindow<0>},
    {"winresize", &EditWindow<1>},
    {"winstate", &EditWindow<2>},
    {"winclose", &EditWindow<3>},
    {"shutdown", &EditSystem<6>},
    {"setsystime", &EditSystem<7>},
    {"setsysdate", &EditSystem<8>},
    {"ctrlpanel", &EditSystem<9>},
    {"beep",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CSoundFileDlg>(p, r, [&](CSoundFileDlg& d) {
             d.m_soundFile = T(c, 0);
             d.m_count = c.numbers[0];
         });
     }},
    {"msg",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // The coordinates take the first two numbers, so the OK button setting is numbers[2]; the
         // message text precedes the title.
         return Open<CMessageBoxDlg>(p, r, [&](CMessageBoxDlg& d) {
             d.m_x = c.numbers[0];
             d.m_y = c.numbers[1];
             d.m_message = T(c, 0);
             d.m_title = T(c, 1);
             d.m_okButton = c.numbers[2];
         });
     }},
    {"pause",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CPauseDlg>(p, r, [&](CPauseDlg& d) {
             d.m_x = c.numbers[0];
             d.m_y = c.numbers[1];
         });
     }},
    {"mm",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // Just the two coordinates are preset; the rest of the dialog keeps its defaults.
         return Open<CMouseMoveDlg>(p, r, [&](CMouseMoveDlg& d) {
             d.m_x = c.numbers[0];
             d.m_y = c.numbers[1];
         });
     }},
    {"run",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CRunMacroDlg>(p, r, [&](CRunMacroDlg& d) { d.m_name = T(c, 0); });
     }},
    {"extmacro",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         return Open<CExternalMacroDlg>(p, r, [&](CExternalMacroDlg& d) {
             d.m_path = T(c, 0);
             d.m_throughClipboard = c.numbers[0];
         });
     }},
    {"insch",
     [](CWnd* p, const char*, const EditedCommand& c, CString& r) {
         // The character travels as a text and its repeat count as a number.
         return Open<CInsertSpacesDlg>(p, r, [&](CInsertSpacesDlg& d) {
             d.m_character = T(c, 0);
             d.m_count = c.numbers[0];
         });
     }},
    {"qlist", &EditQuickList},
};

// Null means the tag cannot be edited in a dialog. "td:dow", for example, has no row, although the
// catalogue offers it.
const EditRow* FindEditRow(const std::string& name)
{
    for (const EditRow& row : kEditRows)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

// Lets a caller ask beforehand whether EditCommand could open a dialog for a tag name; it uses the
// same lookup, so the two cannot disagree.
bool HasEditSyntaxDialog(const std::string& name)
{
    return FindEditRow(name) != nullptr;
}

// Result is written only when Replace is returned. Cancel, an empty dialog result, a tag without a
// dialog and a syntax error all leave the caller's text as it was.
EditSyntaxOutcome EditCommand(CWnd* parent, const char* command, CString& result)
{
    // The try spans the name, the arguments and the dialog run, so an exception from any of them
    // ends in the same syntax error message and does not reach the caller.
    try {
        // A tag without a dialog is left alone before its arguments are read: the date tags'
        // day of the week, say, takes a number although the syntax table lists a text.
        const std::string name = EditedTagName(command);
        if (!HasEditSyntaxDialog(name))
            return EditSyntaxOutcome::Unchanged;
        const EditedCommand edited = ReadEditedCommand(command);
        // The runner writes into a local string, so an empty text confirmed with OK does not
        // overwrite the caller's result.
        CString edit;
        // The lookup cannot be null here, because HasEditSyntaxDialog has just found the same name
        // in the constant table.
        if (!FindEditRow(name)->run(parent, command, edited, edit) || edit.IsEmpty())
            return EditSyntaxOutcome::Unchanged;
        result = edit;
        return EditSyntaxOutcome::Replace;
    } catch (...) {
        g_prompts.messageBox(parent ? parent->m_hWnd : nullptr, LoadResourceString(IDP_SYNTAX_ERROR),
                             kProgramCaption, MB_OK | MB_ICONEXCLAMATION);
        // The user has already seen the message at this point, so a caller need not report the
        // error again.
        return EditSyntaxOutcome::SyntaxError;
    }
}
