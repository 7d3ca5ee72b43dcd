/*
 * Turns items and folder nodes into global memory blocks and back, using the same serialization
 * code as the document. Writing runs an archive over a shared memory file and detaches its block
 * for the caller. Reading attaches the block, lets the document scanner check its shape, and only
 * then loads objects. PutClipboardBlock takes over a written block and settles who frees it.
 */
#include "model/ClipboardRecords.h"

#include "fw/CArchive.h"
#include "fw/CException.h"
#include "fw/CSharedFile.h"
#include "model/DocumentScanner.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/FolderTree.h"

#include <memory>

namespace {

constexpr UINT kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;
constexpr UINT kGrowBytes = 4096;

bool LoadBlock(CSharedFile& file, HGLOBAL block)
{
    return block && file.SetHandle(block, FALSE);
}

void DeleteAll(std::vector<CItem*>& items)
{
    for (CItem* item : items)
        delete item;
    items.clear();
}

HTREEITEM LastChild(const FolderTree& tree, HTREEITEM parent)
{
    HTREEITEM last = nullptr;
    // Walks all the siblings, so the cost grows with the number of children.
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        last = child;
    return last;
}

} // namespace

UINT GetItemClipboardFormat()
{
    // The static keeps the id, so the name is registered once and later calls return the same
    // value.
    static const UINT format = RegisterClipboardFormatA("ORB_CItem");
    return format;
}

UINT GetFolderClipboardFormat()
{
    static const UINT format = RegisterClipboardFormatA("ORB_CFolder");
    return format;
}

UINT GetScheduleItemClipboardFormat()
{
    static const UINT format = RegisterClipboardFormatA("ORB_CScheduleItem");
    return format;
}

void RegisterOrbClipboardFormats()
{
    GetFolderClipboardFormat();
    GetItemClipboardFormat();
    GetScheduleItemClipboardFormat();
}

HGLOBAL WriteItemBlock(const std::vector<CItem*>& items)
{
    CSharedFile file(kBlockFlags, kGrowBytes);
    CArchive ar(&file, CArchive::store);
    ar << static_cast<int>(items.size());
    for (CItem* item : items)
        item->Serialize(ar);
    // Closing flushes the archive's buffer into the file, so it must come before Detach takes the
    // block away.
    ar.Close();
    return file.Detach();
}

BOOL ReadItemBlock(HGLOBAL block, std::vector<CItem*>& items)
{
    CSharedFile file(kBlockFlags, kGrowBytes);
    // The scan comes before any item is made, so the count read below is known to be non-negative
    // and to fit the block.
    if (!LoadBlock(file, block) || !ScanItemBlock(file.GetData().data(), file.GetData().size()))
        return FALSE;
    // Items gather in a local list and reach the caller's vector only once all have loaded; on an
    // archive exception they are deleted and the vector stays as it was.
    std::vector<CItem*> read;
    try {
        CArchive ar(&file, CArchive::load);
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i) {
            // The unique_ptr owns the item while Serialize may throw; the list takes it over
            // afterwards.
            auto item = std::make_unique<CItem>();
            item->Serialize(ar);
            read.push_back(item.release());
        }
    } catch (const CException&) {
        DeleteAll(read);
        return FALSE;
    }
    items.insert(items.end(), read.begin(), read.end());
    return TRUE;
}

HGLOBAL WriteFolderBlock(COrbKeysDoc& document, HTREEITEM node)
{
    CSharedFile file(kBlockFlags, kGrowBytes);
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &document;
    document.SerializeFolderNode(ar, node);
    ar.Close();
    return file.Detach();
}

HTREEITEM ReadFolderBlock(HGLOBAL block, COrbKeysDoc& document, HTREEITEM parent)
{
    FolderTree* tree = document.GetFolderTree();
    CSharedFile file(kBlockFlags, kGrowBytes);
    if (!tree || !LoadBlock(file, block) || !ScanFolderBlock(file.GetData().data(), file.GetData().size()))
        return nullptr;
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &document;
        // When loading, the second argument is the parent to add under, whereas WriteFolderBlock
        // passes the node itself.
        document.SerializeFolderNode(ar, parent);
    } catch (const CException&) {
        return nullptr;
    }
    // The loaded node is looked up as the parent's last child, with a null parent standing for the
    // root.
    return LastChild(*tree, parent ? parent : TVI_ROOT);
}

BOOL PutClipboardBlock(HWND owner, UINT format, HGLOBAL block)
{
    if (!block)
        return FALSE;
    if (!OpenClipboard(owner)) {
        GlobalFree(block);
        return FALSE;
    }
    // Emptying also makes the window that opened the clipboard its owner, so it belongs between
    // opening and setting.
    EmptyClipboard();
    BOOL taken = SetClipboardData(format, block) != nullptr;
    // After a successful SetClipboardData the system owns the memory, so it may be freed here only
    // on failure.
    if (!taken)
        GlobalFree(block);
    CloseClipboard();
    return taken;
}
