/*
 * Ties system windows to C++ objects through a per-thread map from handle to object. CreateEx sets
 * up a CreationBinding, whose hook subclasses the new window before its first message; from then
 * on StdWndProc finds the object and passes messages through Dispatch and WindowProc to the
 * handlers. A handler that leaves a message to the system calls Default, which forwards the
 * current one to the former window procedure. WM_NCDESTROY ends the tie: the window is detached
 * and PostNcDestroy runs last, where a derived class may delete its object.
 */
#include "fw/CWnd.h"

#include "fw/CFrameWnd.h"
#include "fw/DialogTestHook.h"
#include "fw/FwPrompt.h"

#include <map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Windows belong to the thread that created them, and so do their objects.
thread_local std::map<HWND, CWnd*> t_handleMap;
// The object waiting for its window during CreateEx; null once the hook has bound it or when no
// creation is under way.
thread_local CWnd* t_pendingCreation = nullptr;
thread_local bool t_lastCreationBound = false;

// Lends a CWnd to a window that has no object of its own. There is one per thread, so the next
// such lookup changes its handle: use the result at once and never store it. It is not in the map,
// so its destructor leaves the window alone.
CWnd& ForeignStandIn(HWND hwnd)
{
    thread_local CWnd standIn;
    standIn.m_hWnd = hwnd;
    return standIn;
}

} // namespace

HINSTANCE ResourceInstance()
{
    return GetModuleHandleA(nullptr);
}

CString LoadResourceString(UINT id)
{
    char buffer[2048];
    int n = LoadStringA(ResourceInstance(), id, buffer, sizeof(buffer));
    // A missing string gives an empty text, and one longer than the buffer is cut to 2047
    // characters.
    return CString(buffer, n > 0 ? n : 0);
}

CWnd::~CWnd()
{
    if (!m_hWnd)
        return;
    HWND hwnd = m_hWnd;
    if (FromHandlePermanent(hwnd) == this) {
        // The window outlives nothing of ours: take it down without calling back into this
        // half-destroyed object.
        UnsubclassWindow();
        ::DestroyWindow(hwnd);
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    auto it = t_handleMap.find(hwnd);
    return it == t_handleMap.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    CWnd* wnd = FromHandlePermanent(hwnd);
    return wnd ? wnd : &ForeignStandIn(hwnd);
}

BOOL CWnd::Attach(HWND hwnd)
{
    // An object holds one window at a time, so Detach must come before a second Attach.
    if (!hwnd || m_hWnd)
        return FALSE;
    m_hWnd = hwnd;
    t_handleMap[hwnd] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    if (hwnd && FromHandlePermanent(hwnd) == this)
        t_handleMap.erase(hwnd);
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    // The map entry must exist before the procedure is swapped, or StdWndProc would not find the
    // object for the first messages.
    if (!Attach(hwnd))
        return FALSE;
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StdWndProc)));
    // If StdWndProc was already installed, keeping it as the former procedure would make
    // DefWindowProc call back into itself without end.
    m_superProc = previous == &StdWndProc ? nullptr : previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return parent && SubclassWindow(::GetDlgItem(parent->m_hWnd, id));
}

HWND CWnd::UnsubclassWindow()
{
    // The former procedure is put back while the handle is still known; Detach clears it.
    if (m_hWnd && m_superProc)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    m_superProc = nullptr;
    return Detach();
}

// Lives for the length of one CreateWindowExA call and hooks only the current thread. The previous
// pending object is kept so that nested creations can restore it.
CreationBinding::CreationBinding(CWnd* wnd)
    : m_hook(SetWindowsHookExA(WH_CBT, &CreationHookProc, nullptr, GetCurrentThreadId())),
      m_wnd(wnd), m_previous(t_pendingCreation)
{
    t_pendingCreation = wnd;
    t_lastCreationBound = false;
}

bool CreationBinding::Bound() const
{
    // The hook clears the pending pointer when it takes the object, so a difference means that a
    // window was tied to it.
    return t_pendingCreation != m_wnd;
}

CreationBinding::~CreationBinding()
{
    // Must be read before the pending pointer is restored, because Bound compares against it. Only
    // the address is compared, so this works even when the object has already deleted itself.
    t_lastCreationBound = Bound();
    t_pendingCreation = m_previous;
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // This hook code comes before the window's first message, so the object also receives
    // WM_NCCREATE and WM_CREATE.
    if (code == HCBT_CREATEWND && t_pendingCreation) {
        CWnd* wnd = t_pendingCreation;
        t_pendingCreation = nullptr;   // windows created inside this one's WM_CREATE are not it
        wnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA&)
{
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param)
{
    CREATESTRUCTA cs = {};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.x = rect.left;
    cs.y = rect.top;
    // The rectangle's edges become a size: left 10 and right 110 give a width of 100.
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    // For a child window the system reads the menu field as the child's id.
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
    cs.hInstance = ResourceInstance();
    cs.lpCreateParams = param;
    // The override may change any field of cs, and the call below uses the changed values. FALSE
    // cancels before anything is created.
    if (!PreCreateWindow(cs))
        return FALSE;
    CreationBinding binding(this);
    // A refused WM_CREATE destroys the window at once; PostNcDestroy has then run (see
    // LastCreationWasBound), so nothing of the object may be touched here after a failure.
    return CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                           cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams) != nullptr;
}

