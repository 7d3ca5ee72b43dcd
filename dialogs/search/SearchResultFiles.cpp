#include "dialogs/search/SearchResultFiles.h"

#include "fw/CArchive.h"
#include "fw/CException.h"
#include "fw/CFile.h"
#include "fw/CStdioFile.h"
#include "model/AtomicFileSave.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/TextExport.h"

#include <memory>
#include <new>

namespace {

// Folder record, item and child count fields as the document file lays them out.
constexpr int kResultsFrameRect[4] = {0, 0, 300, 100};

// A folder that lends items for the export: it never owns them, so its destructor must not
// see them (it would take them out of the registries and delete them).
struct BorrowingFolder {
    CFolder folder;
    ~BorrowingFolder() { folder.m_items.clear(); }
};

} // namespace

BOOL ExportSearchResults(HWND owner, const std::vector<CItem*>& items)
{
    if (items.empty())
        return FALSE;
    BorrowingFolder results;
    results.folder.m_items = items;
    return RunTextExport(owner, [&](CStdioFile& file, UINT fields) {
        ExportFolderItems(results.folder, file, kSearchResultsLabel, fields);
    });
}

BOOL WriteSearchResultsDocument(const CString& path, const std::vector<CItem*>& items)
{
    if (items.empty())
        return FALSE;
    try {
        auto folder = std::make_unique<CFolder>();
        folder->m_label = kSearchResultsLabel;
        folder->m_iconIndex = kSearchResultsIconIndex;
        folder->m_treeState = -1;
        for (CItem* item : items) {
            auto copy = std::make_unique<CItem>();
            copy->CopyFrom(*item);
            copy->m_folder = folder.get();
            folder->m_items.push_back(copy.release());
        }
        SaveFileAtomically(path, [&](CFile& file) {
            CArchive ar(&file, CArchive::store);
            for (int side : kResultsFrameRect)
                ar << side;
            ar << 1;   // one root folder
            folder->Serialize(ar);
            ar << 0;   // without subfolders
            ar.Close();
        });
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}
