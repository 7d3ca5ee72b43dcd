#include "dialogs/syntax/MacroTextEdit.h"

#include "model/TagSyntax.h"
#include "res/resource.h"

#include <cstring>
#include <string>

namespace {

// The first ")" after `from` that is not inside a quoted argument counted from `start`; npos
// when there is none.
size_t ClosingParen(const std::string& text, size_t start, size_t from)
{
    size_t quotes = 0;
    for (size_t i = start; i < from; ++i)
        if (text[i] == '"')
            ++quotes;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"')
            ++quotes;
        else if (text[i] == ')' && quotes % 2 == 0)
            return i;
    }
    return std::string::npos;
}

} // namespace

CMacroTextEdit::CommandAtCaret CMacroTextEdit::FindCommandAtCaret(unsigned caret, const char* text)
{
    CommandAtCaret result;
    std::string macro(text ? text : "");
    if (macro.size() > static_cast<size_t>(kMaxText))
        macro.resize(kMaxText);
    for (const TagSyntaxEntry* entry = g_tagSyntaxTable; entry->tag[0]; ++entry) {
        const size_t tagLength = std::strlen(entry->tag);
        for (size_t at = macro.find(entry->tag); at != std::string::npos; at = macro.find(entry->tag, at + 1)) {
            // Later occurrences start later still.
            if (at > caret)
                break;
            size_t close = ClosingParen(macro, at, at + tagLength);
            if (close == std::string::npos || close < caret)
                continue;
            result.found = true;
            result.start = static_cast<int>(at);
            result.end = static_cast<int>(close + 1);
            result.command = macro.substr(at, close + 1 - at).c_str();
            return result;
        }
    }
    return result;
}

CMacroTextEdit::CommandAtCaret CMacroTextEdit::CommandAtTheCaret()
{
    // The caret is the active end of the edit's selection. (The caret's screen point is gone as
    // soon as a button takes the focus, so it is not asked for.)
    DWORD start = 0, end = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    m_text = GetWindowText();
    return FindCommandAtCaret(static_cast<unsigned short>(end), m_text);
}

CString CMacroTextEdit::SelectCommand()
{
    CommandAtCaret command = CommandAtTheCaret();
    if (!command.found)
        return CString();
    ::SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(command.start), command.end);
    ::SendMessageA(m_hWnd, EM_SCROLLCARET, 0, 0);
    return command.command;
}

void CMacroTextEdit::UpdateEditSyntaxButton()
{
    HWND button = ::GetDlgItem(::GetParent(m_hWnd), IDC_ITEM_EDIT_SYNTAX);
    if (button)
        ::EnableWindow(button, CommandAtTheCaret().found);
}

LRESULT CMacroTextEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYUP || message == WM_LBUTTONUP)
        UpdateEditSyntaxButton();
    return CWnd::WindowProc(message, wParam, lParam);
}
