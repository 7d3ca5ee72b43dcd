// The item list with large folders: RefreshList, and a column click that sorts the folder and
// refreshes, beside the bare list control filled with the same rows (insert and six cell texts
// each, redrawing off) in the same run. Prints seconds and the ratios for 10,000 and 100,000 items,
// or for the item counts given as arguments.

#include "bench/BuildLine.h"
#include "bench/BenchClock.h"
#include "Sampler.h"

#include "fw/CFrameWnd.h"
#include "fw/CProfile.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "platform/Seams.h"
#include "ui/ItemListRows.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Seconds;
using bench::SilentBox;

// Items in a scrambled name order, so the sort has work to do.
void FillFolder(COrbKeysDoc& document, CFolder& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* item = new CItem;
        unsigned scrambled = static_cast<unsigned>(i) * 2654435761u % 1000003u;
        item->m_name.Format("Item %07u", scrambled);
        item->m_description.Format("Description of item %d", i);
        item->m_textShortcut.Format("s%d", i);
        item->m_macro.Format("Macro text of item %d<enter>", i);
        item->m_created = CTime(1600000000LL + scrambled);
        item->m_modified = CTime(1700000000LL + i);
        item->m_folder = &folder;
        folder.m_items.push_back(item);
        document.EnterItem(item);
    }
}

// The same rows into a plain list control: what any list of these items must cost.
double BareFill(HWND list, const std::vector<std::vector<std::string>>& rows)
{
    double start = Seconds();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t row = 0; row < rows.size(); ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.pszText = const_cast<char*>(rows[row][0].c_str());
        item.lParam = static_cast<LPARAM>(row);
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        for (int column = 1; column < 7; ++column) {
            LVITEMA cell = {};
            cell.iSubItem = column;
            cell.pszText = const_cast<char*>(rows[row][static_cast<size_t>(column)].c_str());
            SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&cell));
        }
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    return Seconds() - start;
}

void Measure(int count)
{
    auto document = std::make_unique<COrbKeysDoc>();
    document->m_bAutoDelete = FALSE;
    auto tree = std::make_unique<CLeftView>();
    document->AddView(tree.get());
    auto* folder = new CFolder;
    HTREEITEM node = document->GetFolderTree()->InsertItem("Folder", 0, 1, TVI_ROOT);
    folder->m_treeItem = node;
    document->GetFolderTree()->SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
    FillFolder(*document, *folder, count);

    auto* frame = new CFrameWnd;
    frame->CreateEx(0, RegisterPlainWindowClass(), "Item list bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600),
                    nullptr, 0);
    auto* view = new COrbKeysView;
    CCreateContext context;
    context.m_pCurrentDoc = document.get();
    view->CreateView(frame, kFirstPaneId, &context);
    view->OnInitialUpdate();
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);

    HWND bare = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 900, 600, frame->m_hWnd, nullptr,
                                nullptr, nullptr);
    for (int column = 0; column < 7; ++column) {
        LVCOLUMNA lvc = {};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.pszText = const_cast<char*>("Column");
        lvc.cx = 130;
        SendMessageA(bare, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
    }
    const CellKind kinds[] = {CellKind::Name,       CellKind::Description, CellKind::TextShortcut, CellKind::KeyShortcut,
                              CellKind::Macro,      CellKind::Created,     CellKind::Modified};
    std::vector<std::vector<std::string>> rows;
    rows.reserve(folder->m_items.size());
    for (CItem* item : folder->m_items) {
        std::vector<std::string> texts;
        for (CellKind kind : kinds)
            texts.emplace_back(CellText(*item, kind).GetString());
        rows.push_back(std::move(texts));
    }

    // The list is shown the first time before anything is measured; each figure is then the best
    // of three runs, the bare fill interleaved with ours.
    view->OnUpdate(nullptr, 0, folder);
    double bareBest = 1e9;
    double refreshBest = 1e9;
    double sortBest = 1e9;
    Sampler sampler("refresh and sort");
    for (int run = 0; run < 3; ++run) {
        bareBest = std::min(bareBest, BareFill(bare, rows));
        double start = Seconds();
        view->RefreshList();
        refreshBest = std::min(refreshBest, Seconds() - start);
        start = Seconds();
        view->OnColumnClick(0);   // Name: the sort direction flips at each click
        sortBest = std::min(sortBest, Seconds() - start);
    }
    printf("%7d items: bare fill %.3f s, RefreshList %.3f s (%.2fx), column-click sort %.3f s (%.2fx)\n", count,
           bareBest, refreshBest, refreshBest / bareBest, sortBest, sortBest / bareBest);
    fflush(stdout);

    DestroyWindow(bare);
    frame->DestroyWindow();
    tree->DeleteAllFolders();
    document->RemoveView(tree.get());
}

} // namespace

int main(int argc, char** argv)
{
    bench::PrintBuildLine();
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    g_prompts.messageBox = &SilentBox;
    AppProfile().SetRegistryKey("ORB Keys bench");
    AppProfile().SetProfileName("item list");
    printf("Item list: RefreshList and a column-click sort beside the bare list control's fill\n");
    if (argc > 1) {
        for (int i = 1; i < argc; ++i)
            Measure(atoi(argv[i]));
    } else {
        for (int count : {10000, 100000})
            Measure(count);
    }
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ORB Keys bench");
    return 0;
}
