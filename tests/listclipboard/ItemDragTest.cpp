// The drop half of an item drag, called directly: onto another document's list, onto a folder of
// a tree (this document's and another's), moves and copies, protected targets, the lock.

#include "ListTransferFixture.h"

#include "ui/FolderPrompts.h"

namespace {

// Each test starts with folder F (a, b, c) shown in this document's list and folder T (z) shown in
// a second document's list, four items in all. Drag fills in the drag state by hand, then the test
// calls DropItemsOnList or DropItemsOnTree and compares both folders. Only the lock test goes
// through window messages.
class ItemDrag : public ListTransferTest {
protected:
    void SetUp() override
    {
        ListTransferTest::SetUp();
        m_folder = &AddFolder("F");
        // Rows follow the names, not the order of these calls: row 0 is a, row 1 is b, row 2 is c.
        m_c = AddItem(*m_folder, "c", "cc", "gamma");
        m_a = AddItem(*m_folder, "a", "aa", "alpha");
        m_b = AddItem(*m_folder, "b", "bb", "beta");
        Show(*m_folder);   // sorted by name: a, b, c
        OpenOtherList();
        m_target = &AddFolderTo(*m_otherDocument, "T");
        AddItemTo(*m_otherDocument, *m_target, "z", "zz");
        m_otherList->OnUpdate(nullptr, 0, m_target);
    }

    // The rows as the drag start records them.
    void Drag(const std::vector<int>& rows, bool copy)
    {
        SelectRows(rows);
        m_view->m_draggedItems.clear();
        // The lParam of a row is its CItem pointer. The drag keeps pointers rather than row
        // numbers, so it still means the same items once a move has taken rows away.
        for (int row : rows)
            m_view->m_draggedItems.push_back(reinterpret_cast<CItem*>([&] {
                LVITEMA item = {};
                item.mask = LVIF_PARAM;
                item.iItem = row;
                m_view->SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
                return item.lParam;
            }()));
        m_view->m_copyDrag = copy ? 1 : 0;
        // Cleared so that a value left by an earlier paste cannot pass for the result of this
        // drop.
        g_itemsPasted = 0;
    }

