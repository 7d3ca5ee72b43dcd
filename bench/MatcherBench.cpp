// Per-key cost of the shortcut matcher with 1,000, 10,000 and 100,000 items in the registries,
// beside the cost of a handler that does nothing, measured in the same run.
//
// The items mix unique text shortcuts with shortcuts shared by three items, and a tenth of them
// have key shortcuts. The keys typed are words of letters and spaces (a few of them shortcuts, so
// hits and their dispatch count too) with some Ctrl chords that look for key shortcuts.

#include "bench/BuildLine.h"
#include "engine/ShortcutMatcher.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "tests/support/NullMatcherHost.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class QuietHost : public NullMatcherHost {
public:
    CItem* ChooseDuplicate(HWND) override { return FoundItemList.GetHead(); }
    void PlayItem(CItem*, HWND) override { ++plays; }
    ItemFilter GetFolderFilter() override
    {
        if (refuseAll)
            return [](const CItem*) -> BOOL { return FALSE; };
        return [](const CItem*) -> BOOL { return TRUE; };
    }
    long plays = 0;
    bool refuseAll = false;   // every lookup runs, nothing is found: the cost of the search alone
};

std::string RandomWord(std::mt19937& random, int minLength, int maxLength)
{
    std::uniform_int_distribution<int> length(minLength, maxLength), letter('a', 'z');
    std::string word(static_cast<size_t>(length(random)), 'a');
    for (char& ch : word)
        ch = static_cast<char>(letter(random));
    return word;
}

// Ctrl, Ctrl+Alt, Ctrl+Shift or Alt+Shift with a letter, a digit or a function key.
DWORD KeyShortcutOf(int n)
{
    static const DWORD kModifiers[] = {2, 6, 3, 5};
    static const char kKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int keyCount = static_cast<int>(sizeof(kKeys) - 1) + 12;
    const int key = n % keyCount;
    const DWORD vk = key < keyCount - 12 ? static_cast<DWORD>(kKeys[key]) : static_cast<DWORD>(VK_F1 + key - (keyCount - 12));
    return vk | kModifiers[(n / keyCount) % 4] << 16;
}

std::vector<std::unique_ptr<CItem>> MakeItems(int count, std::mt19937& random)
{
    std::vector<std::unique_ptr<CItem>> items;
    std::string shared;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CItem>();
        if (i % 10 < 3) {   // three in ten share a shortcut with two others
            if (i % 3 == 0 || shared.empty())
                shared = RandomWord(random, 3, 8);
            item->SetTextShortcut(shared.c_str());
        } else {
            item->SetTextShortcut(RandomWord(random, 3, 12).c_str());
        }
        item->m_autoExpand = i % 7 == 0;
        item->m_canBePartOfWord = i % 5 == 0;
        if (i % 100 == 0)   // one in a hundred has a key shortcut, spread over the chords
            item->m_keyShortcut = KeyShortcutOf(i / 100);
        GlobalItemList.AddTail(item.get());
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<MatcherKey> MakeKeys(int count, std::mt19937& random, std::vector<char>& chars)
{
    std::vector<MatcherKey> keys;
    chars.resize(static_cast<size_t>(count));
    std::uniform_int_distribution<int> letter('a', 'z'), percent(0, 99);
    for (int i = 0; i < count; ++i) {
        MatcherKey key;
        const int roll = percent(random);
        if (roll < 15) {
            chars[i] = ' ';
            key.vk = VK_SPACE;
            key.expandAfterFlag = 1;
        } else if (roll < 17) {
            chars[i] = static_cast<char>(letter(random) - 'a' + 1);   // Ctrl+letter
            key.vk = static_cast<UINT>('A' + chars[i] - 1);
        } else {
            chars[i] = static_cast<char>(letter(random));
            key.vk = static_cast<UINT>(chars[i] - 'a' + 'A');
        }
        key.chars = &chars[i];
        key.charCount = 1;
        key.code = key.vk | (roll >= 15 && roll < 17 ? 0x00020000u : 0u);
        keys.push_back(key);
    }
    return keys;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The baseline: a handler called the same way that looks at the key and does nothing.
__attribute__((noinline)) int IdleHandler(MatcherHost&, TypedTextBuffer& buffer, const MatcherKey& key,
                                          const MatcherSettings&)
{
    return key.code == 0 && buffer.GetLength() < 0;
}

using Handler = int (*)(MatcherHost&, TypedTextBuffer&, const MatcherKey&, const MatcherSettings&);

double NanosecondsPerKey(Handler handler, const std::vector<MatcherKey>& keys, QuietHost& host)
{
    char typed[21] = {};
    int length = 0;
    TypedTextBuffer buffer(typed, length, 20);
    MatcherSettings settings;
    volatile int sink = 0;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (const MatcherKey& key : keys)
        sink = sink + handler(host, buffer, key, settings);
    QueryPerformanceCounter(&end);
    return Seconds(start, end) * 1e9 / static_cast<double>(keys.size());
}

}  // namespace

int main()
{
    bench::PrintBuildLine();
    constexpr int kKeys = 2'000'000;
    std::mt19937 random(20261217);
    std::vector<char> chars;
    const std::vector<MatcherKey> keys = MakeKeys(kKeys, random, chars);
    std::printf("%-8s %15s %15s %12s %7s %8s\n", "items", "matcher ns/key", "search ns/key", "idle ns/key", "ratio",
                "hits");
    for (int count : {1'000, 10'000, 100'000}) {
        auto items = MakeItems(count, random);
        QuietHost host;
        NanosecondsPerKey(MatchKeyEvent, keys, host);   // warm the caches
        host.plays = 0;
        const double idle = NanosecondsPerKey(IdleHandler, keys, host);
        const double matcher = NanosecondsPerKey(MatchKeyEvent, keys, host);
        const long plays = host.plays;
        host.refuseAll = true;
        const double search = NanosecondsPerKey(MatchKeyEvent, keys, host);
        std::printf("%-8d %15.1f %15.1f %12.1f %7.1f %8ld\n", count, matcher, search, idle, matcher / idle, plays);
        GlobalItemList.RemoveAll();
        items.clear();
    }
    return 0;
}
