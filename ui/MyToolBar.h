#pragma once
// CMyToolBar: the main toolbar. Save is enabled while the active document window has something
// to save; with no document window the button is left as it is.

#include "kit/CToolBar.h"

class CMyToolBar : public CToolBar {
    DECLARE_DYNAMIC(CMyToolBar)

public:
    void OnUpdateFileSave(CCmdUI* ui);

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
};
