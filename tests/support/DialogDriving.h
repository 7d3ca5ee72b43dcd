#pragma once
// Driving real dialogs from the dialog test hook (fw/DialogTestHook.h): keys sent as a person
// presses them (SendInput, to the focused control), the dialog's own key handling run while the
// test waits inside the hook, and small in-memory dialog templates for controls that no resource
// dialog holds together.
#include "fw/CDialog.h"
#include "fw/CWnd.h"
#include "fw/DialogTestHook.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Dispatches this thread's messages as the dialog box's own loop does (Tab, Esc and the default
// button work), until the condition holds or the time runs out.
template <typename Predicate>
bool PumpDialogUntil(HWND dialog, Predicate done, DWORD timeoutMs = 3000)
{
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (IsWindow(dialog) && IsDialogMessageA(dialog, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// Dispatches this thread's messages through the windows' pre-translation, as a property sheet's
// loop does, until `done` holds; false after 5 seconds.
template <typename Predicate>
bool PumpPreTranslatedUntil(Predicate done)
{
    DWORD start = GetTickCount();
    while (!done()) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!CWnd::WalkPreTranslateTree(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (GetTickCount() - start > 5000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// Runs the modal `dialog`; `scenario` runs once it is up (it ends the dialog, or the test does).
template <typename Dialog>
INT_PTR RunDialog(Dialog& dialog, const std::function<void(Dialog&)>& scenario)
{
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (&window == &dialog && event == DialogTestEvent::Initialised)
            scenario(dialog);
    });
    INT_PTR result = dialog.DoModal();
    SetDialogTestHook(nullptr);
    return result;
}

// Runs `open`, which brings up a modal dialog (its own DoModal, or a call of the program that
// shows one); `scenario` runs on the first dialog that comes up.
inline INT_PTR RunFirstDialog(const std::function<INT_PTR()>& open, const std::function<void(CDialog&)>& scenario)
{
    SetDialogTestHook([&](CWnd& window, DialogTestEvent event) {
        if (event == DialogTestEvent::Initialised)
            scenario(dynamic_cast<CDialog&>(window));
    });
    INT_PTR result = open();
    SetDialogTestHook(nullptr);
    return result;
}

// Until every key sent so far has been taken from the queue and handled.
inline void PumpDialogKeys(HWND dialog)
{
    PumpDialogUntil(dialog, [] { return (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) == 0; });
    PumpDialogUntil(dialog, [] { return false; }, 30);
}

// One key event; 'v' down, '^' up.
struct KeyStroke {
    char kind;
    WORD key;
    bool extended = false;
};

inline void SendKeys(std::initializer_list<KeyStroke> strokes)
{
    std::vector<INPUT> inputs;
    for (const KeyStroke& stroke : strokes) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = stroke.key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(stroke.key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = (stroke.kind == '^' ? KEYEVENTF_KEYUP : 0) | (stroke.extended ? KEYEVENTF_EXTENDEDKEY : 0);
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A press and release of each key in turn.
inline void TapKeys(std::initializer_list<WORD> keys)
{
    for (WORD key : keys)
        SendKeys({{'v', key}, {'^', key}});
}

// An in-memory dialog template (the layout DialogBoxIndirect reads): controls stacked downwards.
class DialogTemplate {
public:
    static constexpr WORD kButton = 0x0080, kEdit = 0x0081, kListBox = 0x0083, kComboBox = 0x0085;
    static constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
    // A property page's: its caption is the tab's text.
    static constexpr DWORD kPageStyle = WS_CHILD | WS_CAPTION | DS_SETFONT | DS_CONTROL;

    explicit DialogTemplate(const char* caption, DWORD style = kModalStyle, short width = 180, short height = 100)
    {
        DLGTEMPLATE head = {};
        head.style = style;
        head.cx = width;
        head.cy = height;
        Append(&head, sizeof(head));
        Word(0);   // no menu
        Word(0);   // the dialog class
        Text(caption);
        Word(8);
        Text("MS Shell Dlg");
    }

    // A control below the last one; `style` joins WS_CHILD | WS_VISIBLE (WS_TABSTOP is the caller's).
    DialogTemplate& Add(WORD classAtom, DWORD style, WORD id, const char* text, short height = 14)
    {
        Align(4);
        DLGITEMTEMPLATE item = {};
        item.style = WS_CHILD | WS_VISIBLE | style;
        item.x = 5;
        item.y = m_nextY;
        item.cx = 120;
        item.cy = height;
        item.id = id;
        Append(&item, sizeof(item));
        Word(0xFFFF);
        Word(classAtom);
        Text(text);
        Word(0);
        m_nextY = static_cast<short>(m_nextY + height + 4);
        ++m_items;
        reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit = static_cast<WORD>(m_items);
        return *this;
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data()); }

private:
    void Append(const void* data, size_t size)
    {
        auto p = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    void Word(WORD w) { Append(&w, sizeof(w)); }
    void Text(const char* text)
    {
        for (; *text; ++text)
            Word(static_cast<WORD>(static_cast<unsigned char>(*text)));
        Word(0);
    }
    void Align(size_t n)
    {
        while (m_bytes.size() % n)
            m_bytes.push_back(0);
    }

    std::vector<BYTE> m_bytes;
    int m_items = 0;
    short m_nextY = 5;
};

// The controls of a sheet's page, driven by a script as the user's input would: `Script::Page()`
// names the page, `sheet` is the sheet around it.
template <class Script>
struct SheetPageScript {
    HWND sheet;

    HWND Control(int id) const { return GetDlgItem(static_cast<const Script&>(*this).PageWindow(), id); }
    std::string Text(int id) const
    {
        char buffer[4096] = {};
        SendMessageA(Control(id), WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    // As typed: the edit's whole text replaced through its selection, so it tells its page.
    void Type(int id, const char* text) const
    {
        SendMessageA(Control(id), EM_SETSEL, 0, -1);
        SendMessageA(Control(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    }
    bool Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    void Click(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }
    void ClickSheet(int id) const { SendMessageA(GetDlgItem(sheet, id), BM_CLICK, 0, 0); }
    int Selection(int id) const { return static_cast<int>(SendMessageA(Control(id), CB_GETCURSEL, 0, 0)); }
    // A combo box entry chosen; the page hears of it as `notification` (CBN_SELCHANGE, CBN_SELENDOK).
    void ChooseWith(WORD notification, int id, int index) const
    {
        SendMessageA(Control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(static_cast<const Script&>(*this).PageWindow(), WM_COMMAND, MAKEWPARAM(id, notification),
                     reinterpret_cast<LPARAM>(Control(id)));
    }
};
