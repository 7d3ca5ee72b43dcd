#pragma once
// CDocument: the data of one open file, shown by one or more views.
//
// Opening reads the file through an archive into Serialize; saving writes a temporary file
// beside the target through Serialize and then replaces the target, so a failed save never
// damages the old file. The views are walked with GetFirstViewPosition / GetNextView.

#include "fw/CCmdTarget.h"
#include "fw/CString.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

// A place in one of the framework's lists (1-based index; null ends a walk).
using POSITION = struct PositionTag*;

class CFile;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    // Creation and files.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCSTR path);
    virtual BOOL OnSaveDocument(LPCSTR path);
    virtual void OnCloseDocument();   // closes every frame of the document, then deletes it
    virtual void DeleteContents();
    void Serialize(CArchive& ar) override;

    // Saving on request. SaveModified asks "Save changes to <title>?" when modified; FALSE means
    // the user cancelled (or the save failed).
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    BOOL DoFileSave();
    virtual BOOL DoSave(LPCSTR path, BOOL replace = TRUE);   // null path: ask for one

    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    virtual BOOL IsModified() { return m_bModified; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCSTR path, BOOL addToRecent = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // Views.
    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    void UpdateFrameCounts();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    BOOL m_bAutoDelete = TRUE;
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    virtual void OnFileSave();
    virtual void OnFileSaveAs();
    virtual void OnFileClose();
    // Empties the document and reads it from `file` (named `path` in the error message). On a
    // failure the document is left empty, the error shown, and FALSE returned.
    BOOL ReadFromFile(CFile& file, LPCSTR path);
    // The message shown when a file could not be read or written.
    virtual void ReportSaveLoadError(LPCSTR path, BOOL saving);

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};
