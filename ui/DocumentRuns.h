#pragma once
// Running an item of an open document by its text shortcut, for start-up, the command line and
// the second-start hand-over.

#include "fw/CString.h"

class CDocument;

void RunItemByShortcutIn(CDocument* doc, const CString& shortcut);
