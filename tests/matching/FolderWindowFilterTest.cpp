/*
 * Checks how a folder's mode and title list decide whether its item passes for the window in
 * front. The foreground query is replaced by one that returns g_front, so the result does not
 * depend on the real desktop.
 */
#include "engine/ItemFinders.h"
#include "platform/Seams.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

HWND g_front = nullptr;

class FolderWindowFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        front = CreatePlainWindow("OrbFilterFront", "Quarterly Report - Editor");
        g_front = front;
        // Reads g_front at each call, so a test can change the front window after SetUp.
        g_input.getForegroundWindow = []() { return g_front; };
        item.m_folder = &folder;
    }
    void TearDown() override
    {
        item.m_folder = nullptr;
        ResetSeams();
        DestroyWindow(front);
    }

    HWND front = nullptr;
    CFolder folder;
    CItem item;
};

TEST_F(FolderWindowFilterTest, ModesDecideByTheTitleInFront)
{
    struct Case {
        WORD mode;
        const char* title;
        BOOL passes;
    } cases[] = {
        {AllApplications, "anything", TRUE},
        {ListedApplicationsOnly, "report", TRUE},   // any case, anywhere in the title
        {ListedApplicationsOnly, "invoice", FALSE},
        {NotListedApplications, "REPORT", FALSE},
        {NotListedApplications, "invoice", TRUE},
    };
    for (const Case& c : cases) {
        folder.m_appMode = c.mode;
        folder.m_appTitles.RemoveAll();
        folder.m_appTitles.AddTail(c.title);
        EXPECT_EQ(c.passes, PassesFolderWindowFilter(&item)) << c.mode << " " << c.title;
    }
}

TEST_F(FolderWindowFilterTest, NoWindowInFrontPassesOnlyUnfilteredItems)
{
    // Without a window there is no title to compare. Even the mode that passes unlisted titles
    // then refuses, while an item without a folder has no filter to fail.
    g_front = nullptr;
    folder.m_appMode = NotListedApplications;
    EXPECT_FALSE(PassesFolderWindowFilter(&item));
    item.m_folder = nullptr;
    EXPECT_TRUE(PassesFolderWindowFilter(&item));
}

}  // namespace
