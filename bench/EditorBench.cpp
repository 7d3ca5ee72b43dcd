// The macro editor with a 1 MB macro: showing it (SetText, as when the item is selected) and
// typing one character in its middle, each beside the system's multi-line edit control given the
// same text (WM_SETTEXT) and the same character (EM_REPLACESEL) in the same run. Both controls
// use the editor's font and are repainted before the clock stops. Goals: a typed character shows
// within 50 ms, the selection within 0.5 s.

#include "bench/BuildLine.h"
#include "bench/BenchClock.h"
#include "fw/CView.h"
#include "platform/Seams.h"
#include "ui/ProEPPaneEditCtrl.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using bench::Seconds;

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// About 1 MB of macro text in lines of words, some longer than the editor is wide.
std::string MacroText()
{
    std::string text;
    int word = 0;
    while (text.size() < 1000000) {
        int words = 6 + word % 17;
        for (int i = 0; i < words; ++i)
            text += "word" + std::to_string(word++) + (i + 1 < words ? " " : "");
        text += word % 5 == 0 ? "<enter>\n" : "\n";
    }
    return text;
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

int main()
{
    bench::PrintBuildLine();
    g_prompts.messageBox = [](HWND, const char*, const char*, UINT) { return IDOK; };
    CWnd parent;
    parent.CreateEx(0, RegisterPlainWindowClass(), "Editor bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                    CRect(0, 0, 1240, 700), nullptr, 0);
    LOGFONTA logFont = {};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    lstrcpynA(logFont.lfFaceName, "Courier New", LF_FACESIZE);
    logFont.lfWidth = 0;
    logFont.lfWeight = FW_NORMAL;
    HFONT font = CreateFontIndirectA(&logFont);

    CProEPPaneEditCtrl editor;
    editor.Create(WS_VISIBLE, CRect(0, 0, 600, 650), &parent, 1);
    editor.SetFont(font, TRUE);
    HWND bare = CreateWindowExA(0, "EDIT", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                                620, 0, 600, 650, parent.m_hWnd, nullptr, nullptr, nullptr);
    SendMessageA(bare, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageA(bare, EM_SETLIMITTEXT, 0, 0);
    Pump();

    const std::string macro = MacroText();
    // The system control gets the text as the editor shows it, so both hold the same lines.
    editor.SetText(macro.c_str());
    const std::string shown = WithCrLf(editor.GetDisplayText());
    const int middle = static_cast<int>(editor.GetDisplayText().size() / 2);

    double bareSelect = 1e9;
    double ourSelect = 1e9;
    double bareType = 1e9;
    double ourType = 1e9;
    for (int run = 0; run < 3; ++run) {
        editor.SetText("");
        SetWindowTextA(bare, "");
        Pump();

        double start = Seconds();
        SendMessageA(bare, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        UpdateWindow(bare);
        bareSelect = std::min(bareSelect, Seconds() - start);

        start = Seconds();
        editor.SetText(macro.c_str());
        editor.UpdateWindow();
        ourSelect = std::min(ourSelect, Seconds() - start);

        int bareMiddle = static_cast<int>(shown.size() / 2);
        SendMessageA(bare, EM_SETSEL, bareMiddle, bareMiddle);
        SendMessageA(bare, EM_SCROLLCARET, 0, 0);
        editor.SetCaret(middle);
        Pump();

        start = Seconds();
        SendMessageA(bare, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("x"));
        UpdateWindow(bare);
        bareType = std::min(bareType, Seconds() - start);

        start = Seconds();
        editor.SendMessage(WM_CHAR, 'x', 1);
        editor.UpdateWindow();
        ourType = std::min(ourType, Seconds() - start);
    }
    bool typedRight = editor.GetText().GetLength() == static_cast<int>(macro.size()) + 1;

    printf("Macro editor, %zu bytes (%d display lines, wrap column %d), best of 3:\n", macro.size(),
           EditLineCount(editor.GetDisplayText()), editor.GetWrapColumn());
    printf("  select (SetText):  system edit %.1f ms, editor %.1f ms (%.2fx); goal 500 ms\n", bareSelect * 1000,
           ourSelect * 1000, ourSelect / bareSelect);
    printf("  type one character: system edit %.1f ms, editor %.1f ms (%.2fx); goal 50 ms%s\n", bareType * 1000,
           ourType * 1000, ourType / bareType, typedRight ? "" : "  (THE CHARACTER WAS NOT TYPED)");
    fflush(stdout);

    DestroyWindow(bare);
    editor.DestroyWindow();
    parent.DestroyWindow();
    DeleteObject(font);
    return 0;
}
