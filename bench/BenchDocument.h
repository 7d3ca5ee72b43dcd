// What several benches share: the clock and silent message box of BenchClock.h, and a document with a folder tree
// (its tree view attached, as the program has it) filled with numbered items.
#pragma once

#include "bench/BenchClock.h"
#include "fw/CString.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "ui/LeftView.h"

#include <windows.h>

#include <memory>

namespace bench {

struct BenchDocument {
    BenchDocument() : document(std::make_unique<COrbKeysDoc>()), view(std::make_unique<CLeftView>())
    {
        document->m_bAutoDelete = FALSE;
        document->AddView(view.get());
    }
    ~BenchDocument()
    {
        view->DeleteAllFolders();
        document->RemoveView(view.get());
    }
    BenchDocument(const BenchDocument&) = delete;
    BenchDocument& operator=(const BenchDocument&) = delete;
    FolderTree& Tree() { return *document->GetFolderTree(); }
    std::unique_ptr<COrbKeysDoc> document;
    std::unique_ptr<CLeftView> view;
};

// The shape of a filled document: `items` items, `itemsPerFolder` in each folder "Folder <n>"; the
// folders stand at the top, or with `foldersPerTop` > 1 each top folder holds the next
// foldersPerTop - 1 folders as its children. Item n is "Item number <n>" with text shortcut "s<n>".
struct DocumentShape {
    int items = 10000;
    int itemsPerFolder = 100;
    int foldersPerTop = 1;
    const char* macro = "Dear customer,<enter>thank you for your letter.<wx>(100)<enter>";
    const char* description = "";
};

inline void Fill(BenchDocument& target, const DocumentShape& shape)
{
    FolderTree& tree = target.Tree();
    HTREEITEM top = nullptr;
    for (int made = 0, f = 0; made < shape.items; ++f) {
        auto* folder = new CFolder;
        folder->m_label.Format("Folder %d", f);
        bool atTop = f % shape.foldersPerTop == 0;
        HTREEITEM node = tree.InsertItem(folder->m_label, 0, 1, atTop ? TVI_ROOT : top);
        if (atTop)
            top = node;
        folder->m_treeItem = node;
        tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        for (int i = 0; i < shape.itemsPerFolder && made < shape.items; ++i, ++made) {
            auto* item = new CItem;
            CString shortcut;
            shortcut.Format("s%d", made);
            item->SetTextShortcut(shortcut);
            item->m_name.Format("Item number %d", made);
            item->m_description = shape.description;
            item->m_macro = shape.macro;
            item->m_folder = folder;
            folder->m_items.push_back(item);
            target.document->EnterItem(item);
        }
    }
}

} // namespace bench
