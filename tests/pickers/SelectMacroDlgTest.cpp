// The item picker on open documents of two document templates, driven through its real windows:
// its tabs, the rows of the mode, the restriction, OK with and without a chosen row, and the
// application state while it lives.
#include "tests/support/DialogDriving.h"
#include "dialogs/pickers/SelectMacroDlg.h"
#include "fw/CDocTemplate.h"
#include "fw/CWinApp.h"
#include "fw/DialogTestHook.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "res/resource.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class PickerApp : public CWinApp {
public:
    PickerApp() : CWinApp("Picker tests") {}
} g_app;

std::string Cell(HWND list, int row, int column)
{
    char text[512] = "";
    ListView_GetItemText(list, row, column, text, sizeof(text));
    return text;
}

std::vector<std::string> Names(HWND list)
{
    std::vector<std::string> names;
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
        names.push_back(Cell(list, row, 0));
    return names;
}

std::vector<std::string> TabLabels(HWND tabs)
{
    std::vector<std::string> labels;
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        char text[128] = "";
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
void ClickTab(HWND tabs, int tab)
{
    RECT r;
    TabCtrl_GetItemRect(tabs, tab, &r);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
}

void SelectOnly(HWND list, int row)
{
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    if (row >= 0)
        ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

void ClickButton(CWnd& dialog, int id)
{
    SendMessageA(dialog.GetDlgItemHandle(id), BM_CLICK, 0, 0);
}

class SelectMacroDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMainFrameLink();
        if (!g_app.GetFirstDocTemplatePosition()) {
            g_app.AddDocTemplate(new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
            g_app.AddDocTemplate(new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(COrbKeysDoc), nullptr, nullptr));
        }
        POSITION pos = g_app.GetFirstDocTemplatePosition();
        m_firstTemplate = g_app.GetNextDocTemplate(pos);
        m_secondTemplate = g_app.GetNextDocTemplate(pos);
    }

    void TearDown() override
    {
        for (auto& item : m_items)
            item.document->m_itemIndex->RemoveItem(item.item.get());
        m_items.clear();
        for (COrbKeysDoc* document : m_documents) {
            document->GetDocTemplate()->RemoveDocument(document);
            delete document;
        }
        m_documents.clear();
    }

    COrbKeysDoc* Open(CDocTemplate* docTemplate, const char* title)
    {
        auto* document = new COrbKeysDoc;
        document->SetTitle(title);
        docTemplate->AddDocument(document);
        m_documents.push_back(document);
        return document;
    }

    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        auto item = std::make_unique<CItem>();
        item->m_name = name;
        item->m_macro = CString("macro of ") + name;
        item->m_description = CString("about ") + name;
        item->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');
        item->SetTemplate(isTemplate);
        item->SetTextShortcut(text);
        document->m_itemIndex->AddItem(text, item.get());
        m_items.push_back({document, std::move(item)});
        return m_items.back().item.get();
    }

    // Runs the picker with the scenario once it is up.
    static INT_PTR Run(CSelectMacroDlg& dlg, const std::function<void(CSelectMacroDlg&)>& scenario)
    {
        SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
            if (&window == &dlg && event == DialogTestEvent::Initialised)
                scenario(dlg);
        });
        INT_PTR result = dlg.DoModal();
        SetDialogTestHook(nullptr);
        return result;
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

