#pragma once
// CWnd: a C++ object bound to a window handle.
//
// Every window the program creates through CreateEx (frames, views, bars, dialogs, and standard
// controls alike) has its window procedure replaced by ours from the very first message
// (WM_NCCREATE), so the object's virtual WindowProc sees everything; DefWindowProc hands a
// message on to the procedure the window had before. An existing window (a dialog's control)
// joins with SubclassWindow.
//
// WindowProc decodes the messages the program handles into the virtual On... handlers below;
// a handler that wants the system's behaviour as well calls Default(). Other messages reach a
// derived class by overriding WindowProc itself.
//
// Reflection: a control's notifications to its parent (WM_NOTIFY, WM_COMMAND from a control, the
// WM_CTLCOLOR... messages) are offered first to the control's own object, when it has one, so a
// control class handles its own clicks and colours wherever it is placed.
//
// The object does not own its memory unless a derived class says so in PostNcDestroy (frames and
// views delete themselves there). Destroying the object destroys a window still bound to it.

#include "fw/CCmdTarget.h"
#include "fw/CRect.h"
#include "fw/CString.h"

#include <windows.h>

#include <shellapi.h>

class CFrameWnd;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to a window, or null when the window is not one of ours.
    static CWnd* FromHandlePermanent(HWND hwnd);
    // The object bound to a window; for a foreign window a shared stand-in object that carries
    // only the handle (valid until the next call for another foreign window).
    static CWnd* FromHandle(HWND hwnd);

    BOOL Attach(HWND hwnd);   // binds without subclassing (messages do not reach the object)
    HWND Detach();
    // Binds an existing window (a dialog's control) and subclasses it; PreSubclassWindow runs
    // in between. Windows created through CreateEx are bound from their first message instead,
    // and see WM_CREATE rather than PreSubclassWindow.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // Creation. The window class may be any registered class: ours or a system control.
    virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    // After a failed creation: TRUE when the window did exist (its WM_CREATE refused), so the
    // object went through PostNcDestroy already (and a self-deleting object is gone).
    static bool LastCreationWasBound();

    // The message loop offers every message to the windows from its target up to the top-level
    // window; TRUE means the message was consumed (an accelerator, a dialog key).
    virtual BOOL PreTranslateMessage(MSG* msg);
    static BOOL WalkPreTranslateTree(MSG* msg);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A class's own table of messages, asked before the decoded handlers below: TRUE with
    // *result set when the message was handled. (Private and registered messages go here.)
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();   // the system's handling of the message being handled

    // WM_COMMAND: a menu, accelerator or button-click id goes to OnCmdMsg. Other control
    // notifications are left to derived classes.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: offered first to the sending control's own object (OnNotifyReflect).
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnNotifyReflect(NMHDR* header, LRESULT* result);
    // WM_COMMAND sent by this control to its parent: TRUE when the control handled it.
    virtual BOOL OnCommandReflect(UINT notifyCode);
    // WM_CTLCOLOR... sent by this control (ctlType CTLCOLOR_STATIC and kin): a brush answers the
    // parent's message, null leaves it to the parent.
    virtual HBRUSH OnCtlColorReflect(HDC dc, UINT ctlType);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    // Wrappers that keep call sites short.
    BOOL ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    // The window's own visible flag, whatever its parents show (a bar of a hidden frame is shown).
    bool HasVisibleStyle() const { return (GetStyle() & WS_VISIBLE) != 0; }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    void MoveWindow(const RECT& r, BOOL repaint = TRUE);
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
    void GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }
    void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;   // the nearest frame above this window
    CWnd* GetDlgItem(int id) const;
    HWND GetDlgItemHandle(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
    CString GetDlgItemText(int id) const;
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr)
    {
        return ::SetTimer(m_hWnd, id, elapse, proc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    HMENU GetMenu() const { return ::GetMenu(m_hWnd); }
    BOOL SetMenu(HMENU menu) { return ::SetMenu(m_hWnd, menu); }
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    BOOL BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* wp) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* wp) { return ::SetWindowPlacement(m_hWnd, wp); }
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    void DragAcceptFiles(BOOL accept = TRUE) { ::DragAcceptFiles(m_hWnd, accept); }
    void SetFont(HFONT font, BOOL redraw = TRUE)
    {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }

protected:
    // Decoded messages. The defaults give the system's handling.
    virtual int OnCreate(LPCREATESTRUCTA cs);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnPaint();
    virtual void OnSetFocus(HWND oldFocus);
    virtual void OnActivate(UINT state, HWND other, BOOL minimized);
    virtual BOOL OnQueryEndSession();
    virtual void OnEndSession(BOOL ending);
    virtual void OnContextMenu(HWND wnd, CPoint point);
    virtual void OnInitMenuPopup(HMENU popup, UINT index, BOOL sysMenu);

    // Asks the command targets about every entry of a popup menu that is about to open.
    void UpdateMenuCommands(HMENU popup, CCmdTarget* target);

    WNDPROC m_superProc = nullptr;   // the procedure the window had before ours

private:
    friend LRESULT CALLBACK StdWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK CreationHookProc(int, WPARAM, LPARAM);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void ReplaceWindowProc();
    HBRUSH ReflectCtlColor(UINT message, WPARAM wParam, LPARAM lParam);

    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    CurrentMessage m_current = {};
};

// The window procedure that carries messages to the bound object.
LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam);

// Makes the next window created on this thread (by any call: CreateWindowEx, a dialog box,
// WM_MDICREATE) bound and subclassed to `wnd` from its first message. Ends with the creation.
class CreationBinding {
public:
    explicit CreationBinding(CWnd* wnd);
    ~CreationBinding();
    bool Bound() const;   // the window was created and bound to the object
    CreationBinding(const CreationBinding&) = delete;
    CreationBinding& operator=(const CreationBinding&) = delete;

private:
    HHOOK m_hook;
    CWnd* m_wnd;
    CWnd* m_previous;
};

// The instance handle of the module that holds the resources (the program's own).
HINSTANCE ResourceInstance();
// A text of the string table, empty when missing.
CString LoadResourceString(UINT id);
