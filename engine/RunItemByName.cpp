#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/ItemFinders.h"
#include "engine/MacroPlayer.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

BOOL RunItemByName(const CString& name)
{
    for (CItem* item : GlobalItemList) {
        if (item->m_name != name)
            continue;
        // The player types nothing in the active state: the batch start needs the playing state.
        ChangeAppState(StatePlaying);
        PlayMacro(item, 0, nullptr);
        ChangeAppState(StateActive);
        return TRUE;
    }
    return FALSE;
}
