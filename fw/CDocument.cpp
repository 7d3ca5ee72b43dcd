/*
 * Carries a document from loading to closing. Reading and writing both go through Serialize, and
 * the views in m_views show the data. The save commands run from OnCmdMsg to DoSave, which settles
 * the path, and on to OnSaveDocument, which writes. SaveModified and DoSave first have the views
 * commit pending edits, so the modified flag and the saved data include them. m_bAutoDelete ties
 * views to lifetime: removing the last view closes the document, and closing then deletes the
 * object.
 */
#include "fw/CDocument.h"

#include "fw/CArchive.h"
#include "fw/CDocTemplate.h"
#include "fw/CFile.h"
#include "fw/CFrameWnd.h"
#include "fw/FwPrompt.h"
#include "fw/CView.h"
#include "fw/ViewEdits.h"
#include "fw/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

// Shifts by one so that index 0 does not become the null that ends a walk: three views give
// positions 1, 2, 3, then null. FromPosition undoes it; a null position wraps to the largest
// size_t, which GetNextView rejects as out of range.
POSITION ToPosition(size_t index)
{
    return reinterpret_cast<POSITION>(index + 1);
}

size_t FromPosition(POSITION pos)
{
    return reinterpret_cast<size_t>(pos) - 1;
}

CString FileTitle(LPCSTR path)
{
    CString text(path);
    // The later of the two separators wins: in C:\docs\a.txt it is at 7, and Mid(8) gives a.txt.
    int slash = std::max(text.ReverseFind('\\'), text.ReverseFind('/'));
    return text.Mid(slash + 1);
}

} // namespace

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        ReportSaveLoadError(path, FALSE);
        return FALSE;
    }
    return ReadFromFile(file, path);
}

BOOL CDocument::ReadFromFile(CFile& file, LPCSTR path)
{
    DeleteContents();
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    } catch (...) {
        // Whatever the file held, the program goes on with an empty document.
        DeleteContents();
        ReportSaveLoadError(path, FALSE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR path)
{
    // Written beside the target and then swapped in, so a failure leaves the old file whole.
    CString temporary = CString(path) + ".tmp";
    try {
        // The file lives inside the try block, so unwinding closes its exclusive handle before the
        // handler deletes the temporary file.
        CFile file;
        if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
            throw 0;
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        // Closed explicitly because Close throws on a system failure, which must count as a failed
        // save while the old file is still in place. The exclusive handle must also be gone before
        // MoveFileExA can rename the file.
        file.Close();
    } catch (...) {
        DeleteFileA(temporary);
        ReportSaveLoadError(path, TRUE);
        return FALSE;
    }
    if (!MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary);
        ReportSaveLoadError(path, TRUE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadError(LPCSTR path, BOOL saving)
{
    CString text;
    if (saving)
        text.Format("Failed to save document %s.", path);
    else
        text.Format("Failed to open document %s.", path);
    CWnd* main = CWinApp::GetMainWnd();
    FwMessageBox(main ? main->m_hWnd : nullptr, text, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument()
{
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;   // the views going away must not delete the document under us
    // Gathered before any window is destroyed, since views going away can shrink m_views through
    // RemoveView. A frame holding two views is listed once and so destroyed once.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames)
        frame->DestroyWindow();
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    m_views.clear();
    DeleteContents();
    m_bAutoDelete = autoDelete;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    // Must stay last: no member may be touched after the delete.
    if (autoDelete)
        delete this;
}

void CDocument::DeleteContents()
{
}

void CDocument::Serialize(CArchive&)
{
}

UINT CommitEditsMessage()
{
    static UINT id = RegisterWindowMessageA("OrbCommitViewEdits");
    return id;
}

void CommitViewEdits(CDocument& document)
{
    std::vector<HWND> views;   // a view's question runs a message loop: hold handles, not objects
    for (POSITION pos = document.GetFirstViewPosition(); pos;) {
        CView* view = document.GetNextView(pos);
        if (view->m_hWnd)
            views.push_back(view->m_hWnd);
    }
    for (HWND view : views) {
        // Handling the message in an earlier view may have destroyed this window, so each handle
        // is checked just before use.
        if (IsWindow(view))
            SendMessageA(view, CommitEditsMessage(), 0, 0);
    }
}

BOOL CDocument::SaveModified()
{
    CommitViewEdits(*this);
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileTitle(m_strPathName);
    CString text;
    text.Format("Save changes to %s?", static_cast<LPCSTR>(name));
    CWnd* main = CWinApp::GetMainWnd();
    int answer = FwMessageBox(main ? main->m_hWnd : nullptr, text, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return FALSE;
    if (answer == IDNO)
        return TRUE;
    return DoFileSave();
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame)
{
    CommitViewEdits(*this);
    for (CView* view : m_views) {
        if (view->GetParentFrame() != frame)
            return TRUE;   // another window still shows the document
    }
    return SaveModified();
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strPathName));
}

// A null or empty path prompts with the title as the suggested name; cancelling returns FALSE
// before anything is written. With replace FALSE the document keeps its own path and title.
BOOL CDocument::DoSave(LPCSTR path, BOOL replace)
{
    CommitViewEdits(*this);
    CString target = path ? CString(path) : CString();
    if (target.IsEmpty()) {
        target = m_strTitle;
        CWinApp* app = CWinApp::GetApp();
        if (!app || !app->DoPromptFileName(target, "Save As", FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(target))
        return FALSE;
    if (replace)
        SetPathName(target);
    return TRUE;
}

void CDocument::SetTitle(LPCSTR title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR path, BOOL addToRecent)
{
    char full[MAX_PATH];
    // The result is the length when the path fits, the size needed when it does not, and 0 on
    // failure; in the last two cases the path is kept as given.
    DWORD n = GetFullPathNameA(path, sizeof(full), full, nullptr);
    m_strPathName = n > 0 && n < sizeof(full) ? CString(full) : CString(path);
    SetTitle(FileTitle(m_strPathName));
    CWinApp* app = CWinApp::GetApp();
    if (addToRecent && app)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::UpdateFrameCounts()
{
    for (CView* view : m_views) {
        CFrameWnd* frame = view->m_hWnd ? view->GetParentFrame() : nullptr;
        if (frame)
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

// Removing the last view of an auto-delete document closes and deletes it, so the caller must not
// use the document afterwards. OnCloseDocument switches the flag off first, which keeps this from
// starting a second close.
void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : ToPosition(0);
}

CView* CDocument::GetNextView(POSITION& pos) const
{
    size_t index = FromPosition(pos);
    if (index >= m_views.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_views.size() ? ToPosition(index + 1) : nullptr;
    return m_views[index];
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // A view's update may close views; walk a copy.
    std::vector<CView*> views = m_views;
    for (CView* view : views) {
        // The search compares pointers only, so a view that left the list during the walk is
        // skipped without being dereferenced.
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint, hintObject);
    }
}

BOOL CDocument::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_FILE_SAVE && id != ID_FILE_SAVE_AS && id != ID_FILE_CLOSE)
        return FALSE;
    if (ui)
        return TRUE;   // always available while a document is active
    // Closing may delete this document, so nothing after the dispatch uses a member.
    if (id == ID_FILE_SAVE)
        OnFileSave();
    else if (id == ID_FILE_SAVE_AS)
        OnFileSaveAs();
    else
        OnFileClose();
    return TRUE;
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}
