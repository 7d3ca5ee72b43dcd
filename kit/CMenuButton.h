#pragma once
// CMenuButton: a push button of a dialog that opens the kit's popup menu (kit/CPopupMenu.h)
// under itself; the chosen entry's command is kept in m_nMenuResult and the button then tells its
// parent BN_CLICKED, as an ordinary click would. Pressing the button without choosing tells
// nothing. Space, Enter and Down open the menu from the keyboard.

#include "fw/CWnd.h"

class CMenuButton : public CWnd {
    DECLARE_DYNAMIC(CMenuButton)

public:
    HMENU m_hMenu = nullptr;    // the popup shown; not owned
    UINT m_nMenuResult = 0;     // the command chosen last, 0 for none

    void OpenMenu();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnChosen(UINT command);
};
