// Mouse tags: the button tags, <contextmenu>, the three coordinate modes and <mm>.
#include "engine/tags/WindowMouseTags.h"

#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/tags/WindowTagArgs.h"
#include "engine/tags/WindowTagRules.h"
#include "hookdll/HookProtocol.h"

std::atomic<int> g_mouseMoveMode{kMoveAbsolute};
// Both coordinates are replaced in one atomic step, so a reader on another thread cannot see the x
// of one move with the y of the next.
std::atomic<POINT> g_mmPoint{POINT{-1, -1}};

namespace {

// Button events carry no coordinates: they act where the cursor is. Our mark lets the hook
// library pass them straight through.
void SendButton(DWORD flags)
{
    g_input.mouseEvent(flags, 0, 0, 0, kOrbInputTag);
}

// The logical left button is the physical right one while the buttons are swapped.
DWORD LeftButton(bool down)
{
    if (g_mouseSwapped)
        return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
}

DWORD RightButton(bool down)
{
    if (g_mouseSwapped)
        return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
}

// Without a foreground window or its rectangle the corner is the screen's origin, so a
// window-relative move then counts from (0, 0).
POINT ForegroundWindowCorner()
{
    RECT rect;
    HWND front = g_input.getForegroundWindow();
    if (!front || !GetWindowRect(front, &rect))
        return {0, 0};
    return {rect.left, rect.top};
}

} // namespace

void ExecMlbd(const char*, int&, char*, int&, int)
{
    SendButton(LeftButton(true));
    // The held flags follow the logical button: with swapped buttons a physical right press was
    // sent, yet it is still the left one that is marked as held.
    g_leftHeld = 1;
}

void ExecMlbu(const char*, int&, char*, int&, int)
{
    SendButton(LeftButton(false));
    g_leftHeld = 0;
}

void ExecMmbd(const char*, int&, char*, int&, int)
{
    SendButton(MOUSEEVENTF_MIDDLEDOWN);
    g_middleHeld = 1;
}

void ExecMmbu(const char*, int&, char*, int&, int)
{
    SendButton(MOUSEEVENTF_MIDDLEUP);
    g_middleHeld = 0;
}

void ExecMrbd(const char*, int&, char*, int&, int)
{
    SendButton(RightButton(true));
    g_rightHeld = 1;
}

void ExecMrbu(const char*, int&, char*, int&, int)
{
    SendButton(RightButton(false));
    g_rightHeld = 0;
}

// Sends a whole right click at the cursor, then a tap of the Apps key. Each press is paired with
// its release, so the held flags stay as they are.
void ExecContextMenu(const char*, int&, char*, int&, int)
{
    SendButton(RightButton(true));
    SendButton(RightButton(false));
    SendKeyEvent(VK_APPS, 0);
    SendKeyEvent(VK_APPS, KEYEVENTF_KEYUP);
}

void ExecMouseMoveRelativePos(const char*, int&, char*, int&, int)
{
    g_mouseMoveMode = kMoveRelativeToCursor;
}

void ExecMouseMoveRelativeWin(const char*, int&, char*, int&, int)
{
    g_mouseMoveMode = kMoveRelativeToWindow;
}

void ExecMouseMoveAbsolute(const char*, int&, char*, int&, int)
{
    g_mouseMoveMode = kMoveAbsolute;
}

void ExecMm(const char* text, int& position, char*, int&, int)
{
    // All arguments are parsed before the cursor is touched, so a syntax error leaves it where it
    // was.
    RequireOpenParen(text, position);
    int x = ParseNumber(text, position);
    ParseComma(text, position);
    int y = ParseNumber(text, position);
    RequireCloseParen(text, position);
    // Read once, so that the corner and the target are worked out for the same mode even if it
    // changes meanwhile.
    int mode = g_mouseMoveMode;
    POINT cursor = {0, 0};
    g_input.getCursorPos(&cursor);
    POINT corner = mode == kMoveRelativeToWindow ? ForegroundWindowCorner() : POINT{0, 0};
    // With the cursor at (100, 200), <mm>(10, -5) gives (110, 195) in the cursor mode; with a
    // window corner at (300, 50) the window mode gives (310, 45).
    POINT target = MouseMoveTarget(mode, x, y, cursor, corner);
    g_mmPoint = target;
    g_input.setCursorPos(target.x, target.y);
}
