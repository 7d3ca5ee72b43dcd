#pragma once
// Items with tasks in GlobalItemList, a fake clock and idle time, and recorded runs and states.

#include "engine/AppState.h"
#include "engine/HookLibrary.h"
#include "engine/Scheduler.h"
#include "engine/Seams.h"
#include "engine/TaskTriggers.h"
#include "fw/CProfile.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/ScheduleItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline LONGLONG g_fakeNow = 0;
inline LONGLONG g_fakeLastInput = 0;   // seconds since 1970, UTC
inline std::vector<std::string> g_runs;
inline std::vector<int> g_states;
inline std::function<void(CItem*)> g_onRun;

// A local moment, as the task page would store it.
inline LONGLONG Local(int year, int month, int day, int hour, int minute, int second)
{
    return CTime(year, month, day, hour, minute, second).GetTime();
}

class SchedulerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysSchedulerTests");
        AppProfile().SetRegistryKey("OrbKeysSchedulerTests\\UJ_3.1_r111");
        AppProfile().SetProfileName("ORB Keys 3");
        g_runs.clear();
        g_states.clear();
        g_onRun = nullptr;
        g_fakeNow = Local(2026, 3, 10, 10, 0, 0);
        g_fakeLastInput = g_fakeNow;
        g_clock.now = [] { return g_fakeNow; };
        g_hookApi.getIdleTime = [](int high) {
            ULONGLONG ticks = static_cast<ULONGLONG>(g_fakeLastInput + 11644473600LL) * 10000000ULL;
            return static_cast<DWORD>(high ? ticks >> 32 : ticks & 0xFFFFFFFF);
        };
        g_taskRunHost.setAppState = [](int state) {
            g_states.push_back(state);
            g_appState = state;
        };
        g_taskRunHost.runItem = [](CItem* item) {
            g_runs.push_back(item->m_name.GetString());
            if (g_onRun)
                g_onRun(item);
        };
        g_appState = StateActive;
    }

    void TearDown() override
    {
        for (CItem* item : m_items) {
            GlobalItemList.Remove(item);
            delete item;
        }
        ResetTaskRunHost();
        ResetScheduledItemSource();
        UnloadHookLibrary();
        ResetSeams();
        g_appState = StateActive;
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysSchedulerTests");
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

public:
    // An open item with one enabled task of the kind given.
    CScheduleItem* AddTask(const char* itemName, int kind)
    {
        CItem* item = FindOrAddItem(itemName);
        auto* task = new CScheduleItem;
        task->m_kind = kind;
        task->m_disabled = 0;
        item->AddTask(task);
        return task;
    }

    CItem* FindOrAddItem(const char* name)
    {
        for (CItem* item : m_items) {
            if (item->m_name == name)
                return item;
        }
        auto* item = new CItem;
        item->m_name = name;
        m_items.push_back(item);
        GlobalItemList.AddTail(item);
        return item;
    }

    // Deletes an item as closing its document would.
    void DeleteItem(CItem* item)
    {
        GlobalItemList.Remove(item);
        std::erase(m_items, item);
        delete item;
    }

    std::vector<CItem*> m_items;
    CString m_savedKey;
    CString m_savedName;
};
