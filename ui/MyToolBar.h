#pragma once
// CMyToolBar: the main toolbar. Save is enabled while the active document window needs saving;
// the Save command also keeps the item list's column layout.

#include "kit/CToolBar.h"

class CMyToolBar : public CToolBar {
    DECLARE_DYNAMIC(CMyToolBar)

public:
    void OnUpdateFileSave(CCmdUI* ui);
    void OnFileSave();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
};
