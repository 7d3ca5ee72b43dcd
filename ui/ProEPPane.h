#pragma once
// CProEPPane: the preview/edit pane below the item list, a tab view with the tabs "Editor" and
// "Properties" (added by the child frame), showing the item selected in the list.
//
// This is the pane as the document window needs it now: each tab a plain multi-line edit, the
// editor showing the item's macro text. The macro editor and the property grid come with their
// own work.

#include "kit/CTabView.h"
#include "ui/ProEPPaneEditor.h"

class CItem;

class CProEPPane : public CTabView {
    DECLARE_DYNCREATE(CProEPPane)

public:
    // The item the pane shows, or none.
    void SetItem(CItem* item);
    CItem* GetItem() const { return m_item; }

private:
    CItem* m_item = nullptr;
};

// The "Properties" tab.
class CProEPPPaneProperties : public CView {
    DECLARE_DYNCREATE(CProEPPPaneProperties)

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
};
