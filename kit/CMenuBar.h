#pragma once
// CMenuBar: the frame's menu bar. It is the frame's real menu, so it takes no room among the
// bars; the object keeps which menu is up, so the lock layout and the document switch go
// through one place.

#include <windows.h>

class CFrameWnd;

class CMenuBar {
public:
    BOOL Create(CFrameWnd* frame, UINT id);
    UINT GetID() const { return m_id; }
    HMENU GetMenu() const;
    // Shows `menu` as the frame's menu (through the MDI client when the frame has one).
    void SetMenu(HMENU menu);

private:
    CFrameWnd* m_frame = nullptr;
    UINT m_id = 0;
};
