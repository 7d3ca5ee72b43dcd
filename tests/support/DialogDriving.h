#pragma once
// Driving real dialogs from the dialog test hook (fw/DialogTestHook.h): keys sent as a person
// presses them (SendInput, to the focused control), the dialog's own key handling run while the
// test waits inside the hook, and small in-memory dialog templates for controls that no resource
// dialog holds together.
#include <windows.h>

#include <initializer_list>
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
