/*
 * Runs one series of steps on two kinds of folder tree, an in-memory model and a real tree-view
 * window, to show that both behave alike. ExerciseTree inserts, changes and deletes nodes through
 * the common interface and compares the whole tree with the text that Shape builds by walking
 * siblings and calling itself for children. The model test then checks what is left after the
 * deletion.
 */
#include "ui/FolderTreeControl.h"
#include "model/FolderTreeModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Renders a tree as "a(b,c),d" with an asterisk after expanded nodes.
std::string Shape(const FolderTree& tree, HTREEITEM parent = TVI_ROOT)
{
    std::string text;
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node)) {
        if (!text.empty())
            text += ",";
        text += tree.GetItemText(node).GetString();
        if (tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED)
            text += "*";
        if (tree.ItemHasChildren(node))
            text += "(" + Shape(tree, node) + ")";
    }
    return text;
}

void ExerciseTree(FolderTree& tree)
{
    HTREEITEM a = tree.InsertItem("a", 0, 1, TVI_ROOT);
    HTREEITEM d = tree.InsertItem("d", 0, 1, TVI_ROOT);
    HTREEITEM b = tree.InsertItem("b", 0, 1, a);
    tree.InsertItem("c", 0, 1, a);
    // Inserted last, but TVI_FIRST puts it ahead of "a".
    tree.InsertItem("first", 0, 1, TVI_ROOT, TVI_FIRST);
    // A failed assertion leaves only this function, so the caller still gets to destroy its
    // window.
    ASSERT_TRUE(a && b && d);
    EXPECT_EQ(tree.GetParentItem(b), a);
    EXPECT_EQ(tree.GetParentItem(a), nullptr);

    tree.SetItemData(b, 42);
    EXPECT_EQ(tree.GetItemData(b), 42u);
    tree.SetItemState(a, TVIS_EXPANDED, TVIS_EXPANDED);
    EXPECT_EQ(Shape(tree), "first,a*(b,c),d");

    tree.SetItemImage(d, 1, 1);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(d, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 1);

    tree.SelectItem(b);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    tree.SetItemText(d, "renamed");
    // Takes "b" and "c" along, and "b" was the selected node.
    tree.DeleteItem(a);
    EXPECT_EQ(Shape(tree), "first,renamed");
}

TEST(FolderTree, ModelBehavesAsTheControlDoes)
{
    FolderTreeModel model;
    ExerciseTree(model);
    EXPECT_EQ(model.GetSelectedItem(), nullptr) << "the selection went with its subtree";
    EXPECT_EQ(model.GetItemData(reinterpret_cast<HTREEITEM>(&model)), 0u);   // a stale handle is ignored
}

TEST(FolderTree, ControlWindow)
{
    HWND window = CreateWindowExA(0, WC_TREEVIEWA, "", WS_POPUP | TVS_HASBUTTONS, 0, 0, 200, 200, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    FolderTreeControl control(window);
    ExerciseTree(control);
    DestroyWindow(window);
}

} // namespace
