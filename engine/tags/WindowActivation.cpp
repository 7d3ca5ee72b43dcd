/*
 * Brings a window found by title to the front; when none matches, it plays the item of a text
 * shortcut and searches once more. The window is recorded in g_lastActivatedWindow before it is
 * brought forward, and Fail clears that record. A false result comes only after an error message,
 * while true after a played shortcut does not promise that the window appeared.
 */
#include "engine/tags/WindowActivation.h"

#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "fw/FwPrompt.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "engine/WindowMatch.h"
#include "engine/tags/WindowTagRules.h"

#include <cstring>
#include <string>

namespace {

constexpr DWORD kInputIdleTimeout = 3000;

// The activated program gets time to take the keys that follow; a process we may not open is
// simply not waited for.
void WaitForWindowProcess(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (!process)
        return;
    g_tagSystem.waitForInputIdle(process, kInputIdleTimeout);
    g_tagSystem.closeHandle(process);
}

void Activate(HWND window, int show)
{
    g_lastActivatedWindow = window;
    g_input.setForegroundWindow(window);
    // A show value outside 0 to 3 gives -1 here, and the window then keeps its present show state.
    int command = ActWinShowCommand(show, IsIconic(window));
    if (command >= 0)
        ShowWindowAsync(window, command);
    WaitForWindowProcess(window);
}

void ShowPlaybackError(const std::string& text)
{
    g_prompts.messageBox(nullptr, text.c_str(), kProgramCaption, MB_SYSTEMMODAL | MB_ICONERROR | TopmostMessageBoxFlag());
}

bool HasFallbackShortcut(const char* shortcut)
{
    return *shortcut && std::strcmp(shortcut, "NO") != 0;
}

bool Fail(const char* title)
{
    g_lastActivatedWindow = nullptr;
    if (g_mainFrame.window)
        g_input.setForegroundWindow(g_mainFrame.window);
    ShowPlaybackError(std::string("Macro will not playback further as ") + title + " is not loaded");
    return false;
}

} // namespace

bool ActivateWindowOrFallBack(const char* title, int match, int show, const char* shortcut)
{
    if (HWND window = FindWindowByTitle(title, match)) {
        Activate(window, show);
        return true;
    }
    if (!HasFallbackShortcut(shortcut))
        return Fail(title);
    // An unknown shortcut gives two messages: this one about the shortcut, then Fail's, which
    // names the missing window.
    if (!PlayItemOfTextShortcut(shortcut)) {
        ShowPlaybackError("Cannot find text shortcut.\r\nPlease check the macro syntax");
        return Fail(title);
    }
    WaitWithPump(20);
    if (HWND window = FindWindowByTitle(title, match)) {
        g_input.setForegroundWindow(window);
        WaitWithPump(10);
    }
    return true;
}
