#pragma once
// CProEPPane: the preview/edit pane below the item list, a tab view with the tabs "Editor" (the
// macro editor, ui/ProEPPaneEditor.h) and "Properties" (the property grid view,
// ui/ProEPPaneProperties.h), both added by the child frame. The item list hands it the selected
// item (SetItem); only the active tab is loaded, the other one when it becomes active.
//
// Editor changes are written on the editor's Save (SaveMacro) or on Yes to "Do you want to save
// changes in macro?", asked when the user leaves the editor with a changed text: switching to the
// Properties tab asks at once, moving the focus to the list or the tree asks through a posted
// WM_PROEP_ASK_SAVE. The pane works on its own document window and on the item it was given, not
// on whatever the active window selects: a late answer goes to the item the text was edited for
// while that item still exists and is unprotected, and is dropped otherwise.
//
// A password-protected item is never shown or written through the pane: its macro stays out of
// the editor, the editor is read-only and the grid empty. While the program is locked both are
// read-only, and an attempt to type shows message 548.

#include "kit/CTabView.h"
#include "ui/ProEPPaneEditor.h"
#include "ui/ProEPPaneProperties.h"

class CItem;
class COrbKeysDoc;
class COrbKeysView;

class CProEPPane : public CTabView {
    DECLARE_DYNCREATE(CProEPPane)

public:
    // Shows the item (null: none) in the active tab.
    void SetItem(CItem* item);
    CItem* GetItem() const { return m_currentItem; }
    // After a refresh of the list: the grid reloads the item while the Properties tab is active.
    void LoadProperties(CItem* item);

    // For the editor's Save button: the editor's text differs from what it was given, and it may
    // be written (an unprotected item, the program not locked).
    BOOL IsMacroChanged();
    // Writes the editor's text into the pane's item (CR LF line ends); FALSE when nothing was
    // written. Shows message 548 while the program is locked.
    BOOL SaveMacro();

    CProEPPaneEditor* GetEditor() const;
    CProEPPPaneProperties* GetPropertiesView() const;
    // The item list and the document of the pane's own document window.
    COrbKeysView* GetItemList() const;
    COrbKeysDoc* GetOrbDocument() const;
    // The item the pane may show and write: its item unless that is protected.
    CItem* GetEditableItem() const;

    // Writes text (stored form) into the item: modified time, the list refreshed with `select`
    // selected, the document marked modified.
    void StoreMacro(CItem* item, const CString& macro, CItem* select);

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(HDC dc) override;

    CString m_macroCopy;            // the given item's macro as stored; empty for none or protected
    CString m_pendingMacro;         // the text waiting for the save question (stored form)
    CItem* m_currentItem = nullptr;  // the item last given to SetItem; not owned

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivateTab(int newTab, int oldTab) override;

private:
    LRESULT OnChangeActiveTab(int index);
    void OnActivateView(CView* view);
    void OnCheckModified();
    void OnAskSave();
    bool EditorIsActive() const;
    bool PropertiesAreActive() const;
    // The editor's text differs from what it was given for the current item.
    bool EditorTextChanged();
    void LoadEditor();
    void ShowLockedMessage();
    // A key that would change the editor's text while the program is locked: TRUE when swallowed.
    bool RefuseLockedKey(const MSG& msg);

    CItem* m_shownItem = nullptr;   // the item whose macro the editor was given
    CString m_shownText;            // the editor's text as it was given (editor form)
    CItem* m_pendingItem = nullptr;  // the item m_pendingMacro was edited for
    bool m_askPosted = false;
};
