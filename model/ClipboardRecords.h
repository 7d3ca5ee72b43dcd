#pragma once
// The program's clipboard blocks, byte for byte the records of the document file, in movable
// shared global memory:
//   "ORB_CItem"          an int32 count, then that many item records
//   "ORB_CFolder"        one folder node (the folder, its items and its whole subtree)
//   "ORB_CScheduleItem"  registered for compatibility; no block carries it
// A block may be longer than its data. Readers check the whole shape before they build
// anything, so a foreign or damaged block changes nothing.

#include <windows.h>
#include <commctrl.h>

#include <vector>

class CItem;
class COrbKeysDoc;

// The registered format ids (registered on first use; the same ids in every program).
UINT GetItemClipboardFormat();
UINT GetFolderClipboardFormat();
UINT GetScheduleItemClipboardFormat();
void RegisterOrbClipboardFormats();

// Empties the clipboard and puts the block on it under the format, with `owner` as the
// clipboard's owner. The clipboard keeps a block it took; one it did not take is freed. FALSE for
// a null block or one not taken.
BOOL PutClipboardBlock(HWND owner, UINT format, HGLOBAL block);

// A new block with the items' records; null when memory runs out.
HGLOBAL WriteItemBlock(const std::vector<CItem*>& items);
// New items from a block, in block order (not yet in any folder or document); FALSE and
// nothing made when the block is not a whole item block.
BOOL ReadItemBlock(HGLOBAL block, std::vector<CItem*>& items);

// A new block with the node of the tree item (tree states recorded as the document writer does).
HGLOBAL WriteFolderBlock(COrbKeysDoc& document, HTREEITEM node);
// Reads the block's folder node as the last child of parent (TVI_ROOT at the root); its items
// enter the document's registries. The new node, or null with nothing added.
HTREEITEM ReadFolderBlock(HGLOBAL block, COrbKeysDoc& document, HTREEITEM parent);
