#pragma once
// Keys typed while a window of the program that picks an item by key comes up: the "Duplicate
// Items" chooser and the QuickList popup. The window takes the foreground only once it is built,
// and under load that takes a while: a key typed meanwhile would reach the window still in front
// (for the chooser its disabled owner, where it is lost; for a QuickList the target, where it is
// typed), the popup would wait on, and the program would stay busy. So from before the window
// exists until it has been in front, the hook library keeps the typing keys for the program
// (KeyWaitKeepTypeAhead), and the program hands every key it is asked about to the window's list,
// as if typed there. The chooser also takes its keys while in front: under Wine a key may still go
// to the disabled owner then.

#include <windows.h>

#include <vector>

// A typed key: its virtual key and the character the keyboard layout made of it (0 for none).
struct TypeAheadKey {
    UINT vk;
    char ch;
};

class ChooserTypeAhead {
public:
    // How the window's list takes a key: as a key press (the chooser picks rows by virtual key) or
    // as a character (the QuickList picks them by the character typed).
    using PostKey = void (*)(HWND list, const TypeAheadKey& key);

    // The window's lifetime: from before it exists to after it closed.
    void Open(PostKey post);
    void Close();
    bool IsOpen() const { return m_open; }
    // The window has not been in front yet: the hook keeps the typing keys for it.
    bool Holding() const { return m_open && !m_wasInFront; }

    // The window and its list are ready (the window in front is `foreground`): the keys kept so
    // far go to the list in order.
    void Attach(HWND dialog, HWND list, HWND foreground);

    // A key press the hook delivered, with the modifier bits held (1 Shift, 2 Ctrl, 4 Alt) and the
    // window in front. TRUE when the window takes it (the caller swallows the key). A key the hook
    // kept for the program always goes to the window: no application got it. Once the window has
    // been in front, other keys typed while another window is in front are left alone: the user
    // went there on purpose.
    bool Take(const TypeAheadKey& key, int modifiers, HWND foreground, bool kept);

private:
    PostKey m_post = nullptr;
    bool m_open = false;
    bool m_wasInFront = false;
    HWND m_dialog = nullptr;
    HWND m_list = nullptr;
    std::vector<TypeAheadKey> m_pending;
};

// The program's one type-ahead. A chooser or QuickList opened from an entry of another QuickList
// has its own while it is open, and the outer one is put back after (TypeAheadScope).
ChooserTypeAhead& TheChooserTypeAhead();

// The list takes the key as a key press, or as the character it makes (when it makes a visible one).
void PostTypeAheadKeyDown(HWND list, const TypeAheadKey& key);
void PostTypeAheadCharacter(HWND list, const TypeAheadKey& key);

// Opens the program's type-ahead for a window for the scope's lifetime and tells the hook library.
class TypeAheadScope {
public:
    explicit TypeAheadScope(ChooserTypeAhead::PostKey post);
    ~TypeAheadScope();
    TypeAheadScope(const TypeAheadScope&) = delete;
    TypeAheadScope& operator=(const TypeAheadScope&) = delete;

private:
    ChooserTypeAhead m_outer;
};

// The window of the open type-ahead is built and has taken the foreground (or tried to).
void AttachTypeAhead(HWND dialog, HWND list);

// The hook routing's question for a key press: TRUE when an opening window took it. A key the
// hook kept that no window takes any more is typed into the window in front after all.
bool TakeChooserTypeAhead(const TypeAheadKey& key, int modifiers, bool kept);
