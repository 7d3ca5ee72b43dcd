#pragma once
// CDocTemplate: ties a document class to its frame and first view class and to a resource id.
// The string of that id describes the file type, its parts separated by '\n':
//     window title \n new-document name \n type name \n filter name \n extension \n
//     registry type id \n registry type name
// CMultiDocTemplate makes one MDI child frame per document; it keeps the frame's menu (the
// menu of the same resource id) for the main window while a document is active.

#include "fw/CObject.h"
#include "fw/CString.h"

#include <vector>

class CDocument;
class CFrameWnd;

using POSITION = struct PositionTag*;

class CDocTemplate : public CObject {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId,
                          regFileTypeName };

    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    BOOL GetDocString(CString& text, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }

    // A null path makes a new, untitled document. A path already open only activates its frame.
    virtual CDocument* OpenDocumentFile(LPCSTR path, BOOL makeVisible = TRUE);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* doc);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    // The open document of that path (compared without regard to case), or null.
    CDocument* FindOpenDocument(LPCSTR path) const;

    void AddDocument(CDocument* doc);
    void RemoveDocument(CDocument* doc);
    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& pos) const;
    int GetDocumentCount() const { return static_cast<int>(m_docs.size()); }
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    virtual void SetDefaultTitle(CDocument* doc);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docs;
    int m_untitledCount = 0;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
};
