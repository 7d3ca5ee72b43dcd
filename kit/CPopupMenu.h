#pragma once
// CPopupMenu: the kit's popup menu, a window of ours drawn in the current visual style rather
// than a system menu. It never takes the activation or the focus: the window that opened it keeps
// the keyboard, and the dialog under it forwards keys and clicks while it is open (see
// CMyBCGPropertyPage's pre-translation), as the kit's own pages do.
//
// A dialog box's own modal loop calls no PreTranslateMessage: while a popup is open, a
// message-filter hook of the thread does the same forwarding there (keys to the popup, Alt and a
// click outside close it), so a modal dialog's context menu works as a page's does.
//
// One popup is open at a time (GetActive). Choosing an entry (click, Enter, or its mnemonic)
// closes the popup and calls the chooser given to Open with the entry's command; Esc, Close and
// the destruction of the opener close it choosing nothing.

#include "fw/CWnd.h"

#include <functional>
#include <vector>

class CPopupMenu : public CWnd {
    DECLARE_DYNAMIC(CPopupMenu)

public:
    using Chooser = std::function<void(UINT command)>;

    // Opens the entries of the popup `menu` (not kept) with its top-left corner at `screenPoint`.
    static CPopupMenu* Open(HMENU menu, POINT screenPoint, HWND opener, Chooser chooser);
    // Opens the first popup of menu resource `menuId` at the cursor, owned by `dialog`; a chosen
    // entry arrives at the dialog as a posted WM_COMMAND with its command id (no control, code 0).
    static CPopupMenu* OpenCommandsAtCursor(UINT menuId, HWND dialog);
    static CPopupMenu* GetActive();

    void Close();
    HWND GetOpener() const { return m_opener; }

    // Where a screen point lies for the page's pre-translation.
    enum class Hit { Outside, Inside, Opener };
    Hit HitTest(POINT screenPoint) const;

    // A key press forwarded by the window that has the focus: arrows, Home, End, Enter, Esc, and
    // the mnemonic letters of the entries.
    void OnKeyDown(UINT vk);

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    int GetHighlight() const { return m_highlight; }
    CString GetEntryText(int index) const { return m_entries[static_cast<size_t>(index)].text; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    struct Entry {
        UINT command = 0;      // 0: a separator
        CString text;
        bool enabled = true;
    };

    CPopupMenu() = default;
    void ReadEntries(HMENU menu);
    SIZE Measure() const;
    RECT EntryRect(int index) const;
    int EntryAt(POINT clientPoint) const;
    void MoveHighlight(int step);
    void SetHighlight(int index);
    void Choose(int index);
    void Paint();
    static LRESULT CALLBACK ModalLoopFilter(int code, WPARAM wParam, LPARAM lParam);
    bool FilterModalLoopMessage(const MSG& msg);

    std::vector<Entry> m_entries;
    int m_highlight = -1;
    int m_lineHeight = 18;
    HWND m_opener = nullptr;
    Chooser m_chooser;
    HHOOK m_filter = nullptr;
};
