#pragma once
// The decisions of the flow and wait tags as plain functions: how the playing item's speed scales
// a wait, which wait a <waitfor> sets, what its time-out says, where a <msg> text breaks and where
// a comment ends.

#include "fw/CString.h"

// What the playing item's speed divides the waits of <wx> and <waitfor> by; 0 at "as fast as
// possible" (PlaybackFastest), where <wx> does not wait at all.
int SpeedDivisor(int playbackSpeed);
// The speed of g_currentItem (recorded speed when nothing plays).
int CurrentPlaybackSpeed();

// Milliseconds a <wx> waits; a negative duration waits nothing.
int WxMilliseconds(int milliseconds, int playbackSpeed);

// Seconds a <waitfor> waits at most. No time-out (0 or less) is the longest wait, 32766 seconds;
// any other time-out is scaled by the speed (the fastest speed like ten times) and stays at least
// one second, so a short time-out at a high speed never turns into the longest wait.
constexpr int kWaitForNoLimitSeconds = 32766;
int WaitForLimitSeconds(int timeoutSeconds, int playbackSpeed);

// The wait state (WaitState) of a KEY, MOUSE or CLIP <waitfor>, given in upper case (the key text
// as typed); WaitNone when the kind or event is unknown or the key text is empty.
int WaitStateOfEvent(const CString& kind, const CString& event, const CString& text);

// The warning after a <waitfor> ran out of time, by the wait state that was set.
const char* WaitTimeoutText(int waitState);
inline constexpr const char kWindowNotOpenedText[] = "The 'TimeOut' period is over but the application is not run.";
inline constexpr const char kWindowNotClosedText[] = "The 'TimeOut' period is over but the application is not closed.";
inline constexpr const char kWaitTimeoutCaption[] = "ORB Keys";

// The <msg> text with CR LF put before a blank at each 56-column mark, so that the window shows
// short lines; a mark without a blank before the next one gets no break.
constexpr int kMessageLineWidth = 56;
CString BreakMessageLines(const CString& text);

// The position after the comment that starts at position: past the closing "<'>", or at the end
// of the text when the comment is never closed.
int SkipComment(const char* text, int position);
