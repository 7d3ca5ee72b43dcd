// Pasting copied items into a folder of the item list, beside opening a document that holds the
// same items, in the same run: the open alone, and the open with its folder then shown in the list
// (what a user sees of either). Prints seconds and the ratios for 10,000 items (and 1,000).

#include "bench/BuildLine.h"
#include "bench/BenchClock.h"
#include "Sampler.h"

#include "fw/CFrameWnd.h"
#include "fw/CProfile.h"
#include "model/ClipboardRecords.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "platform/Seams.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::Seconds;
using bench::SilentBox;

// Three timings of the same generated items are compared: opening a saved document, opening and
// listing it, and pasting into a listed empty folder. Measure makes the items, has SaveDocument
// write copies of them to disk, and then builds fresh Document objects in every round, so one
// round's result is not the next one's input. The enum decides how far the Document constructor
// goes, each value adding to the one before it. The clipboard is filled before the paste clock
// starts, so only OnPaste is timed. The source items belong to Measure, which deletes them last.
enum class With { Tree, List, ListOfAnEmptyFolder };

// A document with its folder tree, and the item list (showing one empty folder) when asked.
struct Document {
    // With::Tree returns before any window exists, leaving frame, view and folder null; With::List
    // leaves only folder null. Callers may use only the pointers that their mode sets.
    explicit Document(With with)
        : document(std::make_unique<COrbKeysDoc>()), tree(std::make_unique<CLeftView>())
    {
        // The unique_ptr owns the document, so it must not also delete itself when its last view
        // is removed.
        document->m_bAutoDelete = FALSE;
        document->AddView(tree.get());
        if (with == With::Tree)
            return;
        frame = new CFrameWnd;
        frame->CreateEx(0, RegisterPlainWindowClass(), "Paste bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600),
                        nullptr, 0);
        view = new COrbKeysView;
        CCreateContext context;
        context.m_pCurrentDoc = document.get();
        view->CreateView(frame, kFirstPaneId, &context);
        view->OnInitialUpdate();
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOW);
        if (with == With::List)
            return;
        folder = new CFolder;
        folder->m_label = "Pasted";
        HTREEITEM node = document->GetFolderTree()->InsertItem(folder->m_label, 0, 1, TVI_ROOT);
        // Node and folder point at each other: the folder keeps its tree node, and the node's item
        // data keeps the folder pointer that Measure reads back after an open.
        folder->m_treeItem = node;
        document->GetFolderTree()->SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        view->OnUpdate(nullptr, 0, folder);
    }
    ~Document()
    {
        // The windows go first, while the document and the tree they work with still exist.
        // Members are then destroyed in reverse order, tree before document, so the tree is
        // detached here to keep the document from holding a destroyed view.
        if (frame)
            frame->DestroyWindow();
        tree->DeleteAllFolders();
        document->RemoveView(tree.get());
    }
    std::unique_ptr<COrbKeysDoc> document;
    std::unique_ptr<CLeftView> tree;
    CFolder* folder = nullptr;
    CFrameWnd* frame = nullptr;
    COrbKeysView* view = nullptr;
};

// Items as users keep them: a name, a text shortcut, a few lines of macro text.
std::vector<CItem*> MakeItems(int count)
{
    // The caller owns the returned items. Shortcuts run s0, s1, s2 and so on, so no two items
    // share one.
    std::vector<CItem*> items;
    for (int i = 0; i < count; ++i) {
        auto* item = new CItem;
        CString shortcut;
        shortcut.Format("s%d", i);
        item->SetTextShortcut(shortcut);
        item->m_name.Format("Item number %d", i);
        item->m_description.Format("Description of item %d", i);
        item->m_macro = "Dear customer,<enter>thank you for your letter.<wx>(100)<enter>";
        items.push_back(item);
    }
    return items;
}

