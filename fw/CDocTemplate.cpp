/*
 * Ties a document class, a frame class and a view class to one resource id and keeps the list of
 * open documents made from them. OpenDocumentFile drives the work: it reuses a document already
 * open under the path, or creates the document, then its frame, loads the data, and last updates
 * the views. m_docs points at the documents without owning them: the destructor only unlinks them.
 */
#include "fw/CDocTemplate.h"

#include "fw/CDocument.h"
#include "fw/CFrameWnd.h"
#include "fw/CView.h"
#include "fw/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocTemplate, CObject)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    HINSTANCE inst = ResourceInstance();
    m_hMenuShared = LoadMenuA(inst, MAKEINTRESOURCEA(resourceId));
    // Needs no counterpart in the destructor: the system frees tables loaded from resources when
    // the program ends.
    m_hAccelTable = LoadAcceleratorsA(inst, MAKEINTRESOURCEA(resourceId));
}

CDocTemplate::~CDocTemplate()
{
    for (CDocument* doc : m_docs)
        doc->m_pDocTemplate = nullptr;
    if (m_hMenuShared)
        DestroyMenu(m_hMenuShared);
}

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                                     const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass)
{
}

// Fields are separated by newlines and counted from 0: in "Main\nPlan\nFiles", index 1 gives
// "Plan", index 2 the rest, and index 3 empties text and returns FALSE. An empty field also
// returns FALSE.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    CString all = LoadResourceString(m_nIDResource);
    int start = 0;
    for (int i = 0; i < index; ++i) {
        int newline = all.Find('\n', start);
        if (newline < 0) {
            text.Empty();
            return FALSE;
        }
        start = newline + 1;
    }
    int end = all.Find('\n', start);
    text = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    return !text.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    // The class is checked before the static_cast, which would not notice a wrong one; deleting a
    // null object is harmless.
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete object;
        return nullptr;
    }
    auto* doc = static_cast<CDocument*>(object);
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc)
{
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete object;
        return nullptr;
    }
    auto* frame = static_cast<CFrameWnd*>(object);
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = doc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = frame;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr, &context)) {
        if (!CWnd::LastCreationWasBound())
            delete frame;   // never became a window, so PostNcDestroy did not delete it
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString name;
    if (!GetDocString(name, docName))
        name = "Untitled";
    CString title;
    // The counter rises with each call and never falls, so titles run Untitled1, Untitled2 and
    // numbers are not reused after a close.
    title.Format("%s%d", static_cast<LPCSTR>(name), ++m_untitledCount);
    doc->SetTitle(title);
}

CDocument* CDocTemplate::FindOpenDocument(LPCSTR path) const
{
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path, sizeof(full), full, nullptr);
    // GetFullPathNameA returns 0 on failure and the size it needs when the buffer is too small;
    // either way the path is compared as given.
    CString wanted = n > 0 && n < sizeof(full) ? CString(full) : CString(path);
    for (CDocument* doc : m_docs) {
        // Documents without a path are skipped, so a new, unsaved one never matches.
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName().CompareNoCase(wanted) == 0)
            return doc;
    }
    return nullptr;
}

CDocument* CDocTemplate::OpenDocumentFile(LPCSTR path, BOOL makeVisible)
{
    if (path && *path) {
        CDocument* open = FindOpenDocument(path);
        if (open) {
            POSITION pos = open->GetFirstViewPosition();
            CView* view = pos ? open->GetNextView(pos) : nullptr;
            CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
            if (frame)
                frame->ActivateFrame();
            return open;
        }
    }
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;   // a frame that fails must not take the document with it
    CFrameWnd* frame = CreateNewFrame(doc);
    // Restored before the frame is tested, so a document that lives on has its own setting again.
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    if (!path || !*path) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
    } else if (!doc->OnOpenDocument(path)) {
        frame->DestroyWindow();   // closing its last view deletes the document
        return nullptr;
    } else {
        // Set only after the load succeeded, so a failed open never leaves its path on the
        // document.
        doc->SetPathName(path);
    }
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}

void CDocTemplate::AddDocument(CDocument* doc)
{
    doc->m_pDocTemplate = this;
    m_docs.push_back(doc);
}

// An absent document does no harm, and its back pointer is cleared only if it still names this
// template.
void CDocTemplate::RemoveDocument(CDocument* doc)
{
    auto it = std::find(m_docs.begin(), m_docs.end(), doc);
    if (it != m_docs.end())
        m_docs.erase(it);
    if (doc->m_pDocTemplate == this)
        doc->m_pDocTemplate = nullptr;
}

// A POSITION holds the index plus one, which leaves null free to mean the end.
POSITION CDocTemplate::GetFirstDocPosition() const
{
    return m_docs.empty() ? nullptr : reinterpret_cast<POSITION>(size_t{1});
}

CDocument* CDocTemplate::GetNextDoc(POSITION& pos) const
{
    // With two documents, position 1 yields the first and moves on to 2, which yields the second
    // and becomes null. A null position wraps round to the largest index and so returns null too.
    size_t index = reinterpret_cast<size_t>(pos) - 1;
    if (index >= m_docs.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_docs.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_docs[index];
}

BOOL CDocTemplate::SaveAllModified()
{
    // The loop runs over a copy, so a change to m_docs during a save cannot invalidate it. The
    // first refusal stops the loop; documents already saved stay saved.
    std::vector<CDocument*> docs = m_docs;
    for (CDocument* doc : docs) {
        if (!doc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // A copy is needed because a closing document that leaves through RemoveDocument would shift
    // m_docs under the loop.
    std::vector<CDocument*> docs = m_docs;
    for (CDocument* doc : docs)
        doc->OnCloseDocument();
}
