#pragma once
// CMyToolBar: the main toolbar. Save is enabled while the active document window has something
// to save; with no document window the button is left as it is, and a Save that no document
// takes stores the item list's column layout.

#include "kit/CToolBar.h"

class CMyToolBar : public CToolBar {
    DECLARE_DYNAMIC(CMyToolBar)

public:
    void OnUpdateFileSave(CCmdUI* ui);
    void OnFileSave();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
};
