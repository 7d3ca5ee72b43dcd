// Opening and saving large documents, beside a plain read of the same file's bytes.
// Prints items per second, the cost relative to the plain read and the heap calls per item of the
// open, for 10,000 and 100,000 items.

#include "bench/BuildLine.h"
#include "Sampler.h"
#include "bench/BenchDocument.h"
#include "platform/Seams.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// Every C++ allocation of this program is counted (the runtime is linked in statically), so the
// bench can print how many heap calls one item costs: under Wine each is slow whatever the heap.
namespace {
std::atomic<unsigned long long> g_allocations{0};
}

void* operator new(size_t size)
{
    ++g_allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, size_t) noexcept
{
    std::free(block);
}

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

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Save and open each take the median of kRounds; the plain read its best.
constexpr int kRounds = 3;

void Measure(int items, const char* path)
{
    std::vector<double> saveTimes;
    {
        BenchDocument source;
        bench::DocumentShape shape;
        shape.items = items;
        bench::Fill(source, shape);
        for (int round = 0; round < kRounds; ++round) {
            double start = Seconds();
            source.document->OnSaveDocument(path);
            saveTimes.push_back(Seconds() - start);
        }
    }
    size_t size = 0;
    double readTime = PlainRead(path, size);
    std::vector<double> openTimes;
    double allocationsPerItem = 0;
    BOOL ok = TRUE;
    for (int round = 0; round < kRounds; ++round) {
        BenchDocument opened;
        const unsigned long long allocationsBefore = g_allocations;
        double start = Seconds();
        {
            Sampler sampler(round == 0 ? "open" : "open again");
            ok = opened.document->OnOpenDocument(path) && ok;
        }
        openTimes.push_back(Seconds() - start);
        if (round == 0)
            allocationsPerItem = static_cast<double>(g_allocations - allocationsBefore) / items;
    }
    const double openTime = Median(openTimes);
    const double saveTime = Median(saveTimes);

    printf("%7d items, %9zu bytes: plain read %8.2f ms\n", items, size, readTime * 1000);
    printf("                         open %s %8.2f ms  %9.0f items/s  %6.1f x plain read  %6.2f us/item  %5.1f allocations/item\n",
           ok ? "  " : "!!", openTime * 1000, items / openTime, openTime / readTime, openTime * 1e6 / items,
           allocationsPerItem);
    printf("                         save    %8.2f ms  %9.0f items/s  %6.1f x plain read  %6.2f us/item\n",
           saveTime * 1000, items / saveTime, saveTime / readTime, saveTime * 1e6 / items);
    printf("                         (open rounds %.1f %.1f %.1f ms, save rounds %.1f %.1f %.1f ms)\n",
           openTimes[0] * 1000, openTimes[1] * 1000, openTimes[2] * 1000, saveTimes[0] * 1000, saveTimes[1] * 1000,
           saveTimes[2] * 1000);
}

} // namespace

int main()
{
    bench::PrintBuildLine();
    g_prompts.messageBox = &bench::SilentBox;
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    CString path = CString(folder) + "orb_document_bench.ujd";
    for (int items : {10000, 100000})
        Measure(items, path);
    DeleteFileA(path);
    return 0;
}
