// The waits of a playing macro for the user (<pause>) and for the desktop (<waitfor>). The hook
// handlers and the window procedure meet their conditions while the waits pump messages.

#include "platform/AppState.h"
#include "engine/EngineGlobals.h"
#include "engine/HookEventRouting.h"
#include "engine/MacroPlayer.h"
#include "engine/PlaybackPausedDlg.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "engine/WindowMatch.h"
#include "engine/tags/FlowTagRules.h"

namespace {

constexpr int kWaitTextSize = 100;
constexpr DWORD kPauseLimit = 268435455;
constexpr int kWindowPollInterval = 300;
// Default place of the pause window, from the screen's right and bottom edges.
constexpr int kPauseFromRight = 210;
constexpr int kPauseFromBottom = 120;

struct WaitForArguments {
    CString kind;   // upper case
    CString event;  // upper case
    CString text;   // as written
    int timeout;
    int exact;
};

WaitForArguments ParseWaitFor(const char* text, int& position)
{
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    char kind[kWaitTextSize], event[kWaitTextSize], waitText[kWaitTextSize];
    ParseQuotedString(text, position, kind, sizeof(kind));
    ParseComma(text, position);
    ParseQuotedString(text, position, event, sizeof(event));
    ParseComma(text, position);
    ParseQuotedString(text, position, waitText, sizeof(waitText));
    ParseComma(text, position);
    int timeout = ParseNumber(text, position);
    ParseComma(text, position);
    int exact = ParseNumber(text, position);
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);
    WaitForArguments arguments{kind, event, waitText, timeout, exact};
    arguments.kind.MakeUpper();
    arguments.event.MakeUpper();
    return arguments;
}

void Warn(const char* text)
{
    g_prompts.messageBox(nullptr, text, kWaitTimeoutCaption, MB_OK | MB_ICONWARNING);
}

// The pause hotkey holds the playback, not the wait: a paused window wait goes on, a halt ends it.
bool PlaybackGoesOn()
{
    int state = CurrentAppState();
    return state == StatePlaying || state == StatePaused;
}

bool TimedOut(DWORD start, int timeoutSeconds)
{
    return timeoutSeconds > 0 && g_clock.tickCount() - start >= static_cast<DWORD>(timeoutSeconds) * 1000;
}

bool WindowExists(const WaitForArguments& wait)
{
    return FindWindowByTitle(wait.text, wait.exact) != nullptr;
}

// The time-out of OPEN and CLOSE counts as written: these waits are for other programs, which
// start no faster at a higher speed.
void WaitForWindowOpen(const WaitForArguments& wait)
{
    if (WindowExists(wait))
        return;
    DWORD start = g_clock.tickCount();
    while (PlaybackGoesOn()) {
        if (TimedOut(start, wait.timeout)) {
            Warn(kWindowNotOpenedText);
            return;
        }
        if (WindowExists(wait))
            return;
        WaitWithPump(kWindowPollInterval);
    }
}

void WaitForWindowClose(const WaitForArguments& wait)
{
    DWORD start = g_clock.tickCount();
    while (PlaybackGoesOn()) {
        if (!WindowExists(wait))
            return;
        if (TimedOut(start, wait.timeout)) {
            Warn(kWindowNotClosedText);
            return;
        }
        WaitWithPump(kWindowPollInterval);
    }
}

bool ForegroundMatches(const WaitForArguments& wait)
{
    HWND foreground = g_input.getForegroundWindow();
    return foreground && MatchWindowTitle(foreground, wait.text, wait.exact);
}

// The window waits: OPEN and CLOSE poll here; ACT and NOACT return the state for the event wait
// unless they hold already (then WaitNone).
int StartWindowWait(const WaitForArguments& wait)
{
    g_waitExact = wait.exact;
    g_waitText = wait.text;
    if (wait.event == "OPEN") {
        g_waitState = WaitWindowOpen;
        WaitForWindowOpen(wait);
    } else if (wait.event == "CLOSE") {
        g_waitState = WaitWindowClose;
        WaitForWindowClose(wait);
    } else if (wait.event == "ACT") {
        g_waitState = WaitWindowActive;
        if (!ForegroundMatches(wait))
            return WaitWindowActive;
    } else if (wait.event == "NOACT") {
        g_waitState = WaitWindowInactive;
        if (!(WindowExists(wait) && !ForegroundMatches(wait)))
            return WaitWindowInactive;
    }
    g_waitState = WaitNone;
    return WaitNone;
}

void WaitForEvent(int state, int timeoutSeconds)
{
    if (state == WaitNone)
        return;
    int limit = WaitForLimitSeconds(timeoutSeconds, CurrentPlaybackSpeed());
    g_continueFlag = 0;
    g_waitState = state;
    if (!WaitForContinue(g_continueFlag, static_cast<DWORD>(limit) * 1000) && PlaybackGoesOn())
        Warn(WaitTimeoutText(state));
}

int ParsePauseCoordinate(const char* text, int& position, int fallback)
{
    int value = ParseNumber(text, position);
    return value < 0 ? fallback : value;
}

}  // namespace

void ExecWaitFor(const char* text, int& position, char*, int&, int)
{
    WaitForArguments wait = ParseWaitFor(text, position);
    if (wait.kind == "WIN") {
        WaitForEvent(StartWindowWait(wait), wait.timeout);
        return;
    }
    CString upperText = wait.text;
    upperText.MakeUpper();
    int state = WaitStateOfEvent(wait.kind, wait.event, upperText);
    if (state == WaitKey)
        g_waitText = wait.text;
    WaitForEvent(state, wait.timeout);
}

void ExecPause(const char* text, int& position, char*, int& outputLength, int)
{
    int x = GetSystemMetrics(SM_CXSCREEN) - kPauseFromRight;
    int y = GetSystemMetrics(SM_CYSCREEN) - kPauseFromBottom;
    if (ParseParen(text, position, 1)) {
        x = ParsePauseCoordinate(text, position, x);
        ParseComma(text, position);
        y = ParsePauseCoordinate(text, position, y);
        if (!ParseParen(text, position, 0))
            ThrowTagError(TagErrorSyntax);
    }
    CPlaybackPausedDlg window;
    window.m_x = x;
    window.m_y = y;
    window.Create();
    window.ShowWindow(SW_SHOWNOACTIVATE);
    g_pauseDlg = &window;
    g_waitState = WaitEnter;
    g_continueFlag = 0;
    WaitForContinue(g_continueFlag, kPauseLimit);
    g_pauseDlg = nullptr;
    window.DestroyWindow();
    if (g_cancelFlag)
        outputLength = -1;
}
