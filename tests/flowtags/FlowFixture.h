#pragma once
// The flow tags on the simulated desktop: a playing state, a target window in front, items that
// <run> can find, and a way to run one executor as the player would.
#include "tests/support/FakeDesktop.h"
#include "tests/support/Play.h"
#include "tests/support/PlainWindow.h"
#include "tests/support/TagRun.h"

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FlowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (g_tagMap.empty())
            BuildTagMaps();
    }

    void SetUp() override
    {
        target = CreatePlainWindow("OrbFlowTarget", "flow target");
        desktop.foreground = target;
        g_appState = StatePlaying;
        g_stopFlag = g_pauseFlag = g_cancelFlag = g_continueFlag = 0;
        g_waitState = WaitNone;
        g_currentItem = nullptr;
    }

    void TearDown() override
    {
        for (auto& added : m_items)
            GlobalItemList.Remove(added.get());
        FoundItemList.RemoveAll();
        DestroyWindow(target);
        g_appState = StateActive;
        g_stopFlag = g_pauseFlag = g_cancelFlag = g_continueFlag = 0;
        g_waitState = WaitNone;
        g_currentItem = nullptr;
    }

    CItem& AddItem(const char* name, const char* macro)
    {
        m_items.push_back(std::make_unique<CItem>());
        CItem& added = *m_items.back();
        added.m_name = name;
        added.m_macro = macro;
        GlobalItemList.AddTail(&added);
        return added;
    }

    // Plays the macro as the fixture's item, in the playing state, and returns what was typed.
    std::string Play(const char* macro, int repeat = 1)
    {
        g_appState = StatePlaying;
        return ::Play(desktop, item, macro, repeat);
    }

    FakeDesktop desktop;
    CItem item;
    HWND target = nullptr;

private:
    std::vector<std::unique_ptr<CItem>> m_items;
};
