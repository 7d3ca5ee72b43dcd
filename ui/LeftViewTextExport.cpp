// The folder tree's "Import Macros..." and "Export Macros..." commands: the roads themselves live
// with the text format (model/MacroImport, model/TextExport); the tree adapts itself to them.
#include "ui/LeftView.h"

#include "model/Folder.h"
#include "model/FolderTreeModel.h"
#include "model/MacroImport.h"
#include "model/OrbKeysDoc.h"
#include "model/TextExport.h"
#include "ui/ChildFrame.h"
#include "ui/OrbKeysView.h"

namespace {

// Holds the view and the document by reference, so a host must not outlive either of them.
class TreeImportHost : public MacroImportHost {
public:
    TreeImportHost(CLeftView& view, COrbKeysDoc& document) : m_view(view), m_document(document) {}

    COrbKeysDoc& Document() override { return m_document; }
    FolderTree& Tree() override { return m_view.GetTree(); }
    HWND Owner() override { return m_view.m_hWnd; }
    void EnsureVisible(HTREEITEM item) override
    {
        m_view.SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    }
    void RedrawTree() override { RedrawWindow(m_view.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }
    void UpdatePreviewPane() override
    {
        if (COrbKeysView* list = List())
            list->UpdatePreviewPane();
    }
    void ShowFolderItems(CFolder* folder) override
    {
        // The tree passes itself as the sender, so the update is meant for the document's other
        // views, with the folder as the hint.
        m_document.UpdateAllViews(&m_view, 0, folder);
    }
    void RefreshList() override
    {
        if (COrbKeysView* list = List())
            list->RefreshList(-1, nullptr);
    }

private:
    COrbKeysView* List()
    {
        // The cast gives null when the parent frame is not a CChildFrame; the callers then skip
        // their list update.
        auto* frame = dynamic_cast<CChildFrame*>(m_view.GetParentFrame());
        return frame ? frame->GetItemListView() : nullptr;
    }

    CLeftView& m_view;
    COrbKeysDoc& m_document;
};

} // namespace

void CLeftView::OnImportMacros()
{
    COrbKeysDoc* document = GetOrbDocument();
    // The order matters: the password is asked only once a document and a selected folder are
    // known to exist.
    if (!document || !GetSelectedFolder() || !UnlockFolder(GetSelectedFolder()))
        return;
    TreeImportHost host(*this, *document);
    ImportMacros(host, m_tree->GetSelectedItem());
}

void CLeftView::OnExportMacros()
{
    // Both questions come before any text is written; FALSE keeps the second one to the selected
    // node's subtree, leaving out its following siblings.
    if (!UnlockFolder(GetSelectedFolder()) || !MayWriteOut(m_tree->GetSelectedItem(), FALSE))
        return;
    ExportFolderText(m_hWnd, *m_tree, m_tree->GetSelectedItem());
}
