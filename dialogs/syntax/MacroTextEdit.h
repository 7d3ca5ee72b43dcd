#pragma once
// CMacroTextEdit: the macro text box of the item page. It knows the command that encloses the
// caret (a tag of the syntax table through its closing ")"), keeps the page's "Edit syntax"
// button enabled exactly while there is one, and selects that command for Edit syntax.

#include "fw/CWnd.h"

class CMacroTextEdit : public CWnd {
public:
    // The longest macro text the search looks at.
    static constexpr int kMaxText = 10239;

    struct CommandAtCaret {
        bool found = false;
        int start = 0;    // index of the command's "<"
        int end = 0;      // one past its closing ")"
        CString command;
    };
    // The command enclosing the caret index: the caret stands anywhere from just before its "<"
    // to just before its ")". The syntax table's rows are tried in order and the first command
    // found wins; a ")" inside a quoted argument does not close a command.
    static CommandAtCaret FindCommandAtCaret(unsigned caret, const char* text);

    // The command at the caret of this control, selected and scrolled into view; empty when the
    // caret encloses none.
    CString SelectCommand();
    // The command at the caret of this control, without touching the selection.
    CommandAtCaret CommandAtTheCaret();
    // Enables the parent's "Edit syntax" button exactly while the caret encloses a command.
    void UpdateEditSyntaxButton();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The last text taken from the control.
    CString m_text;
};
