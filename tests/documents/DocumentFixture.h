/*
 * Gives document tests a working document with no window or user present. Each test gets fresh
 * seams with scripted message boxes, makes documents through NewDocument, fills them from bytes or
 * with AddFolder and AddItem, and compares them through Shape or Written. The fixture owns every
 * document together with its view, and the view holds the folder tree, so a document is usable
 * only while its view is attached. At the end the documents are emptied and the global registries
 * must be empty too, which exposes leaked items.
 */
#pragma once
// Documents without windows: each has a folder-tree view holding an in-memory tree, message
// boxes are scripted, and every test starts with empty registries.

#include "DocBytes.h"
#include "fw/CArchive.h"
#include "fw/CMemFile.h"
#include "fw/CProfile.h"
#include "fw/CView.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/FolderTreeModel.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Settings.h"
#include "platform/MainFrameLink.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The message boxes shown, and the answers to give (IDOK once they run out).
struct ScriptedPrompts {
    // A static inside a function gives all users of this header one shared list without a separate
    // definition. It outlives each test, so SetUp has to clear it.
    static std::vector<std::string>& Shown()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    static std::vector<int>& Answers()
    {
        static std::vector<int> answers;
        return answers;
    }
    static int Box(HWND, const char* text, const char*, UINT)
    {
        Shown().push_back(text);
        if (Answers().empty())
            return IDOK;
        // Answers are used up from the front, one per box, in the order in which the test queued
        // them.
        int answer = Answers().front();
        Answers().erase(Answers().begin());
        return answer;
    }
};

// A temporary folder of the test's own, removed with its files at the end.
class TempFolder {
public:
    TempFolder()
    {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        static int serial = 0;
        // The process id separates test runs going on side by side, and the serial number
        // separates folders within one run.
        m_path.Format("%sorbdoc_%lu_%d", base, GetCurrentProcessId(), ++serial);
        CreateDirectoryA(m_path, nullptr);
    }
    ~TempFolder()
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(m_path + "\\*", &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                // Deleting fails for the . and .. entries and for subfolders, which are simply
                // passed over. Only plain files are removed.
                DeleteFileA(m_path + "\\" + found.cFileName);
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        // Windows removes only empty directories, so a leftover subfolder or a file still open
        // would keep the folder on disk.
        RemoveDirectoryA(m_path);
    }
    CString Path(const char* name) const { return m_path + "\\" + name; }
    const CString& Folder() const { return m_path; }
    int FileCount() const
    {
        int count = 0;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(m_path + "\\*", &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do {
            // This also leaves out the . and .. entries that the search returns.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ++count;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return count;
    }

private:
    CString m_path;
};

// "label*[item,item](children)" for each node, siblings separated by commas; '*' marks an
// expanded node.
inline std::string Shape(const FolderTree& tree, HTREEITEM parent = TVI_ROOT)
{
    std::string text;
    for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node)) {
        if (!text.empty())
            text += ",";
        // The tree stores each folder's address as the item data of its node. AddFolder sets up
        // the same link.
        auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(node));
        text += tree.GetItemText(node).GetString();
        if (tree.GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED)
            text += "*";
        if (folder && !folder->m_items.empty()) {
            text += "[";
            for (size_t i = 0; i < folder->m_items.size(); ++i)
                text += (i ? "," : "") + std::string(folder->m_items[i]->m_name.GetString());
            text += "]";
        }
        // The children are written by the same function, so a whole subtree nests in brackets
        // after its parent.
        if (tree.ItemHasChildren(node))
            text += "(" + Shape(tree, node) + ")";
    }
    return text;
}

// The folder-tree pane as a document sees it, without a window: the folders live in a tree held in
// memory.
class FolderTreeView : public CView, public FolderTreeHolder {
public:
    FolderTree& GetTree() override { return m_tree; }

private:
    FolderTreeModel m_tree;
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        ResetClashPrompts();
        // Has to come after ResetSeams, which would otherwise put the default message box back.
        g_prompts.messageBox = &ScriptedPrompts::Box;
        ScriptedPrompts::Shown().clear();
        ScriptedPrompts::Answers().clear();
        g_osVersion = -1;
        AppProfile().SetRegistryKey("ORB Keys tests");
        AppProfile().SetProfileName("documents");
        SetSaveSettingsOnExit(0);
    }

    void TearDown() override
    {
        for (auto& open : m_documents) {
            // Emptied while the view is still attached, because the tree with the folder pointers
            // lives in the view.
            open.document->DeleteContents();
            open.document->RemoveView(open.view.get());
        }
        m_documents.clear();
        ResetSeams();
        // Checked last, when no document can still own anything, so whatever remains was leaked by
        // the test or by the code it ran.
        EXPECT_EQ(GlobalItemList.GetCount(), 0) << "items left behind";
        EXPECT_TRUE(TextShortcutMap.IsEmpty()) << "shortcuts left behind";
    }

    COrbKeysDoc& NewDocument()
    {
        Open open;
        open.document = std::make_unique<COrbKeysDoc>();
        // The fixture's unique_ptr owns the document, so it must not delete itself when its last
        // view is removed.
        open.document->m_bAutoDelete = FALSE;
        open.view = std::make_unique<FolderTreeView>();
        open.document->AddView(open.view.get());
        m_documents.push_back(std::move(open));
        // The reference stays good when further documents are added: the vector moves the
        // pointers, not the documents they point to.
        return *m_documents.back().document;
    }

    // Needs an attached view, since the tree is found through it.
    static FolderTree& Tree(COrbKeysDoc& document) { return *document.GetFolderTree(); }

    // Reads document bytes of the given layout through an archive, as merge and open do.
    static void Read(COrbKeysDoc& document, const std::string& bytes, DocumentLayout layout = CurrentLayout)
    {
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &document;
        document.ReadFolders(ar, layout);
    }

    static std::string Written(COrbKeysDoc& document)
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &document;
        document.Serialize(ar);
        // Closing flushes what the archive still buffers. Without it the memory file could lack
        // the last bytes.
        ar.Close();
        return std::string(file.GetData().begin(), file.GetData().end());
    }

    static CFolder* FolderAt(COrbKeysDoc& document, HTREEITEM node)
    {
        return reinterpret_cast<CFolder*>(Tree(document).GetItemData(node));
    }

    // An item made in memory, entered into a folder and the document's registries.
    static CItem* AddItem(COrbKeysDoc& document, CFolder& folder, const char* shortcut, const char* name)
    {
        auto* item = new CItem;
        item->SetTextShortcut(shortcut);
        item->m_name = name;
        item->m_folder = &folder;
        folder.m_items.push_back(item);
        // Entered last, when the shortcut, name and folder are set, so the registries see a
        // finished item.
        document.EnterItem(item);
        return item;
    }

    static HTREEITEM AddFolder(COrbKeysDoc& document, const char* label, HTREEITEM parent = TVI_ROOT)
    {
        auto* folder = new CFolder;
        folder->m_label = label;
        HTREEITEM node = Tree(document).InsertItem(label, 0, 1, parent);
        // Folder and node point at each other: the folder keeps its node, and the node's data
        // keeps the folder.
        folder->m_treeItem = node;
        Tree(document).SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        return node;
    }

private:
    struct Open {
        std::unique_ptr<COrbKeysDoc> document;
        std::unique_ptr<FolderTreeView> view;
    };
    std::vector<Open> m_documents;
};
