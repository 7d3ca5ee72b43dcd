#pragma once
// Keys typed while the "Duplicate Items" chooser comes up. The chooser disables its owner (the
// window the shortcut was typed into) before it takes the foreground, and under Wine a key keeps
// going to the window that had the keyboard for a moment after the foreground changed. A choice
// typed right after the shortcut would reach the disabled window and be lost, the chooser would
// wait on and the program would stay busy. So while the chooser is open, the hook hands its keys
// (letters, Enter, Escape) to the chooser's list directly, as if typed there.

#include <windows.h>

#include <vector>

class ChooserTypeAhead {
public:
    using PostKey = void (*)(HWND list, UINT vk);

    explicit ChooserTypeAhead(PostKey post) : m_post(post) {}

    // The chooser's lifetime: from before its window exists to after it closed.
    void Open();
    void Close();
    bool IsOpen() const { return m_open; }

    // The chooser's window and its list are ready: the keys kept so far go to the list in order.
    void Attach(HWND dialog, HWND list);

    // A key press the hook delivered, with the modifier bits held (1 Shift, 2 Ctrl, 4 Alt) and the
    // window in front. TRUE when the chooser takes it (the caller swallows the key). Once the
    // chooser has been in front, keys typed while another window is in front are left alone: the
    // user went there on purpose.
    bool Take(UINT vk, int modifiers, HWND foreground);

private:
    static bool IsChoiceKey(UINT vk, int modifiers);

    PostKey m_post;
    bool m_open = false;
    bool m_wasInFront = false;
    HWND m_dialog = nullptr;
    HWND m_list = nullptr;
    std::vector<UINT> m_pending;
};

// The program's one chooser type-ahead; keys go to the list as key presses of its own.
ChooserTypeAhead& TheChooserTypeAhead();

// The hook routing's question for a key press while playing: TRUE when an opening chooser took it.
bool TakeChooserTypeAhead(UINT vk, int modifiers);
