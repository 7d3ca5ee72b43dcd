// Opening, making, saving and merging document files.

#include "model/OrbKeysDoc.h"

#include "fw/CArchive.h"
#include "fw/CDocTemplate.h"
#include "fw/CException.h"
#include "fw/CFile.h"
#include "fw/CFrameWnd.h"
#include "fw/CMemFile.h"
#include "fw/CView.h"
#include "fw/FwPrompt.h"
#include "fw/ViewEdits.h"
#include "model/AtomicFileSave.h"
#include "model/Folder.h"
#include "model/LegacyTextCheck.h"
#include "model/PathHelpers.h"
#include "model/FolderTree.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

#include <cstdlib>
#include <vector>

namespace {

const char kConvertQuestion[] =
    "This ujd file was saved using a prior version of ORB Keys. \nDo you want to convert it to current version ?";
const char kExtraBytes[] =
    "It holds a whole document followed by %u bytes that do not belong to it, perhaps added by a download "
    "or synchronisation program. It was not opened, and the file was left as it is.";
const char kLegacyMergeRefused[] =
    "This file was saved using a prior version of ORB Keys and cannot be merged.\n"
    "Open it first to convert it to the current version.";

// The extension of the file-name part: a dot in a folder name does not count.
bool HasForeignExtension(LPCSTR path)
{
    // The result is heap text or null, and free accepts both. "a.UJD" and "a" are accepted, while
    // "a.txt" and "a." (an empty extension) count as foreign.
    char* extension = GetFileExtension(path);
    bool foreign = extension && _stricmp(extension, "ujd") != 0;
    free(extension);
    return foreign;
}

// The whole file, or nothing when it cannot be read.
// The whole file; false when it cannot be read.
bool ReadFileBytes(LPCSTR path, std::vector<BYTE>& bytes)
{
    bytes.clear();
    CFile file;
    // Other programs may go on reading, but none can write while the bytes are taken, so they come
    // from one state of the file.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    try {
        bytes.resize(static_cast<size_t>(file.GetLength()));
        UINT got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        // The buffer is cut to what was really read, so a short read leaves no zero bytes at the
        // end. An empty file is a success with no bytes.
        bytes.resize(got);
    } catch (const CException&) {
        bytes.clear();
        return false;
    }
    return true;
}

// How many bytes follow a whole document of the layout its first byte names, in a file that is not
// one whole current document itself: what a download or synchronisation program may have padded it
// with.
size_t ExtraBytesAfterDocument(const std::vector<BYTE>& bytes)
{
    if (bytes.empty())
        return 0;
    // A result of 0 from the scan means no whole document was found at the start. If 990 of 1000
    // bytes form a document, the function returns 10; its own 0 covers both "no document" and
    // "nothing after it".
    size_t whole = ScanDocumentPrefix(bytes.data(), bytes.size(), CurrentLayout);
    if (!whole && bytes[0] == 6)
        whole = ScanDocumentPrefix(bytes.data(), bytes.size(), NoRectangleLayout);
    return whole ? bytes.size() - whole : 0;
}

int Ask(LPCSTR text, UINT type)
{
    return g_prompts.messageBox(g_mainFrame.window, text, kProgramCaption, type);
}

int CountRoots(const FolderTree* tree)
{
    // A missing tree counts as zero roots, so MergeFile can compare the counts before and after
    // without testing for one.
    int count = 0;
    for (HTREEITEM root = tree ? tree->GetRootItem() : nullptr; root; root = tree->GetNextSiblingItem(root))
        ++count;
    return count;
}

} // namespace

CFrameWnd* COrbKeysDoc::GetDocumentFrame() const
{
    // The frame is reached through the folder-tree view and is null until that view has a window,
    // so callers must test it.
    CView* view = GetFolderTreeView();
    return view && view->m_hWnd ? view->GetParentFrame() : nullptr;
}

void COrbKeysDoc::MoveFrameToStoredRect()
{
    CFrameWnd* frame = GetDocumentFrame();
    if (!frame)
        return;
    RECT rect = {m_frameRect.left, m_frameRect.top, m_frameRect.right, m_frameRect.bottom};
    frame->MoveWindow(rect, TRUE);
}

