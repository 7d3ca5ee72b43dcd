// The members of the model's classes that play macros: defined here, with the player, so that the
// model links without the engine.
#include "engine/MacroPlayer.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"

void CItem::Run()
{
    PlayMacro(this, 0, nullptr);
}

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
