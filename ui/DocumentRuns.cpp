#include "ui/DocumentRuns.h"

#include "model/OrbKeysDoc.h"

void RunItemByShortcutIn(CDocument* doc, const CString& shortcut)
{
    if (auto* document = dynamic_cast<COrbKeysDoc*>(doc))
        document->RunItemByShortcut(shortcut);
}