// The application stays in StateDialog while the file is checked and read, so each way out has to
// restore StateActive; RefuseToOpen does that for the refusals it handles. The bytes are scanned
// before anything is loaded, and Serialize later picks its reader by m_fileLayout.
BOOL COrbKeysDoc::OnOpenDocument(LPCSTR path)
{
    ChangeAppState(StateDialog);
    if (HasForeignExtension(path)) {
        ChangeAppState(StateActive);
        return FALSE;
    }
    // The member outlives this call, so a layout left by an earlier attempt must not decide how
    // this file is read.
    m_fileLayout = CurrentLayout;
    std::vector<BYTE> bytes;
    if (!ReadFileBytes(path, bytes)) {
        ReportSaveLoadError(path, FALSE);
        ChangeAppState(StateActive);
        return FALSE;
    }
    if (!bytes.empty() && !ScanDocument(bytes.data(), bytes.size(), CurrentLayout)) {
        // Tested before the layout is detected, so that a padded document is refused with its
        // exact surplus instead of being taken for some other layout.
        if (size_t extra = ExtraBytesAfterDocument(bytes)) {
            m_lastError.Format(kExtraBytes, static_cast<unsigned>(extra));
            return RefuseToOpen(path);
        }
        m_fileLayout = DetectDocumentLayout(bytes.data(), bytes.size());
    }
    if (m_fileLayout == LegacyTextLayout) {
        // Checked before the question, so the user is not asked to convert a text that cannot be
        // read.
        LegacyTextVerdict verdict = CheckLegacyText(bytes.data(), bytes.size());
        if (verdict != LegacyTextReadable) {
            m_fileLayout = CurrentLayout;
            m_lastError = LegacyTextProblem(verdict);
            return RefuseToOpen(path);
        }
        // On yes, the base class version of OnNewDocument runs, not this class's own, which would
        // also put a new folder into the tree.
        if (Ask(kConvertQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_fileLayout = CurrentLayout;
        } else if (!CDocument::OnNewDocument()) {
            ChangeAppState(StateActive);
            return FALSE;
        }
    }
    // ReportSaveLoadError appends this text, so a message from an earlier attempt must not survive
    // into this one.
    m_lastError.Empty();
    // The bytes are moved away here and must not be used afterwards.
    if (!ReadDocumentBytes(path, std::move(bytes))) {
        ChangeAppState(StateActive);
        return FALSE;
    }
    // The file on disk still has the old form, so the document counts as changed and SaveModified
    // offers to write it in the current layout.
    if (m_converted)
        SetModifiedFlag(TRUE);
    DocumentsChanged();
    ChangeAppState(StateActive);
    // A stored left edge of exactly -100 leaves the frame where it is.
    if (m_frameRect.left != -100)
        MoveFrameToStoredRect();
    g_startedByDde = 0;
    return TRUE;
}

// As the framework reads a document, but from the bytes already taken rather than the file again:
// a large document is read once, and its record counts are checked against a length in memory.
BOOL COrbKeysDoc::ReadDocumentBytes(LPCSTR path, std::vector<BYTE>&& bytes)
{
    // The memory file carries the path so that ThrowDamaged can still name the file in its
    // exception.
    CMemFile file(std::move(bytes), path);
    return ReadFromFile(file, path);
}

// The caller puts the reason into m_lastError first. It is shown, then cleared so that it cannot
// appear in a later report, and the constant FALSE lets the caller return this call directly.
BOOL COrbKeysDoc::RefuseToOpen(LPCSTR path)
{
    ReportSaveLoadError(path, FALSE);
    m_lastError.Empty();
    ChangeAppState(StateActive);
    return FALSE;
}

// The items of a closed document may have held the only activations of a button.
void COrbKeysDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();   // may delete this document
    // Called after the close, so that the change is announced once the document has been closed;
    // no member may be used at this point.
    DocumentsChanged();
}

BOOL COrbKeysDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    FolderTree* tree = GetFolderTree();
    if (tree) {
        // The folder and its node point at each other, and the node's data is the pointer
        // DeleteFolderTree later deletes. The data is set before SelectItem, so whatever reacts to
        // the selection finds the folder.
        auto* folder = new CFolder;
        HTREEITEM node = tree->InsertItem(folder->m_label, 0, 1, TVI_ROOT, TVI_LAST);
        folder->m_treeItem = node;
        tree->SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
        tree->SelectItem(node);
        // The starting folder is no change by the user, so closing an untouched new document asks
        // nothing.
        SetModifiedFlag(FALSE);
        HTREEITEM selected = tree->GetSelectedItem();
        auto* selectedFolder = selected ? reinterpret_cast<CFolder*>(tree->GetItemData(selected)) : nullptr;
        // The tree view is named as the sender, so the update goes to the other views.
        UpdateAllViews(GetFolderTreeView(), 0, selectedFolder);
    }
    // The test looks at the right and bottom edges, not at width and height. With bottom 20 and
    // right 400, only bottom is replaced, by 150, and the frame is moved; when both edges pass, it
    // is not moved at all.
    if (m_frameRect.bottom > 27 && m_frameRect.right > 152)
        return TRUE;
    if (m_frameRect.bottom <= 27)
        m_frameRect.bottom = 150;
    if (m_frameRect.right <= 152)
        m_frameRect.right = 320;
    MoveFrameToStoredRect();
    return TRUE;
}

