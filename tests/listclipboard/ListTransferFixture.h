#pragma once
// Two document windows of item lists (the item list fixture's document plus a second one), the
// item sheet answered by a double, and the automatic shortcut sequences set under the test key.

#include "tests/itemlist/ItemListFixture.h"

#include "fw/CSharedFile.h"
#include "model/ClipboardRecords.h"
#include "model/Settings.h"
#include "ui/FolderPrompts.h"
#include "ui/ListTransferRules.h"
#include "ui/LiveObjects.h"

#include <functional>

// The item sheet's double: records the items it is shown and answers as told (IDOK by default).
struct SheetDouble {
    static inline std::vector<std::string> macros;
    static inline std::vector<std::string> names;
    static inline std::vector<std::string> shortcuts;
    static inline INT_PTR answer = IDOK;
    static inline std::function<void(CItem*)> during;
    static INT_PTR Open(CItem* item, HWND)
    {
        macros.push_back(item->m_macro.GetString());
        names.push_back(item->m_name.GetString());
        shortcuts.push_back(item->GetTextShortcut().GetString());
        if (during)
            during(item);
        return answer;
    }
};

class ListTransferTest : public ItemListTest {
protected:
    void SetUp() override
    {
        ItemListTest::SetUp();
        ResetListTransferSeams();
        g_itemListDialogs.itemProperties = &SheetDouble::Open;
        SheetDouble::macros.clear();
        SheetDouble::names.clear();
        SheetDouble::shortcuts.clear();
        SheetDouble::answer = IDOK;
        SheetDouble::during = nullptr;
        SetUseTextShortcutsSeq(0);
        SetUseKeyShortcutsSeq(0);
        g_itemsPasted = 0;
        OpenList();
    }

    void TearDown() override
    {
        if (m_otherFrame && IsWindow(m_otherFrameWindow))
            m_otherFrame->DestroyWindow();
        if (m_otherTree) {
            m_otherTree->DeleteAllFolders();
            m_otherDocument->RemoveView(m_otherTree.get());
        }
        m_otherDocument.reset();
        g_liveObjects.DeleteAll();
        ResetListTransferSeams();
        ResetFolderPrompts();
        OpenClipboard(nullptr);
        EmptyClipboard();
        CloseClipboard();
        ItemListTest::TearDown();
    }

    // The second document window: a document with its tree and its item list.
    COrbKeysView& OpenOtherList()
    {
        m_otherDocument = std::make_unique<COrbKeysDoc>();
        m_otherDocument->m_bAutoDelete = FALSE;
        m_otherTree = std::make_unique<CLeftView>();
        m_otherDocument->AddView(m_otherTree.get());
        m_otherList = OpenListWindow(*m_otherDocument, "Other list", CRect(0, 0, 800, 400), m_otherFrame);
        m_otherFrameWindow = m_otherFrame->m_hWnd;
        return *m_otherList;
    }

    // The text shortcuts of the folder's items in list order, joined with commas.
    static std::string Shortcuts(const CFolder& folder)
    {
        std::string text;
        for (size_t i = 0; i < folder.m_items.size(); ++i)
            text += (i ? "," : "") + std::string(folder.m_items[i]->GetTextShortcut().GetString());
        return text;
    }

    static std::string ItemNames(const CFolder& folder) { return Names(folder.m_items); }

    // Puts bytes on the clipboard under the format, in a block of exactly that size.
    static void PutClipboardBytes(UINT format, const std::string& bytes)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
        memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(format, block);
        CloseClipboard();
    }

    static std::string ItemBlockBytes(const std::vector<CItem*>& items)
    {
        HGLOBAL block = WriteItemBlock(items);
        std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
        GlobalFree(block);
        return bytes;
    }

    std::unique_ptr<COrbKeysDoc> m_otherDocument;
    std::unique_ptr<CLeftView> m_otherTree;
    ListFrame* m_otherFrame = nullptr;
    HWND m_otherFrameWindow = nullptr;
    COrbKeysView* m_otherList = nullptr;
};
