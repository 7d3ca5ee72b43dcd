// Timer 8 of a real main frame is the scheduler's tick.
#include "SchedulerFixture.h"

#include "tests/frame/FrameFixture.h"

namespace {

class FrameTimerTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        g_runs.clear();
        g_fakeNow = Local(2026, 3, 10, 10, 0, 0);
        g_fakeLastInput = g_fakeNow - 3600;
        g_clock.now = [] { return g_fakeNow; };
        g_hookApi.getIdleTime = [](int high) {
            ULONGLONG ticks = static_cast<ULONGLONG>(g_fakeLastInput + 11644473600LL) * 10000000ULL;
            return static_cast<DWORD>(high ? ticks >> 32 : ticks & 0xFFFFFFFF);
        };
        g_taskRunHost.runItem = [](CItem* item) { g_runs.push_back(item->m_name.GetString()); };
        m_item.m_name = "Idle item";
        auto* task = new CScheduleItem;
        task->m_kind = TaskIdle;
        task->m_disabled = 0;
        m_item.AddTask(task);
        GlobalItemList.AddTail(&m_item);
    }

    void TearDown() override
    {
        GlobalItemList.Remove(&m_item);
        ResetTaskRunHost();
        FrameFixture::TearDown();
    }

    CItem m_item;
};

TEST_F(FrameTimerTest, TimerEightRunsTheTickAndOtherTimersDoNot)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->SendMessage(WM_TIMER, 7);
    EXPECT_TRUE(g_runs.empty());
    m_frame->SendMessage(WM_TIMER, kSchedulerTimerId);
    EXPECT_EQ(g_runs, std::vector<std::string>{"Idle item"});
    EXPECT_EQ(g_appState, StateActive);
    g_appState = StateDialog;
    m_frame->SendMessage(WM_TIMER, kSchedulerTimerId);
    EXPECT_EQ(g_runs.size(), 1u);
}

}  // namespace
