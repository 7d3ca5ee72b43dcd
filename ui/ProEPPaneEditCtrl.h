#pragma once
// CProEPPaneEditCtrl: the macro editor's control. It keeps the real macro text (editor form: LF
// line ends, no CR) apart from the text it shows, which is the real text with soft line breaks
// so that no line is wider than the control (ui/ProEPPaneEditRules.h). Every edit is made on
// the real text at mapped positions; the shown text is then rebuilt from it and the caret put
// where the edit ended. Rebuilding empties the undo history, so Undo never becomes available.
//
// Only the user's edits (typing, Enter, Backspace, Delete, cut, paste, an inserted command text)
// tell the view that the text changed; showing a text (SetText, WM_SETTEXT) and re-wrapping on
// a resize do not.
//
// Keys (WM_KEYDOWN, Shift and Ctrl read through the keyboard seam): Backspace, Enter, Esc,
// Page Up/Down, Home, End, the arrows, Insert and Delete, each as the editor's key table says;
// Tab is left to the pane. When the focus moves to an item list or a folder tree, the pane is
// sent WM_PROEP_CHECK_MODIFIED so it can ask about an unsaved text.

#include "fw/CString.h"
#include "kit/CEditCtrl.h"

#include <string>

class CProEPPaneEditCtrl : public CEditCtrl {
    DECLARE_DYNAMIC(CProEPPaneEditCtrl)

public:
    CProEPPaneEditCtrl();

    CString m_realText;
    // The real text differs from the item's macro, as the save button's update last found.
    BOOL m_textChanged = FALSE;

    CString GetText() const override;
    // Shows a text (an item's macro): caret at the start, nothing marked changed.
    virtual void SetText(const CString& text);
    // Inserts at a display position (-1: the caret); the caret follows the text with `setCaret`.
    virtual void InsertText(LPCSTR text, int displayPos = -1, BOOL redraw = TRUE, BOOL setCaret = TRUE);
    virtual CString ExpandTabs(const CString& text);
    // Rebuilds the shown text from the real text at the current wrap column.
    virtual void WrapText();
    // While read-only (no item or a protected one shown) no key or command changes the text.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    int GetWrapColumn() const { return m_wrapColumn; }

    // Position mapping; a display position past the real text's step shows the parse error.
    int RealPos(int displayPos) const;
    int DisplayPos(int realPos, bool afterBreak = true) const;

    BOOL DeleteSelection(BOOL redraw, BOOL copyFirst) override;
    CString GetSelectedText() override;
    void PasteText() override;
    void InsertChar(char c) override;
    void DeleteChar() override;
    BOOL CopySelection() override;
    BOOL DeleteText(int start, int end) override;
    BOOL FindText(LPCSTR text, BOOL forward, BOOL matchCase, BOOL wholeWord) override;
    void UpdateScrollBars() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string Real() const { return std::string(m_realText.GetString(), static_cast<size_t>(m_realText.GetLength())); }
    int ComputeWrapColumn() const;
    // Replaces the real range [start, end) with `text`, rebuilds, and puts the caret at `caret`
    // (a real position; -1 leaves it at its real position). A user edit notifies the view.
    void ReplaceReal(int start, int end, const std::string& text, int caret, bool userEdit);
    void Rebuild(int caretReal);
    void OnKeyDown(UINT key);
    void OnChar(UINT ch);
    void OnResized();
    void OnKillFocus(HWND newFocus);
    void OnSetText(LPCSTR text);
    void Backspace();
    void ScrollKeepingCaret(int lines);

    int m_wrapColumn = 2048;
    bool m_readOnly = false;
    bool m_showingText = false;   // inside WM_SETTEXT: not a user edit
};
