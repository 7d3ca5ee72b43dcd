// Message windows of a playing macro: <msg> shows one, modal with OK or left on the screen;
// <msgoff> closes those left on the screen.

#include "engine/FocusHandBack.h"
#include "engine/MsgWindowDlg.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"

namespace {

constexpr int kMessageTextSize = 1024;
constexpr int kMessageTitleSize = 300;

}  // namespace

void ExecMsg(const char* text, int& position, char*, int&, int)
{
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    int x = ParseNumber(text, position);
    ParseComma(text, position);
    int y = ParseNumber(text, position);
    ParseComma(text, position);
    char message[kMessageTextSize], title[kMessageTitleSize];
    ParseQuotedString(text, position, message, sizeof(message));
    ParseComma(text, position);
    ParseQuotedString(text, position, title, sizeof(title));
    ParseComma(text, position);
    int modal = ParseNumber(text, position);
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);

    HWND foreground = g_input.getForegroundWindow();
    if (modal) {
        CMsgWindowDlg window(CWnd::FromHandle(foreground));
        window.m_text = message;
        window.m_title = title;
        window.m_showOk = 1;
        window.m_x = x;
        window.m_y = y;
        window.DoModal();
        HandFocusBack(foreground);
        return;
    }
    auto* window = new CMsgWindowDlg;
    window->m_text = message;
    window->m_title = title;
    window->m_x = x;
    window->m_y = y;
    window->Create();
    window->ShowWindow(SW_SHOWNOACTIVATE);
    AddMessageWindow(window);
    // The macro goes on typing into the application it played into, which keeps the keyboard.
}

void ExecMsgOff(const char*, int&, char*, int&, int)
{
    if (MessageWindowCount() == 0)
        return;
    // The user may have clicked a message window: the keyboard goes back to the application.
    HWND foreground = g_input.getForegroundWindow();
    CloseMessageWindows();
    if (::IsWindow(foreground))
        HandFocusBack(foreground);
}
