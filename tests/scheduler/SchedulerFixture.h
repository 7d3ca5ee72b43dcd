/*
 * Gives scheduler tests a world they control: a settable clock and last input, documents that
 * exist only in memory, and a run host that records instead of playing. SetUp points the program's
 * seams at the globals below, so a test changes a global and the next tick sees it. Each run adds
 * its item's name to g_runs and then calls g_onRun, where a test can delete items or close
 * documents in the middle of a walk. TearDown puts the seams back before the next test.
 */
#pragma once
// Items with tasks in open documents' indexes, a fake clock and idle time, and recorded runs and
// states.

#include "platform/AppState.h"
#include "engine/HookLibrary.h"
#include "engine/Scheduler.h"
#include "platform/Seams.h"
#include "engine/TaskTriggers.h"
#include "fw/CProfile.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline LONGLONG g_fakeNow = 0;
inline LONGLONG g_fakeLastInput = 0;   // seconds since 1970, UTC
inline std::vector<std::string> g_runs;
inline std::vector<int> g_states;
// Called after a run is recorded; empty means that a run has no side effects.
inline std::function<void(CItem*)> g_onRun;

// A local moment, as the task page would store it.
inline LONGLONG Local(int year, int month, int day, int hour, int minute, int second)
{
    return CTime(year, month, day, hour, minute, second).GetTime();
}

// The hook library's answer for a last input at utcSeconds.
inline DWORD IdleTimeHalf(LONGLONG utcSeconds, int high)
{
    // FILETIME counts 100-nanosecond ticks from 1601, and 11644473600 is the number of seconds
    // from there to 1970. For utcSeconds 0 the ticks are 0x019DB1DED53E8000, so the high half is
    // 0x019DB1DE and the low half 0xD53E8000.
    const ULONGLONG ticks = static_cast<ULONGLONG>(utcSeconds + 11644473600LL) * 10000000ULL;
    return static_cast<DWORD>(high ? ticks >> 32 : ticks & 0xFFFFFFFF);
}

// Open documents of items the fixture owns; the scheduler walks them through its document seam.
class OpenDocuments {
public:
    // One document is open from the start, because First() needs a non-empty list.
    OpenDocuments() { Open(); }
    ~OpenDocuments()
    {
        // Each Close erases the front entry, which ends the loop, and deletes the items filed in
        // that document.
        while (!m_documents.empty())
            Close(m_documents.front().get());
    }

    COrbKeysDoc* Open()
    {
        m_documents.push_back(std::make_unique<COrbKeysDoc>());
        return m_documents.back().get();
    }

    // Deletes the document with its items, as closing it would.
    void Close(COrbKeysDoc* document)
    {
        for (CItem* item : document->m_itemIndex->GetAllItems())
            Delete(item);
        // Erasing the entry destroys the document, so the caller's pointer is dead after this.
        std::erase_if(m_documents, [&](const auto& open) { return open.get() == document; });
    }

    COrbKeysDoc* First() const { return m_documents.front().get(); }

    // Goes by filing, not by existence: an item taken out of its index is not found, and of two
    // items with one name the first in document order wins.
    CItem* Find(const char* name) const
    {
        for (const auto& document : m_documents) {
            for (CItem* item : document->m_itemIndex->GetAllItems()) {
                if (item->m_name == name)
                    return item;
            }
        }
        return nullptr;
    }

    CItem* Add(const char* name, COrbKeysDoc* document, const char* textShortcut)
    {
        auto* item = new CItem;
        item->m_name = name;
        item->m_textShortcut = textShortcut;
        document->m_itemIndex->AddItem(textShortcut, item);
        return item;
    }

    // Deletes an item as deleting it from its folder would.
    void Delete(CItem* item)
    {
        // The item may have been refiled in another document, so it is taken out of every index
        // before its memory goes.
        for (const auto& document : m_documents)
            document->m_itemIndex->RemoveItem(item);
        delete item;
    }

    std::vector<COrbKeysDoc*> List() const
    {
        std::vector<COrbKeysDoc*> list;
        for (const auto& document : m_documents)
            list.push_back(document.get());
        return list;
    }

    // Compares addresses without following the pointer, so it can also be asked about a document
    // that is already closed.
    bool IsOpen(const COrbKeysDoc* document) const
    {
        return std::any_of(m_documents.begin(), m_documents.end(),
                           [&](const auto& open) { return open.get() == document; });
    }

private:
    std::vector<std::unique_ptr<COrbKeysDoc>> m_documents;
};

// The seam lambdas capture nothing and reach the current test's documents through this pointer. It
// is set only between SetUp and TearDown.
inline OpenDocuments* g_openDocuments = nullptr;

class SchedulerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        // Removes what a run that never reached its TearDown may have left.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysSchedulerTests");
        AppProfile().SetRegistryKey("OrbKeysSchedulerTests\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        g_runs.clear();
        g_states.clear();
        g_onRun = nullptr;
        g_fakeNow = Local(2026, 3, 10, 10, 0, 0);
        g_fakeLastInput = g_fakeNow;
        g_clock.now = [] { return g_fakeNow; };
        g_hookApi.getIdleTime = [](int high) { return IdleTimeHalf(g_fakeLastInput, high); };
        // Records the state and still sets g_appState, since the tick decides by that variable
        // whether it may run tasks.
        g_taskRunHost.setAppState = [](int state) {
            g_states.push_back(state);
            g_appState = state;
        };
        g_taskRunHost.runItem = [](CItem* item) {
            // The name is taken before the callback, which may delete the item.
            g_runs.push_back(item->m_name.GetString());
            if (g_onRun)
                g_onRun(item);
        };
        g_appState = StateActive;
        m_documents = std::make_unique<OpenDocuments>();
        g_openDocuments = m_documents.get();
        g_scheduledDocuments.documents = [] { return g_openDocuments->List(); };
        g_scheduledDocuments.isOpen = [](const COrbKeysDoc* document) { return g_openDocuments->IsOpen(document); };
    }

    void TearDown() override
    {
        // The source goes back first, so that nothing can ask for the list while the documents are
        // being destroyed.
        ResetScheduledDocumentSource();
        m_documents.reset();
        g_openDocuments = nullptr;
        ResetTaskRunHost();
        UnloadHookLibrary();
        ResetSeams();
        g_appState = StateActive;
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysSchedulerTests");
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

public:
    // An item of an open document (the first one unless named) with one enabled task of the kind
    // given; the item is made on first mention.
    CScheduleItem* AddTask(const char* itemName, int kind, COrbKeysDoc* document = nullptr,
                           const char* textShortcut = "")
    {
        // For an item that exists, document and textShortcut are ignored: the task joins the item
        // wherever it is filed.
        CItem* item = FindOrAddItem(itemName, document, textShortcut);
        auto* task = new CScheduleItem;
        task->m_kind = kind;
        task->m_disabled = 0;
        item->AddTask(task);
        return task;
    }

    CItem* FindOrAddItem(const char* name, COrbKeysDoc* document = nullptr, const char* textShortcut = "")
    {
        if (CItem* item = m_documents->Find(name))
            return item;
        return m_documents->Add(name, document ? document : m_documents->First(), textShortcut);
    }

    // Public because run callbacks call it through a SchedulerTickTest pointer, which C++ does not
    // allow for a protected base member from inside a derived test class.
    void DeleteItem(CItem* item) { m_documents->Delete(item); }

    std::unique_ptr<OpenDocuments> m_documents;
    CString m_savedKey;
    CString m_savedName;
};
