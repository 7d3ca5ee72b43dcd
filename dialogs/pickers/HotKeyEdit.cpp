#include "dialogs/pickers/HotKeyEdit.h"

#include "model/HotkeyText.h"

namespace {

HHOOK g_hotKeyHook = nullptr;
int g_hotKeyEditCount = 0;
CHotKeyEdit* g_hotKeyTarget = nullptr;

// The modifiers held as of the key being handled. The thread's key state cannot say it under Wine:
// there it lags one key behind inside the hook, and loses a modifier pressed in an earlier burst of
// input. So, as the hook library does, the hook keeps its own: taken from the keyboard when an edit
// gets the focus, then following every key the hook sees.
WORD g_heldModifiers = 0;

WORD AsyncModifiers()
{
    WORD modifiers = 0;
    if (GetAsyncKeyState(VK_MENU) < 0)
        modifiers |= HotkeyAlt;
    if (GetAsyncKeyState(VK_CONTROL) < 0)
        modifiers |= HotkeyCtrl;
    if (GetAsyncKeyState(VK_SHIFT) < 0)
        modifiers |= HotkeyShift;
    return modifiers;
}

// The character is looked up as the shortcut will be matched: in the layout of the window in front.
bool TypesCharacter(WORD virtualKey)
{
    HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(GetForegroundWindow(), nullptr));
    return (MapVirtualKeyExA(virtualKey, MAPVK_VK_TO_CHAR, layout) & 0xFF) != 0;
}

} // namespace

LRESULT CALLBACK HotKeyEditHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // HC_NOREMOVE: a look at the queue, not the key being taken; it comes again when it is.
    if (code < 0 || code == HC_NOREMOVE)
        return CallNextHookEx(g_hotKeyHook, code, wParam, lParam);
    g_heldModifiers = ModifiersAfterKey(g_heldModifiers, static_cast<WORD>(wParam), (lParam & (1u << 31)) != 0);
    if (g_hotKeyTarget && IsWindow(g_hotKeyTarget->m_hWnd) && g_hotKeyTarget->OnHookKey(wParam, lParam))
        return 1;
    return CallNextHookEx(g_hotKeyHook, code, wParam, lParam);
}

CHotKeyEdit::CHotKeyEdit()
{
    if (g_hotKeyEditCount == 0) {
        if (HotkeyNameMap.empty())
            BuildKeyNameMaps();
        g_hotKeyHook = SetWindowsHookExA(WH_KEYBOARD, &HotKeyEditHookProc, nullptr, GetCurrentThreadId());
    }
    ++g_hotKeyEditCount;
}

CHotKeyEdit::~CHotKeyEdit()
{
    if (g_hotKeyTarget == this)
        g_hotKeyTarget = nullptr;
    if (--g_hotKeyEditCount == 0 && g_hotKeyHook) {
        UnhookWindowsHookEx(g_hotKeyHook);
        g_hotKeyHook = nullptr;
    }
}

HHOOK CHotKeyEdit::SharedHook()
{
    return g_hotKeyHook;
}

int CHotKeyEdit::InstanceCount()
{
    return g_hotKeyEditCount;
}

DWORD CHotKeyEdit::GetHotKey() const
{
    return CapturedHotKey(m_capture);
}

void CHotKeyEdit::GetHotKeyParts(WORD& key, WORD& modifiers) const
{
    key = m_capture.complete ? m_capture.key : 0;
    modifiers = m_capture.complete ? m_capture.modifiers : 0;
}

void CHotKeyEdit::SetHotKey(WORD key, WORD modifiers)
{
    m_capture = {key, modifiers, true};
    UpdateText();
}

void CHotKeyEdit::SetHotKey(DWORD code)
{
    SetHotKey(HotkeyKey(code), static_cast<WORD>(HotkeyFlags(code)));
}

void CHotKeyEdit::ShowNoneIfEmpty()
{
    if (m_hWnd && m_capture.key == 0 && m_capture.modifiers == 0)
        SetWindowText("None");
}

void CHotKeyEdit::UpdateText()
{
    if (!m_hWnd)
        return;
    // A lone modifier held back while it was down is shown once the press completes it.
    const bool sameValue = m_capture.key == m_shownKey && m_capture.modifiers == m_shownModifiers;
    if (sameValue && !(m_textHeldBack && m_capture.complete))
        return;
    CString text = HotkeyToText(MakeHotkey(m_capture.modifiers, m_capture.key));
    m_textHeldBack = !ShowsCaptureText(text, m_capture.complete);
    if (!m_textHeldBack)
        SetWindowText(text);
    m_shownKey = m_capture.key;
    m_shownModifiers = m_capture.modifiers;
}

BOOL CHotKeyEdit::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    if (GetFocus() != m_hWnd)
        return FALSE;
    HotKeyEvent event;
    event.virtualKey = static_cast<WORD>(wParam);
    event.extended = (lParam & (1 << 24)) != 0;
    event.keyUp = (lParam & (1u << 31)) != 0;
    event.modifiers = g_heldModifiers;
    event.hasCharacter = TypesCharacter(event.virtualKey);
    if (CaptureHotKey(m_capture, event, m_modifierKeysMode != 0) == HotKeyVerdict::Pass)
        return FALSE;
    UpdateText();
    return TRUE;
}

void CHotKeyEdit::OnSetFocus(HWND oldFocus)
{
    g_hotKeyTarget = this;
    g_heldModifiers = AsyncModifiers();
    CWnd::OnSetFocus(oldFocus);
}

LRESULT CHotKeyEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_KILLFOCUS)
        return CWnd::WindowProc(message, wParam, lParam);
    LRESULT result = Default();
    OnKillFocus();
    return result;
}

void CHotKeyEdit::OnKillFocus()
{
    m_capture = CaptureAfterFocusLoss(m_capture);
    if (m_inPlace)
        WriteBackInPlace();
}

// The grid goes on with its own work whatever happens here: a failure leaves the row as it was.
void CHotKeyEdit::WriteBackInPlace()
{
    try {
        DWORD code = GetHotKey();
        if (m_gridProperty)
            m_gridProperty->SetValueText(HotkeyToText(code));
        if (m_result)
            *m_result = code;
        DestroyWindow();
    } catch (...) {
    }
}
