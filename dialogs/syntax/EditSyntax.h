#pragma once
// Edit syntax: a command of a macro text ("<wx>(500)") reopened in its command dialog with its
// arguments shown, and the dialog's new tag in its place.
//
// A command whose arguments cannot be read shows "Syntax error." and changes nothing; a command
// without a dialog (a key tag, "<winminall>", the time parts) does nothing.

#include "fw/CString.h"

#include <string>

class CWnd;

enum class EditSyntaxOutcome {
    Replace,     // `result` holds the edited command
    Unchanged,   // cancelled, no dialog for the tag, or nothing to write
    SyntaxError, // the user was told "Syntax error."
};

EditSyntaxOutcome EditCommand(CWnd* parent, const char* command, CString& result);

// Whether a tag name ("wx", "ftp_deldir") has a dialog to reopen it in.
bool HasEditSyntaxDialog(const std::string& name);
