// Kept apart from the record code so that programs using items without the player link.
#include "model/Item.h"

#include "engine/MacroPlayer.h"

void CItem::Run()
{
    PlayMacro(this, 0, nullptr);
}
