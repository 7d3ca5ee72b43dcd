#pragma once
// The "Editor" tab of the preview/edit pane: the item's macro text in editor form (LF line ends,
// no CR). The pane reaches the text only through CProEPPaneEditCtrl's GetText and SetText.
//
// For now the tab is a plain multi-line edit; the soft-wrapping editor replaces it behind the
// same calls.

#include "fw/CView.h"
#include "fw/CString.h"

class CProEPPaneEditCtrl {
public:
    // The text in editor form.
    CString GetText() const;
    // Replaces the text; showing an item is not an edit, so nothing is marked changed.
    void SetText(const CString& text);
    void SetReadOnly(bool readOnly);

    HWND m_hWnd = nullptr;
    BOOL m_textChanged = FALSE;
};

class CProEPPaneEditor : public CView {
    DECLARE_DYNCREATE(CProEPPaneEditor)

public:
    CProEPPaneEditCtrl* GetEditCtrl();

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

private:
    CProEPPaneEditCtrl m_edit;
};
