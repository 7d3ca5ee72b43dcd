#pragma once
// CEditCtrl: the kit's text editor control, on the system's multi-line edit control.
//
// The kit keeps the text it shows (the display text, LF line ends) and gives the system control
// the same text with CR LF; the system control supplies the caret, the mouse selection,
// scrolling and painting. Every change goes through ReplaceDisplayText, which hands the system
// control only the part that changed, so a long text is never sent again for one typed key.
// Positions in this interface are offsets into the display text.
//
// The system control never edits by itself: typed characters, its clipboard messages and its
// context menu come here, so a derived class decides what every key and command does. It keeps
// no undo history (the history is emptied after each change).
//
// The change notification is the registered message EditChangeMessage ("BCGM_ON_EDITCHANGE"),
// sent to the parent (wParam: control id, lParam: control window). The kit's own clipboard format
// "BCGP_TEXT" carries the text as it is, beside CF_TEXT with CR LF line ends.

#include "fw/CString.h"
#include "fw/CWnd.h"
#include "kit/EditText.h"

#include <string>
#include <vector>

class CEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CEditCtrl)

public:
    static UINT EditChangeMessage();
    static UINT TextClipboardFormat();

    // The average character width of the control's font in pixels; tests replace it (the
    // system may substitute the font that was asked for).
    using CharWidthFunction = int (*)(HWND window);
    static CharWidthFunction s_charWidth;
    static int FontCharWidth(HWND window);

    // The insert/overwrite mode: one flag for all edit controls of the run, insert at start.
    static BOOL IsOverwriteMode() { return s_overwrite; }
    static void ToggleInsertMode() { s_overwrite = !s_overwrite; }
    static void SetOverwriteMode(BOOL overwrite) { s_overwrite = overwrite; }

    // A child control (vertical scroll bar, no horizontal one: lines never grow wider than
    // the control unless a derived class lets them).
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    const std::string& GetDisplayText() const { return m_display; }

    // Selection and caret. The anchor is the end that stays when the selection grows.
    int GetCaret() const;
    void GetSel(int& start, int& end) const;   // ordered
    void GetSelEnds(int& anchor, int& caret) const;
    BOOL IsSelected() const;
    void SetSel(int anchor, int caret, BOOL scroll = TRUE);
    void SetCaret(int pos, BOOL scroll = TRUE);   // removes the selection
    void RemoveSelection();
    void MakeSelection(SelectionKind kind);   // moves the caret, keeping the anchor
    void MoveCaret(SelectionKind kind);       // moves the caret and removes the selection
    // Block (column) selection: the two selection ends are opposite corners of a rectangle of
    // rows and columns. An Alt+click starts one; any other click or SetSel ends it.
    BOOL m_blockSelection = FALSE;

    // Lines of the view.
    int GetPageLines() const;          // whole lines that fit
    int GetFirstVisibleLine() const;
    void ScrollLines(int lines);
    void ScrollToTop();

    BOOL IsCopyEnabled() const { return TRUE; }
    BOOL IsPasteEnabled() const;
    BOOL CanUndo() const;
    BOOL CanRedo() const { return FALSE; }
    void Undo() {}
    void Redo() {}
    // With no selection, Copy takes the whole text.
    BOOL m_copyWholeText = FALSE;
    // Left text margin in pixels.
    int m_leftMargin = 20;

    // Editing operations, each on the display text here; a derived class keeps its own text.
    virtual CString GetText() const;
    virtual BOOL DeleteSelection(BOOL redraw, BOOL copyFirst);
    virtual CString GetSelectedText();
    virtual void PasteText();
    virtual void InsertChar(char c);
    virtual void DeleteChar();
    virtual BOOL CopySelection();
    // Removes the display range [start, end).
    virtual BOOL DeleteText(int start, int end);
    // Selects the next match; FALSE (and nothing changes) when there is none.
    virtual BOOL FindText(LPCSTR text, BOOL forward, BOOL matchCase, BOOL wholeWord);
    virtual void UpdateScrollBars();

protected:
    // Replaces the shown text; the system control receives only the changed middle part.
    void ReplaceDisplayText(const std::string& text);
    void EmptyUndoHistory();
    // Tells the parent that the user changed the text.
    void NotifyChange();
    BOOL PutOnClipboard(const std::string& text);
    // The clipboard's text: "BCGP_TEXT" when present, else CF_TEXT; FALSE without either.
    static BOOL ClipboardText(std::string& text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int ToControl(int displayPos) const;
    int FromControl(int controlPos) const;
    void RebuildLineStarts();
    int LineHeight() const;

    static inline BOOL s_overwrite = FALSE;
    std::string m_display;
    std::vector<int> m_lineStarts{0};
    // The selection as last set here; the system control's own (mouse) selection wins when the
    // two differ.
    mutable int m_anchor = 0;
    mutable int m_caret = 0;
};
