// Opening and saving large documents, beside a plain read of the same file's bytes.
// Prints items per second and the cost relative to the plain read for 10,000 and 100,000 items.

#include "Sampler.h"
#include "bench/BenchDocument.h"
#include "platform/Seams.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::BenchDocument;
using bench::Seconds;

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
        BenchDocument source;
        bench::DocumentShape shape;
        shape.items = items;
        bench::Fill(source, shape);
        double start = Seconds();
        source.document->OnSaveDocument(path);
        saveTime = Seconds() - start;
    }
    size_t size = 0;
    double readTime = PlainRead(path, size);
    BenchDocument opened;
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
    g_prompts.messageBox = &bench::SilentBox;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    CString path = CString(folder) + "orb_document_bench.ujd";
    for (int items : {10000, 100000})
        Measure(items, path);
    DeleteFileA(path);
    return 0;
}
