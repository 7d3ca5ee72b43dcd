// Kept apart so that only the callers of a run by shortcut pull in the macro player.

#include "model/OrbKeysDoc.h"

#include "engine/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "model/ItemIndex.h"

BOOL COrbKeysDoc::RunItemByShortcut(const CString& textShortcut)
{
    CItem* item = nullptr;
    if (!m_itemIndex->Lookup(textShortcut, item, 0) || !item)
        return FALSE;
    ChangeAppState(StatePlaying);
    PlayMacro(item, 0, nullptr);
    ChangeAppState(StateActive);
    return TRUE;
}