BOOL COrbKeysDoc::OnSaveDocument(LPCSTR path)
{
    SaveListColumnLayout();
    try {
        SaveFileAtomically(path, [this](CFile& file) {
            CArchive ar(&file, CArchive::store);
            ar.m_pDocument = this;
            Serialize(ar);
            // Closing flushes what the archive still buffers. Done explicitly inside the try
            // block, a write error at this point is reported like any other.
            ar.Close();
        });
    } catch (const CException& e) {
        m_lastError = e.GetErrorMessage();
        ReportSaveLoadError(path, TRUE);
        return FALSE;
    }
    // Reached only after a successful write; a failed save leaves the modified flag as it was.
    SetModifiedFlag(FALSE);
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        // The message goes out once per view with a window, so a frame that holds two views
        // receives it twice and its handler must tolerate that.
        CFrameWnd* frame = view && view->m_hWnd ? view->GetParentFrame() : nullptr;
        if (frame)
            frame->SendMessage(WM_DOCUMENT_SAVED);
    }
    return TRUE;
}

void COrbKeysDoc::ReportSaveLoadError(LPCSTR path, BOOL saving)
{
    CString text;
    text.Format(saving ? "Error while saving file %s." : "Failed to open document %s.", path);
    if (!m_lastError.IsEmpty())
        text += "\n" + m_lastError;
    Ask(text, MB_OK | MB_ICONERROR);
}

BOOL COrbKeysDoc::SaveAllDocuments()
{
    CDocTemplate* docTemplate = GetDocTemplate();
    if (!docTemplate)
        return TRUE;
    std::vector<COrbKeysDoc*> documents;
    for (POSITION pos = docTemplate->GetFirstDocPosition(); pos;) {
        if (auto* document = dynamic_cast<COrbKeysDoc*>(docTemplate->GetNextDoc(pos)))
            documents.push_back(document);
    }
    BOOL allSaved = TRUE;
    for (COrbKeysDoc* document : documents) {
        CommitViewEdits(*document);
        CString path = document->GetPathName();
        // Untitled documents are passed over without counting as failures. A network-shared
        // document is written only when modified, any other one even when unchanged. One failed
        // save does not stop the rest.
        if (path.IsEmpty() || (document->m_networkShared && !document->IsModified()))
            continue;
        if (!document->OnSaveDocument(path))
            allSaved = FALSE;
    }
    return allSaved;
}

BOOL COrbKeysDoc::MergeFile(LPCSTR path)
{
    std::vector<BYTE> bytes;
    ReadFileBytes(path, bytes);
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    bool whole = ScanDocument(bytes.data(), bytes.size(), CurrentLayout);
    if (size_t extra = whole ? 0 : ExtraBytesAfterDocument(bytes)) {
        CString text;
        text.Format(kExtraBytes, static_cast<unsigned>(extra));
        Ask("The file " + CString(path) + " could not be merged.\n" + text, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    DocumentLayout layout = whole ? CurrentLayout : DetectDocumentLayout(bytes.data(), bytes.size());
    // Refused before the tree is touched, so the open document stays as it was.
    if (layout == LegacyTextLayout) {
        Ask(kLegacyMergeRefused, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    FolderTree* tree = GetFolderTree();
    // A failed merge can still leave folders behind, because LoadFolderNode takes back only the
    // damaged root. If the third of three roots is damaged, two remain, the counts differ by 2,
    // and the document is marked modified although the result is FALSE.
    int rootsBefore = CountRoots(tree);
    BOOL merged = TRUE;
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = this;
        ReadFolders(ar, layout);
        ar.Close();
    } catch (const CException& e) {
        CString text;
        text.Format("The file %s could not be merged.\n%s", path, static_cast<LPCSTR>(e.GetErrorMessage()));
        Ask(text, MB_OK | MB_ICONERROR);
        merged = FALSE;
    }
    if (merged || CountRoots(tree) != rootsBefore)
        SetModifiedFlag(TRUE);
    // A merged item's gesture works at once, as an opened one's does.
    DocumentsChanged();
    return merged;
}
