#pragma once
// Shared by the scheduled tasks list's and the task wizard's tests: open documents of the
// application with items and their tasks, a fixed "now", message boxes answered by script (with
// the application state they were asked in), and the list and tab readers.
#include "tests/support/DialogDriving.h"
#include "fw/CDialog.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "model/ScheduleItem.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    UINT type;
    int state;   // the application state while it was shown
};
inline std::vector<ShownMessage> g_messages;
inline int g_messageAnswer = IDYES;
// 2026-03-10 10:00:00 local time.
inline LONGLONG g_testNow = 0;

class TaskListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        g_appState = StateActive;
        g_messages.clear();
        g_messageAnswer = IDYES;
        g_testNow = CTime(2026, 3, 10, 10, 0, 0).GetTime();
        g_clock.now = [] { return g_testNow; };
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            g_messages.push_back({text, type, CurrentAppState()});
            return g_messageAnswer;
        };
        CWinApp* app = CWinApp::GetApp();
        if (!app->GetFirstDocTemplatePosition())
            app->AddDocTemplate(new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
        POSITION pos = app->GetFirstDocTemplatePosition();
        m_template = app->GetNextDocTemplate(pos);
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        for (auto& item : m_items)
            item.document->m_itemIndex->RemoveItem(item.item.get());
        m_items.clear();
        for (COrbKeysDoc* document : m_documents) {
            document->GetDocTemplate()->RemoveDocument(document);
            delete document;
        }
        m_documents.clear();
        ResetSeams();
    }

    COrbKeysDoc* Open(const char* title)
    {
        auto* document = new COrbKeysDoc;
        document->SetTitle(title);
        m_template->AddDocument(document);
        m_documents.push_back(document);
        return document;
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        auto item = std::make_unique<CItem>();
        item->m_name = name;
        item->m_macro = CString("macro of ") + name;
        item->SetTemplate(isTemplate);
        item->SetTextShortcut(text);
        document->m_itemIndex->AddItem(text, item.get());
        m_items.push_back({document, std::move(item)});
        return m_items.back().item.get();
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

    // Runs the dialog; the scenario runs once it is up (and ends it).
    template <typename Dialog>
    static INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& scenario)
    {
        SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
            if (&window == &dialog && event == DialogTestEvent::Initialised)
                scenario(dialog);
        });
        INT_PTR result = dialog.DoModal();
        SetDialogTestHook(nullptr);
        return result;
    }

    CDocTemplate* m_template = nullptr;

private:
    struct OwnedItem {
        COrbKeysDoc* document;
        std::unique_ptr<CItem> item;
    };
    std::vector<OwnedItem> m_items;
    std::vector<COrbKeysDoc*> m_documents;
};

inline std::string Cell(HWND list, int row, int column = 0)
{
    char text[512] = "";
    ListView_GetItemText(list, row, column, text, sizeof(text));
    return text;
}

inline std::vector<std::string> Column(HWND list, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
        texts.push_back(Cell(list, row, column));
    return texts;
}

inline std::vector<std::string> TabLabels(HWND tabs)
{
    std::vector<std::string> labels;
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        char text[300] = "";
        TCITEMA entry = {};
        entry.mask = TCIF_TEXT;
        entry.pszText = text;
        entry.cchTextMax = sizeof(text);
        TabCtrl_GetItem(tabs, tab, &entry);
        labels.push_back(text);
    }
    return labels;
}

// A click on a tab, as a person makes it.
inline void ClickTab(HWND tabs, int tab)
{
    RECT r;
    TabCtrl_GetItemRect(tabs, tab, &r);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
}

inline void SelectOnly(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row >= 0) {
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ListView_SetSelectionMark(list, row);
    }
}

inline void ClickButton(CWnd& dialog, int id)
{
    SendMessageA(dialog.GetDlgItemHandle(id), BM_CLICK, 0, 0);
}
