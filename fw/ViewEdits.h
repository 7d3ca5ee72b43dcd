#pragma once
// Edits a view holds that are not yet in its document (a text typed but not stored).
//
// Before a document is saved or may close, each of its views is sent CommitEditsMessage: a view
// holding such edits hands them over, or drops them, as the user answers there. The document
// framework calls CommitViewEdits at those points; a document class that saves or closes by a
// road of its own calls it too.

#include <windows.h>

class CDocument;

UINT CommitEditsMessage();
void CommitViewEdits(CDocument& document);
