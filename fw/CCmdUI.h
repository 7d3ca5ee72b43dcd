#pragma once
// CCmdUI: the state of one command's user interface (a menu entry or a toolbar button) while
// command targets are asked about it. Handlers call Enable, SetCheck and SetText; the object
// applies each call to the menu entry or button it stands for and remembers it.

#include "fw/CString.h"

#include <windows.h>

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);   // 0 clear, 1 checked
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(LPCSTR text);

    UINT m_nID;
    HMENU m_hMenu = nullptr;     // set while a menu entry (by position m_nIndex) is updated
    UINT m_nIndex = 0;
    HWND m_hToolBar = nullptr;   // set while a toolbar button is updated
    // Set when the caller only asks whether some target has a handler for the command: a target
    // answers TRUE for a command it would carry out, and changes nothing.
    bool m_probeOnly = false;

    // What the handler asked for (-1: left alone).
    int m_enabled = -1;
    int m_checked = -1;
    bool m_textSet = false;
    CString m_text;
};
