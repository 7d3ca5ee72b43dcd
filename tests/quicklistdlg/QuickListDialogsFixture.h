#pragma once
// Shared by the QuickList dialog tests: message boxes recorded, the item picker answered by the
// test, and nested dialogs driven by their own scenarios.
#include "tests/support/CommandDialogScript.h"
#include "dialogs/quicklist/QuickListItemDlg.h"
#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace dialog_script;

inline std::vector<std::string> g_quickListMessages;
// The items the picker hands out in turn; null stands for a cancelled picker.
inline std::deque<CItem*> g_pickerAnswers;

class QuickListDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        g_appState = StateActive;
        g_quickListMessages.clear();
        g_pickerAnswers.clear();
        g_prompts.messageBox = &RecordMessage;
        m_savedFwMessageBox = g_fwMessageBox;
        g_fwMessageBox = &RecordMessage;
        g_quickListItemPicker = [](CWnd*) -> CItem* {
            if (g_pickerAnswers.empty())
                return nullptr;
            CItem* item = g_pickerAnswers.front();
            g_pickerAnswers.pop_front();
            return item;
        };
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        ResetQuickListItemPicker();
        ResetSeams();
        g_fwMessageBox = m_savedFwMessageBox;
    }

    static int RecordMessage(HWND, const char* text, const char*, UINT)
    {
        g_quickListMessages.push_back(text);
        return IDOK;
    }

private:
    FwMessageBoxFunction m_savedFwMessageBox = nullptr;
};

// Scenarios by dialog template: each modal dialog that comes up runs the next scenario queued for
// its template (a dialog with none left is cancelled).
using DialogScenario = std::function<void(HWND window)>;
using ScenarioQueue = std::map<UINT, std::deque<DialogScenario>>;

inline void DriveDialogs(ScenarioQueue& scenarios)
{
    SetDialogTestHook([&scenarios](CWnd& window, DialogTestEvent event) {
        auto* dialog = dynamic_cast<CDialog*>(&window);
        if (!dialog || event != DialogTestEvent::Initialised)
            return;
        std::deque<DialogScenario>& queue = scenarios[dialog->GetTemplateId()];
        if (queue.empty()) {
            dialog->EndDialog(IDCANCEL);
            return;
        }
        DialogScenario scenario = queue.front();
        queue.pop_front();
        scenario(window.GetSafeHwnd());
    });
}

// The list control's rows, each as its cells joined by "|".
inline std::vector<std::string> ListRows(HWND dialog, int id, int columns = 2)
{
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> rows;
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        std::string text;
        for (int column = 0; column < columns; ++column) {
            char buffer[512] = {};
            LVITEMA item = {};
            item.iSubItem = column;
            item.pszText = buffer;
            item.cchTextMax = sizeof(buffer);
            SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            text += (column ? "|" : "") + std::string(buffer);
        }
        rows.push_back(text);
    }
    return rows;
}

inline int SelectedListRow(HWND dialog, int id)
{
    return static_cast<int>(SendMessageA(GetDlgItem(dialog, id), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

inline void SelectListRow(HWND dialog, int id, int row)
{
    HWND list = GetDlgItem(dialog, id);
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}
