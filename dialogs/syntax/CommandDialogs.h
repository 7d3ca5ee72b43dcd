#pragma once
// The command dialogs the catalogue's requests open ("?file:3" and the frequently used commands),
// preset as the catalogue wants them, and their result for the insertion target.
//
// A category that names no dialog shows "Run this dialog: ..." and gives nothing.

#include "dialogs/syntax/CommandCatalogue.h"
#include "fw/CString.h"

class CWnd;

enum class RequestOutcome {
    Insert,      // `result` holds the text to insert
    Cancelled,   // the dialog ended without OK, or with nothing to insert
    NoDialog,    // no dialog has that name; the user was told
};

RequestOutcome RunCommandRequest(CWnd* parent, const CommandRequest& request, CString& result);

// The dial-up library for the connection picker: loaded when it is not yet; FALSE (after telling
// the user) when the system has none.
bool PrepareDialUpDialog(CWnd* parent);