TEST_F(SelectMacroDlgTest, EveryDocumentHasATabAndTheChosenItemComesBackWithItsDocument)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    COrbKeysDoc* two = Open(m_secondTemplate, "Two");
    Add(one, "alpha", "aa");
    Add(one, "bare", "");
    Add(one, "pattern", "tt", 1);
    CItem* charlie = Add(two, "charlie", "cc");

    CSelectMacroDlg dlg;
    dlg.m_mode = SelectItems;
    std::vector<std::string> tabs, firstRows, secondRows, cells, headers;
    std::vector<int> widths;
    std::string title;
    bool rowZeroChosen = false, listFocused = false;
    int stateWhileOpen = -1;
    INT_PTR result = Run(dlg, [&](CSelectMacroDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST);
        stateWhileOpen = CurrentAppState();
        tabs = TabLabels(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS));
        title = d.GetWindowText().GetString();
        for (int column = 0; column < kSelectMacroColumns; ++column) {
            char text[64] = "";
            LVCOLUMNA entry = {};
            entry.mask = LVCF_TEXT | LVCF_WIDTH;
            entry.pszText = text;
            entry.cchTextMax = sizeof(text);
            ListView_GetColumn(list, column, &entry);
            headers.push_back(text);
            widths.push_back(entry.cx);
        }
        firstRows = Names(list);
        for (int column = 0; column < kSelectMacroColumns; ++column)
            cells.push_back(Cell(list, 1, column));
        rowZeroChosen = ListView_GetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
        listFocused = GetFocus() == list;
        ClickTab(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS), 1);
        secondRows = Names(list);
        SelectOnly(list, 0);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(stateWhileOpen, StateDialog);
    EXPECT_EQ(tabs, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(title, "Select Macro name");
    EXPECT_EQ(headers, (std::vector<std::string>{"Name", "Text Shortcut", "Key Shortcut", "Macro", "Description"}));
    EXPECT_EQ(widths, (std::vector<int>{120, 80, 80, 80, 120}));
    // Items without a text shortcut are listed, templates never.
    EXPECT_EQ(firstRows, (std::vector<std::string>{"bare", "alpha"}));
    EXPECT_EQ(cells, (std::vector<std::string>{"alpha", "aa", "Ctrl + K ", "macro of alpha ", "about alpha "}));
    EXPECT_TRUE(rowZeroChosen);
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(secondRows, (std::vector<std::string>{"charlie"}));
    EXPECT_EQ(dlg.m_chosenItem, charlie);
    EXPECT_EQ(dlg.m_document, two);
}

TEST_F(SelectMacroDlgTest, ARestrictionLeavesOneTabAndTemplateModeListsTemplates)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    COrbKeysDoc* two = Open(m_firstTemplate, "Two");
    Add(one, "alpha", "aa");
    Add(two, "plain", "pp");
    Add(two, "pattern", "tt", 1);

    CSelectMacroDlg dlg;   // the mode after construction: templates
    dlg.m_document = two;
    std::vector<std::string> tabs, rows;
    std::string title;
    Run(dlg, [&](CSelectMacroDlg& d) {
        tabs = TabLabels(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS));
        rows = Names(d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST));
        title = d.GetWindowText().GetString();
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(tabs, (std::vector<std::string>{"Two"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"pattern"}));
    EXPECT_EQ(title, "Select Macro");
}

TEST_F(SelectMacroDlgTest, OkTakesTheSelectedRowAndNeedsOne)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    Add(one, "alpha", "aa");
    CItem* beta = Add(one, "beta", "bb");
    COrbKeysDoc* empty = Open(m_firstTemplate, "Empty");

    CSelectMacroDlg dlg;
    dlg.m_mode = SelectItems;
    bool openAfterRefusal = false;
    INT_PTR result = Run(dlg, [&](CSelectMacroDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST);
        SelectOnly(list, -1);
        ClickButton(d, IDOK);
        openAfterRefusal = IsWindowVisible(d.m_hWnd) != FALSE;
        // The mark stays on the first row while the second is the one selected.
        SelectOnly(list, 1);
        ListView_SetSelectionMark(list, 0);
        ClickButton(d, IDOK);
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_chosenItem, beta);

    CSelectMacroDlg onEmpty;
    onEmpty.m_mode = SelectItems;
    onEmpty.m_document = empty;
    bool emptyStayed = false;
    result = Run(onEmpty, [&](CSelectMacroDlg& d) {
        ClickButton(d, IDOK);
        emptyStayed = IsWindowVisible(d.m_hWnd) != FALSE;
        ClickButton(d, IDCANCEL);
    });
    EXPECT_TRUE(emptyStayed);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(onEmpty.m_chosenItem, nullptr);
}

TEST_F(SelectMacroDlgTest, TheStateIsThreeFromConstructionToDestruction)
{
    {
        CSelectMacroDlg dlg;
        EXPECT_EQ(CurrentAppState(), StateDialog);
    }
    EXPECT_EQ(CurrentAppState(), StateActive);
}

} // namespace
