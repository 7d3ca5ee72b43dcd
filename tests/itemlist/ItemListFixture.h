#pragma once
// A document with a folder tree held in memory and an item list in a window of the test's own
// (a frame that stands for the document window: it records what the pane is given and keeps two
// splitter rows). Settings live under a test key; prompts and the windows of other parts are
// scripted.

#include "fw/CFrameWnd.h"
#include "fw/CProfile.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "tests/support/Pump.h"
#include "ui/ItemColumns.h"
#include "ui/ItemListDialogs.h"
#include "ui/ItemListFrame.h"
#include "ui/LeftView.h"
#include "ui/MainFrame.h"
#include "ui/OrbKeysApp.h"
#include "ui/OrbKeysView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The message boxes shown and the answers to give (IDOK once they run out).
struct ListPrompts {
    static inline std::vector<std::string> shown;
    static inline std::vector<int> answers;
    static int Box(HWND, const char* text, const char*, UINT)
    {
        shown.push_back(text);
        if (answers.empty())
            return IDOK;
        int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// The document window stand-in.
class ListFrame : public CFrameWnd, public ItemListFrame {
public:
    PaneTab GetPaneTab() override { return tab; }
    void SetPaneItem(CItem* item) override { paneItems.push_back(item); }
    void LoadPaneProperties(CItem* item) override { loaded.push_back(item); }
    void GetPaneRows(int& list, int& pane) override
    {
        list = rows[0];
        pane = rows[1];
    }
    void SetPaneRow(int row, int height, int minimum) override
    {
        ideal[row] = height;
        minimums[row] = minimum;
    }
    // As a splitter lays out its rows: the first gets its ideal height (at least its minimum),
    // the last the rest.
    void RecalcPaneLayout() override
    {
        rows[0] = std::min(std::max(ideal[0], minimums[0]), total);
        rows[1] = total - rows[0];
    }
    void ActivatePreviewPane() override { activated.push_back("pane"); }
    void ActivateFolderTree() override { activated.push_back("tree"); }

    PaneTab tab = PaneTab::Editor;
    std::vector<CItem*> paneItems;
    std::vector<CItem*> loaded;
    std::vector<std::string> activated;
    int total = 600;
    int rows[2] = {200, 400};
    int ideal[2] = {200, 400};
    int minimums[2] = {0, 0};
};

class ItemListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        ResetClashPrompts();
        ResetItemListDialogs();
        g_prompts.messageBox = &ListPrompts::Box;
        ListPrompts::shown.clear();
        ListPrompts::answers.clear();
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysListTests");
        AppProfile().SetRegistryKey("OrbKeysListTests");
        AppProfile().SetProfileName("ORB Keys 3");
        for (int& slot : g_columnOrder)
            slot = -1;
        for (int id = 0; id < kItemColumnCount; ++id)
            g_columnSortAscending[id] = id == 0 ? 1 : 0;
        theApp.m_locked = FALSE;
        g_appState = StateActive;

        m_document = std::make_unique<COrbKeysDoc>();
        m_document->m_bAutoDelete = FALSE;
        m_tree = std::make_unique<CLeftView>();
        m_document->AddView(m_tree.get());
    }

    void TearDown() override
    {
        if (m_frame && IsWindow(m_frameWindow))
            m_frame->DestroyWindow();
        m_tree->DeleteAllFolders();
        m_document->RemoveView(m_tree.get());
        m_document.reset();
        theApp.m_locked = FALSE;
        g_appState = StateActive;
        ResetSeams();
        ResetItemListDialogs();
        CListView::SetTrackMenuFunction(nullptr);
        EXPECT_EQ(GlobalItemList.GetCount(), 0) << "items left behind";
        EXPECT_TRUE(TextShortcutMap.IsEmpty()) << "shortcuts left behind";
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\OrbKeysListTests");
    }

    // The list in its window, after its initial update (the default columns on a first start).
    COrbKeysView& OpenList()
    {
        m_view = OpenListWindow(*m_document, "Item list", CRect(0, 0, 1000, 500), m_frame);
        m_frameWindow = m_frame->m_hWnd;
        m_frame->ShowWindow(SW_SHOW);
        return *m_view;
    }

    // A list of the document in a new frame window of its own (not shown).
    static COrbKeysView* OpenListWindow(COrbKeysDoc& document, const char* title, const CRect& rect,
                                        ListFrame*& frame)
    {
        frame = new ListFrame;
        frame->CreateEx(0, RegisterPlainWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect,
                        nullptr, 0);
        auto* view = new COrbKeysView;
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        view->CreateView(frame, kFirstPaneId, &context);
        view->OnInitialUpdate();
        frame->RecalcLayout();
        return view;
    }

    CFolder& AddFolder(const char* label) { return AddFolderTo(*m_document, label); }

    CItem* AddItem(CFolder& folder, const char* name, const char* shortcut = "", const char* macro = "text")
    {
        return AddItemTo(*m_document, folder, name, shortcut, macro);
    }

    static CFolder& AddFolderTo(COrbKeysDoc& document, const char* label)
    {
        auto* folder = new CFolder;
        folder->m_label = label;
        FolderTree& tree = *document.GetFolderTree();
        HTREEITEM node = tree.InsertItem(label, 0, 1, TVI_ROOT);
        folder->m_treeItem = node;
        tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        return *folder;
    }

    static CItem* AddItemTo(COrbKeysDoc& document, CFolder& folder, const char* name, const char* shortcut,
                            const char* macro = "text")
    {
        auto* item = new CItem;
        item->m_name = name;
        item->SetTextShortcut(shortcut);
        item->m_macro = macro;
        item->m_folder = &folder;
        folder.m_items.push_back(item);
        document.EnterItem(item);
        return item;
    }

    // The folder shown in the list, as the folder tree shows it.
    void Show(CFolder& folder) { m_view->OnUpdate(nullptr, 0, &folder); }

    int RowCount() const { return static_cast<int>(m_view->SendMessage(LVM_GETITEMCOUNT)); }

    std::string Cell(int row, int column) const
    {
        char text[512] = {};
        LVITEMA cell = {};
        cell.iSubItem = column;
        cell.pszText = text;
        cell.cchTextMax = sizeof(text);
        m_view->SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        return text;
    }

    // The names of the rows, top to bottom, joined with commas.
    std::string RowNames() const
    {
        std::string names;
        for (int row = 0; row < RowCount(); ++row)
            names += (row ? "," : "") + Cell(row, 0);
        return names;
    }

    static std::string Names(const std::vector<CItem*>& items)
    {
        std::string names;
        for (size_t i = 0; i < items.size(); ++i)
            names += (i ? "," : "") + std::string(items[i]->m_name.GetString());
        return names;
    }

    void SelectRows(const std::vector<int>& rows)
    {
        LVITEMA clear = {};
        clear.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        m_view->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&clear));
        for (int row : rows) {
            LVITEMA state = {};
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            m_view->SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
            m_view->SendMessage(LVM_SETSELECTIONMARK, 0, row);
        }
    }

    static DWORD Value(const char* name, DWORD missing = 0xDEAD)
    {
        return AppProfile().GetProfileInt("Columns", name, static_cast<int>(missing));
    }

    std::unique_ptr<COrbKeysDoc> m_document;
    std::unique_ptr<CLeftView> m_tree;
    ListFrame* m_frame = nullptr;
    HWND m_frameWindow = nullptr;
    COrbKeysView* m_view = nullptr;
};
