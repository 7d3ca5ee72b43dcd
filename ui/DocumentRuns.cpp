#include "ui/DocumentRuns.h"

void RunItemByShortcutIn(CDocument*, const CString&)
{
    // Call point: the document class runs its item (COrbKeysDoc::RunItemByShortcut) once it is
    // part of the program.
}
