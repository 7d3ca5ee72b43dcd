// Timer 8 of a real main frame is the scheduler's tick.
#include "SchedulerFixture.h"

#include "fw/CDocTemplate.h"
#include "tests/frame/FrameFixture.h"

namespace {

// Sends WM_TIMER to a real main frame and checks that the scheduler's own timer id leads to a tick
// while timer 7 does not. SetUp files an item with an idle task in a document and hands that
// document to a template of theApp, which is where the tick has to find it. Runs are recorded in
// g_runs instead of being played.
class FrameTimerTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        g_runs.clear();
        g_fakeNow = Local(2026, 3, 10, 10, 0, 0);
        // An hour without input makes the idle task due at once, so the clock can stand still.
        g_fakeLastInput = g_fakeNow - 3600;
        g_clock.now = [] { return g_fakeNow; };
        g_hookApi.getIdleTime = [](int high) { return IdleTimeHalf(g_fakeLastInput, high); };
        g_taskRunHost.runItem = [](CItem* item) { g_runs.push_back(item->m_name.GetString()); };
        m_item.m_name = "Idle item";
        auto* task = new CScheduleItem;
        task->m_kind = TaskIdle;
        task->m_disabled = 0;
        m_item.AddTask(task);
        m_document.m_itemIndex->AddItem("", &m_item);
        // The walk finds the document where the program keeps it: in the application's template.
        DocumentTemplate().AddDocument(&m_document);
    }

    void TearDown() override
    {
        DocumentTemplate().RemoveDocument(&m_document);
        m_document.m_itemIndex->RemoveItem(&m_item);
        ResetTaskRunHost();
        FrameFixture::TearDown();
    }

    static CDocTemplate& DocumentTemplate()
    {
        // Made and registered with theApp on the first call only; later tests in the process share
        // it.
        static CDocTemplate* documents = [] {
            auto* made = new CMultiDocTemplate(0, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr);
            theApp.AddDocTemplate(made);
            return made;
        }();
        return *documents;
    }

    CItem m_item;
    COrbKeysDoc m_document;
};

TEST_F(FrameTimerTest, TimerEightRunsTheTickAndOtherTimersDoNot)
{
    ASSERT_TRUE(CreateFrame());
    m_frame->SendMessage(WM_TIMER, 7);
    EXPECT_TRUE(g_runs.empty());
    m_frame->SendMessage(WM_TIMER, kSchedulerTimerId);
    EXPECT_EQ(g_runs, std::vector<std::string>{"Idle item"});
    EXPECT_EQ(g_appState, StateActive);
    // The idle task is still due here, so only the state can hold it back.
    g_appState = StateDialog;
    m_frame->SendMessage(WM_TIMER, kSchedulerTimerId);
    EXPECT_EQ(g_runs.size(), 1u);

    g_appState = StateActive;
    DocumentTemplate().RemoveDocument(&m_document);   // closed
    m_frame->SendMessage(WM_TIMER, kSchedulerTimerId);
    EXPECT_EQ(g_runs.size(), 1u);
}

}  // namespace
