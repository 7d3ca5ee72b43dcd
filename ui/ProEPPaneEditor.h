#pragma once
// The "Editor" tab of the preview/edit pane: the macro text of the item the pane shows, in the
// soft-wrapping editor control (ui/ProEPPaneEditCtrl.h).
//
// ProEPPaneEditorView holds the control, a one-button toolbar (Save macro, 610) and the find
// dialog, and carries out the edit commands routed to the active view (Cut, Copy, Paste, Select
// All, Undo, Redo, Clear, Find). CProEPPaneEditor is the view placed in the pane: it adds the
// fixed-pitch font and keeps the item Properties command disabled while it is the active view.
//
// The pane reaches the text only through GetEditCtrl(): GetText, SetText, SetReadOnly.
//
// While the find dialog is open the main window is disabled; it is enabled again whenever the
// dialog goes away, also when the view is destroyed under it.
//
// Before the document is saved or its window or the program closes, an editor text that differs
// from its item asks the pane's question "Do you want to save changes in macro?" (CommitEdits).

#include "fw/CFindReplaceDialog.h"
#include "fw/CFont.h"
#include "fw/CString.h"
#include "fw/CView.h"
#include "kit/COwnerToolBar.h"
#include "ui/ProEPPaneEditCtrl.h"

class CItem;
class ProEPPaneEditorView;

// The last search of any editor, for the whole run.
extern CString g_lastFindText;
extern int g_lastFindFlags;

// The editor's toolbar: its buttons ask the view whether they are enabled.
class CProEPEditorToolBar : public COwnerToolBar {
};

// The find dialog of one editor view; it tells the view when it goes away.
class CProEPFindDialog : public CFindReplaceDialog {
public:
    ProEPPaneEditorView* m_view = nullptr;

protected:
    void PostNcDestroy() override;
};

class ProEPPaneEditorView : public CView {
    DECLARE_DYNCREATE(ProEPPaneEditorView)

public:
    ~ProEPPaneEditorView() override;

    CProEPPaneEditCtrl* GetEditCtrl() const { return m_edit; }
    CProEPFindDialog* GetFindDialog() const { return m_findDialog; }
    CProEPEditorToolBar& GetToolBar() { return m_toolBar; }

    // Searches the editor text (FR_ flags); FALSE when there is no further match.
    virtual BOOL FindText(LPCSTR text, DWORD flags);
    virtual void OnTextNotFound(LPCSTR) {}
    virtual CProEPPaneEditCtrl* CreateEditCtrl();

    void AdjustLayout();
    // Makes this view the frame's active view, where the edit commands go (the Delete key as
    // Clear, Cut, Paste...): a click into the editor passes its activation on up to the pane.
    void BecomeActiveView();
    // Before the document is saved or closed: an unsaved text asks the pane's question.
    void CommitEdits();
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    void OnSaveMacro();
    void OnUpdateEditorSaveMacro(CCmdUI* ui);
    void OnEditFind();
    // The find dialog is gone: forget it, enable the main window, take the focus back.
    void OnFindDialogGone();
    // Asks the toolbar's button again; the application's idle pass calls it while the editor shows,
    // for what changes without a message to the view (the item's text saved elsewhere, say).
    void UpdateToolBar();

protected:
    int OnCreate(LPCREATESTRUCTA cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND oldFocus) override;
    void OnDestroy() override;
    void OnDraw(HDC dc) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT OnFindReplace(LPARAM lParam);
    LRESULT OnEditChange();

    void OnEditCut();
    void OnUpdateEditCut(CCmdUI* ui);
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnEditPaste();
    void OnEditSelectAll();
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* ui);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* ui);
    void OnEditClear();

    CProEPPaneEditCtrl* m_edit = nullptr;
    CProEPFindDialog* m_findDialog = nullptr;
    CProEPEditorToolBar m_toolBar;

private:
    bool MacroChanged() const;
    bool SaveMacro();
};

class CProEPPaneEditor : public ProEPPaneEditorView {
    DECLARE_DYNCREATE(CProEPPaneEditor)

public:
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    int OnCreate(LPCREATESTRUCTA cs) override;

    CFont m_font;
};
