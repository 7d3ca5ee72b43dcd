#pragma once
// Shared by the small dialogs' tests: the application object, the message boxes recorded in place
// of being shown, and running a real dialog with a scenario once it is up.
#include "tests/support/DialogDriving.h"
#include "fw/CDialog.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

inline std::vector<std::string> g_shownMessages;

class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        g_appState = StateActive;
        g_shownMessages.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            g_shownMessages.push_back(text);
            return IDOK;
        };
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ResetSeams();
    }

};

inline void ClickButton(CWnd& dialog, int id)
{
    SendMessageA(dialog.GetDlgItemHandle(id), BM_CLICK, 0, 0);
}

inline void SelectOnly(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0)
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

inline std::string Cell(HWND list, int row, int column = 0)
{
    char text[512] = "";
    ListView_GetItemText(list, row, column, text, sizeof(text));
    return text;
}
