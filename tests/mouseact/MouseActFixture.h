#pragma once
// Open documents of two document templates with items, some with mouse activations, for the
// mouse-activation manager and wizard; and small readers of the list and tab controls.
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/MouseActiveItem.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

inline std::string Cell(HWND list, int row, int column)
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

inline int SelectedRow(HWND list)
{
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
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

inline void ClickRow(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
}

inline void Click(HWND window, int id)
{
    SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0);
}

inline bool Checked(HWND window, int id)
{
    return SendMessageA(GetDlgItem(window, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class MouseActApp : public CWinApp {
public:
    MouseActApp() : CWinApp("Mouse activation tests") {}
};
extern MouseActApp g_mouseActApp;

class MouseActFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMainFrameLink();
        if (!g_mouseActApp.GetFirstDocTemplatePosition()) {
            g_mouseActApp.AddDocTemplate(
                new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
            g_mouseActApp.AddDocTemplate(
                new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
        }
        POSITION pos = g_mouseActApp.GetFirstDocTemplatePosition();
        m_firstTemplate = g_mouseActApp.GetNextDocTemplate(pos);
        m_secondTemplate = g_mouseActApp.GetNextDocTemplate(pos);
    }

    void TearDown() override
    {
        for (auto& owned : m_items)
            owned.document->m_itemIndex->RemoveItem(owned.item.get());
        m_items.clear();
        for (COrbKeysDoc* document : m_documents) {
            document->GetDocTemplate()->RemoveDocument(document);
            delete document;
        }
        m_documents.clear();
    }

    COrbKeysDoc* Open(const char* title, bool secondTemplate = false)
    {
        auto* document = new COrbKeysDoc;
        document->SetTitle(title);
        (secondTemplate ? m_secondTemplate : m_firstTemplate)->AddDocument(document);
        m_documents.push_back(document);
        return document;
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        auto item = std::make_unique<CItem>();
        item->m_name = name;
        item->m_macro = CString("macro of ") + name;
        item->m_description = CString("about ") + name;
        item->SetTemplate(isTemplate);
        item->SetTextShortcut(text);
        document->m_itemIndex->AddItem(text, item.get());
        m_items.push_back({document, std::move(item)});
        return m_items.back().item.get();
    }

    // An item with the activation given.
    CItem* AddActive(COrbKeysDoc* document, const char* name, const char* text, BYTE direction, BYTE button,
                     int keys = 0, int disabled = 0)
    {
        CItem* item = Add(document, name, text);
        item->m_mouseActivation = new CMouseActiveItem;
        item->m_mouseActivation->m_direction = direction;
        item->m_mouseActivation->m_button = button;
        item->m_mouseActivation->m_keys = keys;
        item->m_mouseActivation->m_disabled = disabled;
        return item;
    }

    CDocTemplate* m_firstTemplate = nullptr;
    CDocTemplate* m_secondTemplate = nullptr;

private:
    struct OwnedItem {
        COrbKeysDoc* document;
        std::unique_ptr<CItem> item;
    };
    std::vector<OwnedItem> m_items;
    std::vector<COrbKeysDoc*> m_documents;
};
