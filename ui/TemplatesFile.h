#pragma once
// "templates.ujt": the template items, as a 32-bit count followed by that many item records.

#include "fw/CString.h"

class ItemList;

// The path in the program folder.
CString TemplatesFilePath();

// Reads the templates into `list` (each a new item marked as a template). A missing file is
// created empty. A damaged file keeps the items read before the damage and is copied to
// "<path>.bak", so the rewrite at close does not lose it; the result is then FALSE.
BOOL LoadTemplatesFile(LPCSTR path, ItemList& list);

// Writes the list through a temporary file that then replaces the old one; FALSE on failure (the
// old file stays as it was).
BOOL SaveTemplatesFile(LPCSTR path, const ItemList& list);
