/*
 * Forwards the shortcut only when `doc` is a COrbKeysDoc; for null or another document class
 * nothing happens.
 */
#include "ui/DocumentRuns.h"

#include "model/OrbKeysDoc.h"

void RunItemByShortcutIn(CDocument* doc, const CString& shortcut)
{
    auto* orbDoc = dynamic_cast<COrbKeysDoc*>(doc);
    if (orbDoc)
        orbDoc->RunItemByShortcut(shortcut);
}