    CFolder* m_folder = nullptr;
    CFolder* m_target = nullptr;
    CItem* m_a = nullptr;
    CItem* m_b = nullptr;
    CItem* m_c = nullptr;
};

TEST_F(ItemDrag, CopyOntoAnotherDocumentsListLeavesTheSources)
{
    Drag({0, 2}, true);
    m_view->DropItemsOnList(m_otherList);
    EXPECT_EQ(ItemNames(*m_target), "a,c,z");
    EXPECT_EQ(ItemNames(*m_folder), "a,b,c");
    EXPECT_EQ(Shortcuts(*m_target), "aa,cc,zz") << "another document keeps the shortcuts";
    EXPECT_TRUE(m_otherDocument->IsModified());
    // Four items before the drop plus the copies of a and c.
    EXPECT_EQ(GlobalItemList.GetCount(), 6);
}

TEST_F(ItemDrag, MoveRemovesExactlyTheDraggedItemsAfterThePaste)
{
    Drag({0, 2}, false);
    m_view->DropItemsOnList(m_otherList);
    EXPECT_EQ(ItemNames(*m_target), "a,c,z");
    EXPECT_EQ(ItemNames(*m_folder), "b");
    EXPECT_EQ(RowNames(), "b");
    EXPECT_EQ(g_itemsPasted, 0) << "the move consumed the paste";
    // Two pasted and two removed leave 4, so the sources are really deleted and not just taken out
    // of their folder.
    EXPECT_EQ(GlobalItemList.GetCount(), 4);
    EXPECT_EQ(m_document->m_itemIndex->GetItemCount(), 1);
}

TEST_F(ItemDrag, ARefusedCopyKeepsItsSource)
{
    // The target's index refuses the item clashing with the default item when the user cancels.
    CItem* saved = DefaultItem;
    // The default item gets c's shortcut, so of the two dragged items a goes in and c clashes.
    // DefaultItem is global: the checks below are EXPECTs, which carry on after a failure, so the
    // restore at the end is still reached.
    DefaultItem = new CItem;
    DefaultItem->SetTextShortcut("cc");
    g_clashPrompts.askRename = [] { return IDNO; };
    Drag({0, 2}, false);
    m_view->DropItemsOnList(m_otherList);
    EXPECT_EQ(ItemNames(*m_target), "a,z");
    EXPECT_EQ(ItemNames(*m_folder), "b,c") << "c was not copied, so it stays";
    delete DefaultItem;
    DefaultItem = saved;
}

TEST_F(ItemDrag, DropsThatChangeNothing)
{
    // Onto the very list.
    Drag({0}, false);
    m_view->DropItemsOnList(m_view);
    EXPECT_EQ(ItemNames(*m_folder), "a,b,c");
    // Onto the folder this list shows, through this document's tree.
    m_view->m_dropTreeItem = m_folder->m_treeItem;
    m_view->DropItemsOnTree(m_tree.get());
    EXPECT_EQ(ItemNames(*m_folder), "a,b,c");
    EXPECT_EQ(GlobalItemList.GetCount(), 4);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(ItemDrag, MoveOntoAnotherFolderOfTheSameTreeThenBack)
{
    CFolder& other = AddFolder("G");
    m_tree->GetTree().SelectItem(m_folder->m_treeItem);
    Drag({1}, false);
    // DropItemsOnTree reads its target folder from m_dropTreeItem, so this must be set before the
    // call.
    m_view->m_dropTreeItem = other.m_treeItem;
    m_view->DropItemsOnTree(m_tree.get());
    EXPECT_EQ(ItemNames(other), "b");
    EXPECT_EQ(ItemNames(*m_folder), "a,c");
    EXPECT_EQ(m_view->GetShownFolder(), m_folder) << "the list shows its folder again";
    EXPECT_EQ(RowNames(), "a,c");

    // With b gone, row 0 is a and row 1 is c. This drop is a copy, so a ends up in both folders.
    Drag({0}, true);
    m_view->m_dropTreeItem = other.m_treeItem;
    m_view->DropItemsOnTree(m_tree.get());
    EXPECT_EQ(ItemNames(other), "a,b");
    EXPECT_EQ(ItemNames(*m_folder), "a,c");
}

TEST_F(ItemDrag, ProtectedTargetWithAWrongPasswordPastesAndRemovesNothing)
{
    m_target->m_password = "pw";
    m_target->m_passwordEnabled = 1;
    m_otherList->OnUpdate(nullptr, 0, nullptr);
    // Answers OK with a wrong text, so it is the password check that refuses the drop and not a
    // cancelled prompt.
    g_folderPrompts.enterPassword = [](HWND, const char*, CString& typed) {
        typed = "wrong";
        return IDOK;
    };
    Drag({0}, false);
    // The handle belongs to the other document's tree, so that same tree must be passed to
    // DropItemsOnTree.
    m_view->m_dropTreeItem = m_target->m_treeItem;
    m_view->DropItemsOnTree(m_otherTree.get());
    EXPECT_EQ(ItemNames(*m_target), "z");
    EXPECT_EQ(ItemNames(*m_folder), "a,b,c");

    g_folderPrompts.enterPassword = [](HWND, const char*, CString& typed) {
        typed = "pw";
        return IDOK;
    };
    // No new Drag here: the refused drop has to leave the dragged items and the target in place
    // for this second try to move a.
    m_view->DropItemsOnTree(m_otherTree.get());
    EXPECT_EQ(ItemNames(*m_target), "a,z");
    EXPECT_EQ(ItemNames(*m_folder), "b,c");
}

TEST_F(ItemDrag, LockedProgramStartsNoDrag)
{
    theApp.m_locked = TRUE;
    SelectRows({0});
    // Built as a list control reports a drag to its parent: the list's window and id as sender,
    // the row in iItem.
    NMLISTVIEW drag = {};
    drag.hdr = {m_view->m_hWnd, kFirstPaneId, static_cast<UINT>(LVN_BEGINDRAG)};
    drag.iItem = 0;
    ::SendMessageA(m_frameWindow, WM_NOTIFY, kFirstPaneId, reinterpret_cast<LPARAM>(&drag));
    EXPECT_EQ(m_view->m_dragging, 0);

    theApp.m_locked = FALSE;
    // Set to nonzero so that the checks below can see the drag start reset both.
    m_view->m_copied = 1;
    g_itemsPasted = 1;
    ::SendMessageA(m_frameWindow, WM_NOTIFY, kFirstPaneId, reinterpret_cast<LPARAM>(&drag));
    ASSERT_EQ(m_view->m_dragging, 1);
    EXPECT_EQ(m_view->m_copied, 0);
    EXPECT_EQ(g_itemsPasted, 0);
    ASSERT_EQ(m_view->m_draggedItems.size(), 1u);
    EXPECT_EQ(m_view->m_draggedItems[0], m_a);
    // Released over nothing of ours: nothing happens.
    m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-5000, -5000));
    EXPECT_EQ(m_view->m_dragging, 0);
    EXPECT_EQ(ItemNames(*m_folder), "a,b,c");
}

} // namespace
