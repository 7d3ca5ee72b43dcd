/*
 * Gives a test real document windows whose dialogs answer from a script. SetUp shows the main
 * frame, creates the document template and replaces the message box and folder dialogs with
 * functions that record the call and take their answer from static state, which a test fills
 * beforehand. Documents then come from the template, and the helpers find their window, folders
 * and items through the folder tree view. TearDown closes what is still open before it drops the
 * template, then checks that no items or shortcuts are left, so a leak fails the test that caused
 * it.
 */
#pragma once
// Document windows for real: a main frame (on the fake hook library) with the program's document
// template, documents opened in child frames, message boxes and the folder dialogs scripted.

#include "tests/frame/FrameFixture.h"

#include "fw/CDocTemplate.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentTemplate.h"
#include "ui/FolderPrompts.h"
#include "ui/LeftView.h"
#include "ui/OrbKeysView.h"
#include "ui/ProEPPane.h"
#include "tests/support/Clipboard.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Pump.h"

#include <deque>
#include <memory>
#include <string>

// What the folder dialogs answer: the typed passwords in turn (a missing one cancels), and the
// folder sheet's result and label.
struct ScriptedFolderPrompts {
    // Static because the two dialog functions get no object to read from; the values therefore
    // outlive a test, and Reset has to run before the next one.
    static inline std::deque<std::string> passwords;
    static inline int passwordAsked = 0;
    static inline int sheetResult = IDOK;
    static inline std::string sheetLabel = "Typed";
    static inline BOOL sheetToSubfolders = FALSE;
    static inline int sheetShown = 0;

    static void Reset()
    {
        passwords.clear();
        passwordAsked = 0;
        sheetResult = IDOK;
        sheetLabel = "Typed";
        sheetToSubfolders = FALSE;
        sheetShown = 0;
    }
    static int EnterPassword(HWND, const char*, CString& typed)
    {
        // Counted before the queue is looked at, so a cancelled question counts as asked too.
        ++passwordAsked;
        if (passwords.empty())
            return IDCANCEL;
        // Taken over before pop_front destroys the string that c_str points into.
        typed = passwords.front().c_str();
        passwords.pop_front();
        return IDOK;
    }
    static int FolderProperties(HWND, CFolder& folder, BOOL& toSubfolders)
    {
        ++sheetShown;
        // With another result the folder and the flag stay as they came in, as after a cancelled
        // sheet.
        if (sheetResult == IDOK) {
            folder.m_label = sheetLabel.c_str();
            toSubfolders = sheetToSubfolders;
        }
        return sheetResult;
    }
};

// Answers for the message boxes, first in, first out. An empty queue answers IDOK, which is
// neither IDYES nor IDNO, so a test of a yes/no question has to queue its answer.
inline std::deque<int> g_boxAnswers;

inline CLeftView* LeftViewOf(COrbKeysDoc* doc)
{
    return dynamic_cast<CLeftView*>(doc->GetFolderTreeView());
}

class ChildFrameFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ScriptedFolderPrompts::Reset();
        g_boxAnswers.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
            g_recordedPrompts.push_back({text, type});
            if (g_boxAnswers.empty())
                return IDOK;
            int answer = g_boxAnswers.front();
            g_boxAnswers.pop_front();
            return answer;
        };
        g_folderPrompts.enterPassword = &ScriptedFolderPrompts::EnterPassword;
        g_folderPrompts.folderProperties = &ScriptedFolderPrompts::FolderProperties;
        theApp.m_locked = FALSE;
        g_foldersPasted = FALSE;
        ASSERT_TRUE(CreateFrame());
        m_frame->ShowWindow(SW_SHOW);   // the focus goes to the views of a shown window only
        // Reached only with a frame: a failed ASSERT_TRUE leaves SetUp early and m_template null,
        // which TearDown checks for.
        m_template.reset(CreateOrbKeysDocTemplate());
    }

    void TearDown() override
    {
        theApp.m_locked = FALSE;
        if (m_template) {
            // Collected first and closed afterwards, so that the walk does not run over a list
            // that closing changes.
            std::vector<CDocument*> open;
            for (POSITION pos = m_template->GetFirstDocPosition(); pos;)
                open.push_back(m_template->GetNextDoc(pos));
            for (CDocument* doc : open) {
                doc->SetModifiedFlag(FALSE);
                doc->OnCloseDocument();
            }
        }
        m_template.reset();
        for (const CString& path : m_tempFiles)
            DeleteFileA(path);
        ResetFolderPrompts();
        FrameFixture::TearDown();
        EXPECT_EQ(GlobalItemList.GetCount(), 0) << "items left behind";
        EXPECT_TRUE(TextShortcutMap.IsEmpty()) << "shortcuts left behind";
        FoundItemList.RemoveAll();
        g_gestureCandidates.RemoveAll();
    }

    // A new document in its own window (one root folder "New Folder").
    COrbKeysDoc* NewDocument()
    {
        auto* doc = dynamic_cast<COrbKeysDoc*>(m_template->OpenDocumentFile(nullptr));
        PumpMessages();
        return doc;
    }

    COrbKeysDoc* OpenDocument(const CString& path)
    {
        auto* doc = dynamic_cast<COrbKeysDoc*>(m_template->OpenDocumentFile(path));
        PumpMessages();
        return doc;
    }

    // Null for a null document or one without a tree view; Tree and Folder below have no such
    // check and need an open document.
    static CChildFrame* FrameOf(COrbKeysDoc* doc)
    {
        CLeftView* view = doc ? LeftViewOf(doc) : nullptr;
        return view ? dynamic_cast<CChildFrame*>(view->GetParentFrame()) : nullptr;
    }
    static CLeftView* TreeOf(COrbKeysDoc* doc) { return LeftViewOf(doc); }
    static FolderTree& Tree(COrbKeysDoc* doc) { return LeftViewOf(doc)->GetTree(); }
    static CFolder* Folder(COrbKeysDoc* doc, HTREEITEM node) { return CLeftView::FolderOf(Tree(doc), node); }

    static HTREEITEM AddFolder(COrbKeysDoc* doc, const char* label, HTREEITEM parent = TVI_ROOT)
    {
        auto* folder = new CFolder;
        folder->m_label = label;
        HTREEITEM node = Tree(doc).InsertItem(label, 0, 0, parent);
        // The link goes both ways: the folder keeps its node, and the node's item data holds the
        // folder pointer.
        folder->m_treeItem = node;
        Tree(doc).SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        return node;
    }

    static CItem* AddItem(COrbKeysDoc* doc, HTREEITEM node, const char* shortcut, DWORD key = 0,
                          const char* name = "item")
    {
        CFolder* folder = Folder(doc, node);
        auto* item = new CItem;
        item->SetTextShortcut(shortcut);
        item->m_keyShortcut = key;
        item->m_name = name;
        item->m_macro = "macro of ";
        item->m_macro += name;
        item->m_folder = folder;
        folder->m_items.push_back(item);
        // Comes last, because the document files the item under the shortcuts set above.
        doc->EnterItem(item);
        return item;
    }

    // "label[items](children)" for each node, siblings separated by commas.
    static std::string Shape(const FolderTree& tree, HTREEITEM parent = TVI_ROOT)
    {
        std::string text;
        for (HTREEITEM node = tree.GetChildItem(parent); node; node = tree.GetNextSiblingItem(node)) {
            // Each recursion has its own text, so the comma depends on the siblings of one level
            // only. Folder A with items a1 and a2 and the subfolder B with b1 gives
            // "A[a1,a2](B[b1])"; a folder without items gets no brackets.
            if (!text.empty())
                text += ",";
            text += tree.GetItemText(node).GetString();
            CFolder* folder = CLeftView::FolderOf(tree, node);
            if (folder && !folder->m_items.empty()) {
                text += "[";
                for (size_t i = 0; i < folder->m_items.size(); ++i)
                    text += (i ? "," : "") + std::string(folder->m_items[i]->m_name.GetString());
                text += "]";
            }
            if (tree.ItemHasChildren(node))
                text += "(" + Shape(tree, node) + ")";
        }
        return text;
    }

    // Both image numbers in one value: 11 is image 1 in both states, 0 is image 0 in both, and -11
    // means the tree gave no answer.
    static int Images(const FolderTree& tree, HTREEITEM node)
    {
        int image = -1;
        int selected = -1;
        tree.GetItemImage(node, image, selected);
        return image * 10 + selected;
    }

    // A path in the temporary folder, deleted at the end of the test.
    CString TempFile(const char* name)
    {
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        CString path;
        // GetTempPathA ends its result with a backslash, so none is added. The process id keeps
        // test programs running side by side apart; the same name twice in one process is the same
        // file.
        path.Format("%sorbtree_%lu_%s", base, GetCurrentProcessId(), name);
        m_tempFiles.push_back(path);
        return path;
    }

    std::unique_ptr<CDocTemplate> m_template;
    std::vector<CString> m_tempFiles;
};

