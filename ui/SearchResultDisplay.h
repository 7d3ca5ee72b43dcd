#pragma once
// The search dialog's "Display": an item shown in its document, as the user would find it there.

class CItem;
class COrbKeysDoc;

// The document's frame becomes the active child window, its folder tree selects the item's
// folder and keeps the focus, and its item list selects, focuses and shows the item.
void DisplaySearchResult(COrbKeysDoc& document, CItem* item);
