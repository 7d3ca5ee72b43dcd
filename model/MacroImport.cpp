/*
 * Brings the folders and items of a chosen text file into the open document. ImportMacros asks for
 * the file and has the reader parse it to the end before the tree is touched, so a file that fails
 * to parse adds no folders. PlaceImportedRecords then walks the records in file order, with the
 * node made last as its position in the tree; a folder gets its node first and its items after it.
 */
#include "model/MacroImport.h"

#include "fw/FwPrompt.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/MacroImportReader.h"
#include "model/OrbKeysDoc.h"
#include "model/TextExport.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

namespace {

const char kParseError[] = "An error has occured while parsing the file.";

void ShowParseError(MacroImportHost& host)
{
    g_prompts.messageBox(host.Owner(), kParseError, kProgramCaption, MB_OK);
}

void EnterItems(COrbKeysDoc& document, CFolder& folder, const std::vector<ImportItemRecord>& records)
{
    for (const ImportItemRecord& record : records) {
        auto* item = new CItem;
        item->m_keyShortcut = record.key;
        item->SetTextShortcut(record.textShortcut);
        item->m_name = record.name;
        item->m_description = record.description;
        item->m_macro = record.macro;
        item->m_folder = &folder;
        folder.m_items.push_back(item);
        // Comes last because EnterItem files the item under the text shortcut and key it holds at
        // this moment.
        document.EnterItem(item);
    }
}

// A new folder as the last child of `parent`; null when the tree refuses the node.
CFolder* InsertFolder(MacroImportHost& host, HTREEITEM parent, const CString& label)
{
    FolderTree& tree = host.Tree();
    HTREEITEM node = tree.InsertItem(label, 0, 0, parent);
    if (!node)
        return nullptr;
    // Made only once the tree has accepted the node, so a refusal leaves no folder to free.
    auto* folder = new CFolder;
    folder->m_label = label;
    folder->m_treeItem = node;
    tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
    host.EnsureVisible(node);
    return folder;
}

} // namespace

ImportPlacement PlaceImportedRecords(MacroImportHost& host, HTREEITEM start, const MacroImportReader& reader)
{
    COrbKeysDoc& document = host.Document();
    FolderTree& tree = host.Tree();
    if (!reader.HasFolderLines()) {
        auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(start));
        if (folder) {
            EnterItems(document, *folder, reader.GetItemsWithoutFolder());
            host.ShowFolderItems(folder);
        }
        return ImportPlacement::Done;
    }
    HTREEITEM node = start;
    int previousDepth = 0;
    for (int i = 0; i < reader.GetFolderCount(); ++i) {
        const ImportFolderRecord& record = reader.GetFolder(i);
        int depth = static_cast<int>(record.pathParts.size());
        // From Tools/Web (depth 2) to Games (depth 1) this climbs 2 - 1 + 1 = 2 nodes, Web to
        // Tools to the start, and Games goes in there. One level deeper gives 0, so the folder
        // lands under the last one; a jump of several levels does too, as a negative count climbs
        // nothing.
        for (int climb = previousDepth - depth + 1; climb > 0; --climb) {
            node = tree.GetParentItem(node);
            if (!node)
                return ImportPlacement::Stopped;
        }
        previousDepth = depth;
        // Only the last path part becomes a label; the parts before it count for depth and are not
        // compared with the tree.
        CFolder* folder = InsertFolder(host, node, record.pathParts.back());
        if (!folder)
            return ImportPlacement::Stopped;
        node = folder->m_treeItem;
        EnterItems(document, *folder, record.items);
    }
    return ImportPlacement::Done;
}

void ImportMacros(MacroImportHost& host, HTREEITEM start)
{
    if (!start)
        return;
    ChangeAppState(StateDialog);
    CString path;
    if (g_textExportPrompts.chooseImportFile(host.Owner(), path)) {
        MacroImportReader reader(path);
        if (!reader.Read()) {
            ShowParseError(host);
        } else if (PlaceImportedRecords(host, start, reader) == ImportPlacement::Stopped) {
            ShowParseError(host);
            ChangeAppState(StateActive);
            host.RedrawTree();
            host.UpdatePreviewPane();
            host.Document().SetModifiedFlag(TRUE);
        }
    }
    ChangeAppState(StateActive);
    host.RefreshList();
    host.Document().SetModifiedFlag(TRUE);
}
