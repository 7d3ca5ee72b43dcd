#pragma once
// COrbKeysView: the item list of a document window, above the preview/edit pane. It lists the
// items of the folder the folder tree shows (OnUpdate with the folder as hint object).
//
// This is the list as the document window needs it now: one row per item (its name), the shown
// folder and the selected item. The columns, sorting, commands and menus of the full list come
// with its own work.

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
    // Forgets the shown folder and empties the rows.
    void ClearList();
    // The rows anew from the shown folder.
    void RefreshList();
    int GetItemCount() const;
    CItem* GetSelectedItem() const;

    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;

    CFolder* m_shownFolder = nullptr;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    int OnCreate(LPCREATESTRUCTA cs) override;
};
