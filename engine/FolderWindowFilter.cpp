#include "engine/ItemFinders.h"

#include "model/Item.h"

// Folders with an application filter arrive with the document model; until an item can sit in such
// a folder every item passes.
BOOL PassesFolderWindowFilter(const CItem* item)
{
    return item != nullptr;
}
