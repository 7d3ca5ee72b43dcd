// Opening and saving large documents, beside a plain read of the same file's bytes.
// Prints items per second and the cost relative to the plain read for 10,000 and 100,000 items.

#include "Sampler.h"

#include "platform/Seams.h"
#include "fw/CString.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/FolderTree.h"
#include "ui/LeftView.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kItemsPerFolder = 100;

double Seconds()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int SilentBox(HWND, const char*, const char*, UINT)
{
    return IDOK;
}

struct Document {
    Document() : document(std::make_unique<COrbKeysDoc>()), view(std::make_unique<CLeftView>())
    {
        document->m_bAutoDelete = FALSE;
        document->AddView(view.get());
    }
    ~Document()
    {
        view->DeleteAllFolders();
        document->RemoveView(view.get());
    }
    std::unique_ptr<COrbKeysDoc> document;
    std::unique_ptr<CLeftView> view;
};

void Fill(Document& target, int items)
{
    FolderTree& tree = *target.document->GetFolderTree();
    for (int made = 0; made < items;) {
        auto* folder = new CFolder;
        folder->m_label.Format("Folder %d", made / kItemsPerFolder);
        HTREEITEM node = tree.InsertItem(folder->m_label, 0, 1, TVI_ROOT);
        folder->m_treeItem = node;
        tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        for (int i = 0; i < kItemsPerFolder && made < items; ++i, ++made) {
            auto* item = new CItem;
            CString shortcut;
            shortcut.Format("s%d", made);
            item->SetTextShortcut(shortcut);
            item->m_name.Format("Item number %d", made);
            item->m_macro = "Dear customer,<enter>thank you for your letter.<wx>(100)<enter>";
            item->m_folder = folder;
            folder->m_items.push_back(item);
            target.document->EnterItem(item);
        }
    }
}

double PlainRead(const char* path, size_t& size)
{
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        double start = Seconds();
        HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        std::vector<char> bytes(GetFileSize(file, nullptr));
        DWORD got = 0;
        ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
        CloseHandle(file);
        size = got;
        best = (std::min)(best, Seconds() - start);
    }
    return best;
}

void Measure(int items, const char* path)
{
    double saveTime = 0;
    {
        Document source;
        Fill(source, items);
        double start = Seconds();
        source.document->OnSaveDocument(path);
        saveTime = Seconds() - start;
    }
    size_t size = 0;
    double readTime = PlainRead(path, size);
    Document opened;
    double start = Seconds();
    BOOL ok = FALSE;
    {
        Sampler sampler("open");
        ok = opened.document->OnOpenDocument(path);
    }
    double openTime = Seconds() - start;

    printf("%7d items, %9zu bytes: plain read %8.2f ms\n", items, size, readTime * 1000);
    printf("                         open %s %8.2f ms  %9.0f items/s  %6.1f x plain read  %6.2f us/item\n",
           ok ? "  " : "!!", openTime * 1000, items / openTime, openTime / readTime, openTime * 1e6 / items);
    printf("                         save    %8.2f ms  %9.0f items/s  %6.1f x plain read  %6.2f us/item\n",
           saveTime * 1000, items / saveTime, saveTime / readTime, saveTime * 1e6 / items);
}

} // namespace

int main()
{
    g_prompts.messageBox = &SilentBox;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    CString path = CString(folder) + "orb_document_bench.ujd";
    for (int items : {10000, 100000})
        Measure(items, path);
    DeleteFileA(path);
    return 0;
}
