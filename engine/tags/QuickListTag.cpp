// <qlist>: opens a QuickList popup of the tag's entries and waits until it is closed.

#include "engine/EngineGlobals.h"
#include "engine/QuickListPopupDlg.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"

#include <vector>

namespace {

constexpr int kQuickListTextSize = 260;

struct QuickListArguments {
    int numbers[7];  // numbering, visible rows, x, y, position mode, always on top, remain open
    CString title;
    CString help;
    std::vector<CString> shortcuts;
    std::vector<CString> names;
};

CString ParseText(const char* text, int& position)
{
    char buffer[kQuickListTextSize];
    ParseQuotedString(text, position, buffer, sizeof(buffer));
    return buffer;
}

// Everything is read before the popup exists, so a malformed tag is only an argument error and
// leaves the application state alone.
QuickListArguments ParseQuickList(const char* text, int& position)
{
    QuickListArguments arguments;
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    for (int i = 0; i < 7; ++i) {
        if (i > 0)
            ParseComma(text, position);
        arguments.numbers[i] = ParseNumber(text, position);
    }
    ParseComma(text, position);
    arguments.title = ParseText(text, position);
    ParseComma(text, position);
    arguments.help = ParseText(text, position);
    while (!ParseParen(text, position, 0)) {
        ParseComma(text, position);
        arguments.shortcuts.push_back(ParseText(text, position));
        ParseComma(text, position);
        arguments.names.push_back(ParseText(text, position));
    }
    return arguments;
}

// A popup opened by an entry of another popup puts the outer popup's globals back when it ends.
class QuickListGlobalsRestorer {
public:
    QuickListGlobalsRestorer() : m_open(g_quickListOpen), m_item(g_quickListItem), m_dialog(g_quickListDlg) {}
    ~QuickListGlobalsRestorer()
    {
        g_quickListOpen = m_open;
        g_quickListItem = m_item;
        g_quickListDlg = m_dialog;
    }
    QuickListGlobalsRestorer(const QuickListGlobalsRestorer&) = delete;
    QuickListGlobalsRestorer& operator=(const QuickListGlobalsRestorer&) = delete;

private:
    int m_open;
    CItem* m_item;
    CQuickListPopupDlg* m_dialog;
};

}  // namespace

void ExecQList(const char* text, int& position, char*, int&, int)
{
    QuickListArguments arguments = ParseQuickList(text, position);
    QuickListGlobalsRestorer restorer;
    CQuickListPopupDlg popup(CWnd::FromHandle(g_mainFrame.window));
    popup.m_targetWindow = g_input.getForegroundWindow();
    popup.m_numbering = arguments.numbers[0];
    popup.m_visibleRows = arguments.numbers[1];
    popup.m_x = arguments.numbers[2];
    popup.m_y = arguments.numbers[3];
    popup.m_positionMode = arguments.numbers[4];
    popup.m_alwaysOnTop = arguments.numbers[5];
    popup.m_remainOpen = arguments.numbers[6];
    popup.m_title = arguments.title;
    popup.m_help = arguments.help;
    popup.m_shortcuts = std::move(arguments.shortcuts);
    popup.m_names = std::move(arguments.names);
    g_quickListOpen = TRUE;
    g_quickListItem = g_currentItem.load();
    popup.DoModal();
}