bool CWnd::LastCreationWasBound()
{
    // Describes this thread's latest creation attempt, so read it straight after the failure,
    // before another window is created.
    return t_lastCreationBound;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(MSG* msg)
{
    // Starts at the message's window and climbs through its parents; a message without a window is
    // left untouched.
    for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(msg))
            return TRUE;
        // Stops after the first window that is not a child, because GetParent would go on to a
        // popup's owner and a dialog's keys would reach the window behind it.
        if (!(GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (!wnd)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    // A handler may cause further messages to the same window before it returns. Restoring the
    // outer one lets a later Default still forward the right message, such as WM_SIZE after a
    // nested WM_SETTEXT.
    CWnd::CurrentMessage saved = wnd->m_current;
    wnd->m_current = {message, wParam, lParam};
    LRESULT result = wnd->Dispatch(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        return result;   // the object may be gone
    wnd->m_current = saved;
    return result;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCDESTROY)
        return WindowProc(message, wParam, lParam);
    // The handlers still need the handle and the former procedure, so the window is detached only
    // afterwards. PostNcDestroy may delete the object; after it only the local result is used.
    LRESULT result = WindowProc(message, wParam, lParam);
    UnsubclassWindow();
    PostNcDestroy();
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_superProc)
        return CallWindowProcA(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Forwards the message as it arrived, not values a handler has changed, and makes sense only
    // while a message is being handled.
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

BOOL CWnd::OnWndMsg(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT handled = 0;
    // The order matters: the dialog test hook comes first, then a derived class's OnWndMsg, and
    // only then the switch. Either of the first two can keep a message from the handlers below.
    if (HandleDialogTestHookMessage(*this, message, wParam))
        return 0;
    if (OnWndMsg(message, wParam, lParam, &handled))
        return handled;
    switch (message) {
    case WM_CREATE:
        // A result of -1 makes the system destroy the window and the creation fail.
        return OnCreate(reinterpret_cast<LPCREATESTRUCTA>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
               static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_QUERYENDSESSION:
        return OnQueryEndSession();
    case WM_ENDSESSION:
        OnEndSession(static_cast<BOOL>(wParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(reinterpret_cast<HWND>(wParam), CPoint(lParam));
        return 0;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_COMMAND:
        // A command or notification nobody handled falls through to DefWindowProc.
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    }
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT code = HIWORD(wParam);
    // Menus (0), accelerators (1) and button clicks (BN_CLICKED, also 0) are commands; the other
    // notifications of controls are for the class that knows the control.
    if (lParam && code != BN_CLICKED)
        return FALSE;
    if (!lParam && code > 1)
        return FALSE;
    // The low word is the command id; the null ui means run it, not update it.
    return RouteCommand(LOWORD(wParam), nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CWnd* sender = header ? FromHandlePermanent(header->hwndFrom) : nullptr;
    // Hands the notification back to the control that sent it, if it has an object on this thread.
    // The test against this keeps a window from reflecting to itself.
    return sender && sender != this && sender->OnNotifyReflect(header, result);
}

BOOL CWnd::OnNotifyReflect(NMHDR*, LRESULT*)
{
    return FALSE;
}

void CWnd::PostNcDestroy()
{
}

int CWnd::OnCreate(LPCREATESTRUCTA)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnSetFocus(HWND)
{
    Default();
}

void CWnd::OnActivate(UINT, HWND, BOOL)
{
    Default();
}

BOOL CWnd::OnQueryEndSession()
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnEndSession(BOOL)
{
    Default();
}

void CWnd::OnContextMenu(HWND, CPoint)
{
    Default();
}

void CWnd::OnInitMenuPopup(HMENU popup, UINT, BOOL sysMenu)
{
    Default();
    // The system menu's entries are not program commands and are left alone.
    if (!sysMenu)
        UpdateMenuCommands(popup, this);
}

void CWnd::UpdateMenuCommands(HMENU popup, CCmdTarget* target)
{
    // Handlers may rebuild parts of the menu (the recent-file list), so the count is read anew.
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        UINT id = GetMenuItemID(popup, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;   // separators and submenus
        CCmdUI ui(id);
        ui.m_hMenu = popup;
        ui.m_nIndex = static_cast<UINT>(i);
        // The non-null ui tells handlers to set the entry's state instead of running the command.
        target->RouteCommand(id, &ui);
    }
}

void CWnd::MoveWindow(const RECT& r, BOOL repaint)
{
    ::MoveWindow(m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}

BOOL CWnd::SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

void CWnd::GetWindowText(CString& text) const
{
    int length = GetWindowTextLengthA(m_hWnd);
    char* buffer = text.GetBufferSetLength(length);
    // The extra place is for the terminating zero. The length asked for beforehand may be too
    // large, so the text is then trimmed to what was copied.
    int got = ::GetWindowTextA(m_hWnd, buffer, length + 1);
    text.ReleaseBuffer(got);
}

CString CWnd::GetWindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        // Only windows with their own object can be frames here. The search begins at the parent,
        // so a frame never finds itself.
        CWnd* wnd = FromHandlePermanent(h);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CString CWnd::GetDlgItemText(int id) const
{
    HWND item = ::GetDlgItem(m_hWnd, id);
    CString text;
    if (!item)
        return text;
    int length = GetWindowTextLengthA(item);
    char* buffer = text.GetBufferSetLength(length);
    int got = ::GetWindowTextA(item, buffer, length + 1);
    text.ReleaseBuffer(got);
    return text;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const
{
    // The system requires the structure's size to be set before the call.
    wp->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, wp);
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type)
{
    return g_fwMessageBox(m_hWnd, text, caption ? caption : kProgramCaption, type);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect outer;
    if (owner)
        ::GetWindowRect(owner, &outer);
    else
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &outer, 0);
    CRect own;
    GetWindowRect(&own);
    // An owner from 100 to 500 and a window 200 wide give 100 + (400 - 200) / 2 = 200. A window
    // larger than its owner sticks out equally on both sides; the position is not limited to the
    // screen.
    int x = outer.left + (outer.Width() - own.Width()) / 2;
    int y = outer.top + (outer.Height() - own.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
