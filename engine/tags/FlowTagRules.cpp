/*
 * Turns playback speeds, wait events and message texts into plain values and does no waiting or
 * drawing itself. A speed becomes a divisor, which shortens both fixed waits and time limits. An
 * event's texts become a wait state, and the same state later picks the message for a wait that
 * ran out. Only the lookup of the current speed reads a global; the rest work from their
 * arguments.
 */
#include "engine/tags/FlowTagRules.h"

#include "engine/EngineGlobals.h"
#include "model/Item.h"

#include <algorithm>
#include <cstring>

int SpeedDivisor(int playbackSpeed)
{
    switch (playbackSpeed) {
    case PlaybackTwice:
        return 2;
    case PlaybackFiveTimes:
        return 5;
    case PlaybackTenTimes:
        return 10;
    case PlaybackFastest:
        // Zero stands for no waiting at all, so a caller must test for it before dividing.
        return 0;
    default:
        return 1;
    }
}

int CurrentPlaybackSpeed()
{
    const CItem* item = g_currentItem;
    // With no current item the recorded speed applies, which divides by 1.
    return item ? item->m_playbackSpeed : PlaybackRecorded;
}

int WxMilliseconds(int milliseconds, int playbackSpeed)
{
    int divisor = SpeedDivisor(playbackSpeed);
    if (divisor == 0 || milliseconds <= 0)
        return 0;
    // Whole milliseconds only: 250 at five times the speed gives 50, and 3 at ten times gives 0.
    return milliseconds / divisor;
}

int WaitForLimitSeconds(int timeoutSeconds, int playbackSpeed)
{
    if (timeoutSeconds <= 0)
        return kWaitForNoLimitSeconds;
    int divisor = SpeedDivisor(playbackSpeed);
    // A limit cannot be divided by 0, so the fastest speed borrows the divisor 10.
    if (divisor == 0)
        divisor = SpeedDivisor(PlaybackTenTimes);
    // Never below one second: 60 at ten times the speed gives 6, while 5 would give 0 and becomes
    // 1.
    return std::max(1, timeoutSeconds / divisor);
}

int WaitStateOfEvent(const CString& kind, const CString& event, const CString& text)
{
    if (kind == "KEY")
        return text.IsEmpty() ? WaitNone : WaitKey;
    if (kind == "MOUSE") {
        if (text == "<MLBU>")
            return WaitLeftClick;
        if (text == "<MMBU>")
            return WaitMiddleClick;
        if (text == "<MRBU>")
            return WaitRightClick;
        return WaitNone;
    }
    if (kind == "CLIP") {
        if (event == "EMPTY")
            return WaitClipboardEmpty;
        if (event == "SET")
            return WaitClipboardSet;
    }
    // Reached by an unknown kind, and by "CLIP" with an event other than the two above.
    return WaitNone;
}

const char* WaitTimeoutText(int waitState)
{
    switch (waitState) {
    case WaitWindowActive:
        return "The 'TimeOut' period is over but the window isn't activated.";
    case WaitWindowInactive:
        return "The 'TimeOut' period is over but the window isn't deactivated.";
    case WaitKey:
        return "The 'TimeOut' period is over but the key isn't pressed.";
    case WaitLeftClick:
        return "The 'TimeOut' period is over but the left mouse button isn't clicked.";
    case WaitMiddleClick:
        return "The 'TimeOut' period is over but the middle mouse button isn't clicked.";
    case WaitRightClick:
        return "The 'TimeOut' period is over but the right mouse button isn't clicked.";
    case WaitClipboardEmpty:
        return "The 'TimeOut' period is over but the clipboard is not empty.";
    case WaitClipboardSet:
        return "The 'TimeOut' period is over but the clipboard is not set.";
    default:
        return "Undefined <waitfor>!";
    }
}

// The marks are counted in the text as it grows, up to the length it had at first: a break moves
// the later marks two characters back into the original text, which keeps lines near 56.
CString BreakMessageLines(const CString& text)
{
    CString broken = text;
    const int originalLength = text.GetLength();
    for (int mark = kMessageLineWidth; mark < originalLength; mark += kMessageLineWidth) {
        int blank = broken.Find(' ', mark);
        // A blank a full width or more past the mark is left alone, and so is the text when none
        // is found; words are never cut. The break goes in front of the blank, which then starts
        // the new line.
        if (blank >= 0 && blank < mark + kMessageLineWidth)
            broken.Insert(blank, "\r\n");
    }
    return broken;
}

int SkipComment(const char* text, int position)
{
    const char* end = std::strstr(text + position, "<'>");
    // A comment that is never closed runs to the end of the text.
    if (!end)
        return position + static_cast<int>(std::strlen(text + position));
    // 3 is the length of the closing mark: in "ab<'>c" from position 0 the mark is at 2 and the
    // result is 5, the "c".
    return static_cast<int>(end - text) + 3;
}