// The same items saved as a document of one folder.
void SaveDocument(const std::vector<CItem*>& items, const char* path)
{
    Document source(With::Tree);
    auto* folder = new CFolder;
    folder->m_label = "Folder";
    FolderTree& tree = *source.document->GetFolderTree();
    HTREEITEM node = tree.InsertItem(folder->m_label, 0, 1, TVI_ROOT);
    folder->m_treeItem = node;
    tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
    for (CItem* item : items) {
        auto* copy = new CItem;
        // The document gets copies, because the originals are still needed for the clipboard and
        // are deleted by Measure.
        copy->CopyFrom(*item);
        copy->m_folder = folder;
        folder->m_items.push_back(copy);
        source.document->EnterItem(copy);
    }
    source.document->OnSaveDocument(path);
}

bool PutOnClipboard(HWND owner, const std::vector<CItem*>& items)
{
    HGLOBAL block = WriteItemBlock(items);
    if (!block || !OpenClipboard(owner))
        return false;
    EmptyClipboard();
    // Once SetClipboardData succeeds the system owns the block, so it is not freed here.
    bool put = SetClipboardData(GetItemClipboardFormat(), block) != nullptr;
    CloseClipboard();
    return put;
}

void Measure(int count, const char* path)
{
    std::vector<CItem*> items = MakeItems(count);
    SaveDocument(items, path);
    // The best of three rounds counts, as the one least disturbed by other work. The huge start
    // value makes the first round replace it.
    double openBest = 1e9;
    double shownBest = 1e9;
    double pasteBest = 1e9;
    size_t pasted = 0;
    for (int round = 0; round < 3; ++round) {
        {
            // Building and destroying the document lie outside the timed span; the braces end its
            // life before the next case starts.
            Document opened(With::Tree);
            double start = Seconds();
            opened.document->OnOpenDocument(path);
            openBest = (std::min)(openBest, Seconds() - start);
        }
        {
            Document opened(With::List);
            double start = Seconds();
            opened.document->OnOpenDocument(path);
            // The saved document has a single folder, so the root node is the one that holds all
            // items.
            HTREEITEM first = opened.document->GetFolderTree()->GetRootItem();
            auto* folder = reinterpret_cast<CFolder*>(opened.document->GetFolderTree()->GetItemData(first));
            opened.view->OnUpdate(nullptr, 0, folder);
            shownBest = (std::min)(shownBest, Seconds() - start);
        }
        Document target(With::ListOfAnEmptyFolder);
        if (!PutOnClipboard(target.view->m_hWnd, items)) {
            printf("The clipboard could not be filled\n");
            break;
        }
        // Started before the clock is read and destroyed at the end of the round, so the sampler's
        // report is printed after the paste time has been taken.
        Sampler sampler("paste");
        double start = Seconds();
        target.view->OnPaste();
        pasteBest = (std::min)(pasteBest, Seconds() - start);
        pasted = target.folder->m_items.size();
    }
    // A paste of 0.50 s beside an open of 0.40 s prints 1.25x. The item count checked is that of
    // the last completed round; if the clipboard failed in the first, it is still 0 and the
    // warning is printed.
    printf("%7d items: open %.3f s, open and show %.3f s; paste and show %.3f s (%.2fx the open, %.2fx open and "
           "show)%s\n",
           count, openBest, shownBest, pasteBest, pasteBest / openBest, pasteBest / shownBest,
           pasted == items.size() ? "" : "  !! not every item was pasted");
    fflush(stdout);
    for (CItem* item : items)
        delete item;
}

} // namespace

int main()
{
    bench::PrintBuildLine();
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    g_prompts.messageBox = &SilentBox;
    // A registry key of its own keeps the run's settings apart; the whole key is deleted at the
    // end.
    AppProfile().SetRegistryKey("ORB Keys bench");
    AppProfile().SetProfileName("paste");
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA returns a path ending in a backslash, so the name can be appended directly.
    // Both item counts use this one path in turn.
    CString path = CString(folder) + "orb_paste_bench.ujd";
    printf("Paste into a folder beside opening a document of the same items\n");
    for (int count : {1000, 10000})
        Measure(count, path);
    DeleteFileA(path);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ORB Keys bench");
    return 0;
}
