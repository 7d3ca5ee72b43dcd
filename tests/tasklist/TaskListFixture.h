#pragma once
// Shared by the scheduled tasks list's and the task wizard's tests: open documents of the
// application with items and their tasks, a fixed "now", and message boxes answered by script
// (with the application state they were asked in).
#include "tests/support/CommandDialogScript.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/ItemDocuments.h"
#include "tests/support/ListDriving.h"
#include "fw/CDialog.h"
#include "fw/DialogTestHook.h"
#include "model/ScheduleItem.h"
#include "platform/AppState.h"
#include "platform/Seams.h"

#include <string>
#include <vector>

using dialog_script::Click;

struct ShownMessage {
    std::string text;
    UINT type;
    int state;   // the application state while it was shown
};
inline std::vector<ShownMessage> g_messages;
inline int g_messageAnswer = IDYES;
// 2026-03-10 10:00:00 local time.
inline LONGLONG g_testNow = 0;

class TaskListTest : public ItemDocumentsTest {
protected:
    void SetUp() override
    {
        ResetSeams();
        ItemDocumentsTest::SetUp();
        g_appState = StateActive;
        g_messages.clear();
        g_messageAnswer = IDYES;
        g_testNow = CTime(2026, 3, 10, 10, 0, 0).GetTime();
        g_clock.now = [] { return g_testNow; };
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            g_messages.push_back({text, type, CurrentAppState()});
            return g_messageAnswer;
        };
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ItemDocumentsTest::TearDown();
        ResetSeams();
    }

    // A task of the item, repeated by `repeatKind`, starting `startOffset` seconds from now.
    static CScheduleItem* AddTask(CItem* item, const char* name, int repeatKind = RepeatHours, LONGLONG startOffset = 3600)
    {
        auto* task = new CScheduleItem;
        task->m_name = name;
        task->m_disabled = 0;
        task->m_repeatKind = repeatKind;
        task->m_startDate = task->m_startTime = CTime(g_testNow + startOffset);
        task->m_endDate = task->m_endTime = CTime(g_testNow + 30 * 86400);
        task->m_lastRun = CTime(g_testNow + startOffset - 3600);
        item->AddTask(task);
        return task;
    }
};
