#pragma once
// COrbKeysView: the item list of a document window, above the preview/edit pane. It lists the
// items of the folder the folder tree shows (OnUpdate with the folder as hint object).
//
// This is the list as the document window needs it now: one row per item (its name), the shown
// folder, the selected item and the paste of "ORB_CItem" blocks into the shown folder. The
// columns, sorting, commands and menus of the full list come with its own work.

#include "fw/CView.h"

#include <windows.h>
#include <commctrl.h>

class CFolder;
class CItem;
class COrbKeysDoc;

class COrbKeysView : public CView {
    DECLARE_DYNCREATE(COrbKeysView)

public:
    COrbKeysDoc* GetOrbDocument() const;
    CFolder* GetShownFolder() const { return m_folder; }
    // Forgets the shown folder and empties the rows.
    void ClearList();
    // The rows anew from the shown folder.
    void RefreshList();
    int GetItemCount() const;
    CItem* GetSelectedItem() const;
    HWND GetListCtrl() const { return m_hWnd; }
    // Pastes the clipboard's "ORB_CItem" block into the shown folder; FALSE when nothing came.
    BOOL OnPaste();

    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    int OnCreate(LPCREATESTRUCTA cs) override;

private:
    CFolder* m_folder = nullptr;
};
