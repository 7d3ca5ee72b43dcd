#pragma once
// The command dialogs the catalogue's requests open ("?file:3" and the frequently used commands),
// preset as the catalogue wants them, and their result for the insertion target.
//
// A request whose dialog is not part of this build gives the command's plain syntax (its tag with
// blank arguments) so the user still gets a command to fill in by hand; a category that names no
// dialog at all shows "Run this dialog: ..." and gives nothing.

#include "dialogs/syntax/CommandCatalogue.h"
#include "fw/CString.h"

class CWnd;

enum class RequestOutcome {
    Insert,      // `result` holds the text to insert
    Cancelled,   // the dialog ended without OK
    NoDialog,    // no dialog has that name; the user was told
};

RequestOutcome RunCommandRequest(CWnd* parent, const CommandRequest& request, CString& result);

// The stand-in text of a request whose dialog is missing: the tag of the category's action with
// blank arguments. Null for a category of no command dialog.
const char* PlainSyntaxFor(const CommandRequest& request);
