#pragma once
// The macro player and the keystroke output that the matcher, the tag executors and the recorder
// share: typing, key tags, releases, the program-wide waits and the thread of a separate-process item.

#include "engine/KeyboardInputArray.h"

#include <windows.h>

#include <atomic>

class CItem;
struct KeyEntry;

// Posted back to the starting thread when the thread of a separate-process item has ended; it is
// answered there with OnPlaybackThreadEnded().
#define WM_PLAYBACK_THREAD_ENDED 0x0510

// Playbacks nested by <run>, <extmacro>, <actwin> and QuickLists; one more is an executor error.
constexpr int kMaxPlaybackDepth = 32;
// Thrown (as an int, like the tokenizer's codes) by a playback nested deeper than that.
constexpr int kErrorPlaybackTooDeep = 32;

// Plays the item's macro into target (null: the recorder's pending window, else the foreground
// window). The caller sets state 4 first; in state 1 nothing is typed.
void PlayMacro(CItem* item, int eraseAbbreviation, HWND target);
bool IsPlaybackRunning();  // on any thread

// Backspaces over the typed abbreviation (and the expand-after character unless auto-expand).
void EraseAbbreviation(const CItem* item);
// TRUE when none of the tag texts of the syntax table occurs in the macro.
BOOL HasNoCommandTags(const CItem* item);

// One key event (low byte of vk), then a dispatch round of pending messages, and a second when the
// first found one.
void SendKeyEvent(WORD vk, DWORD flags, ULONG_PTR extraInfo = 0);
// One character on the keyboard layout of the application in front.
void TypeChar(char ch);
// The next character asks for the layout of the window in front again (TypeChar reuses it for a
// moment): a playback starts, or a tag may have brought another window in front.
void ForgetTypingLayout();
void TypeText(const char* buffer, int length);
// <shift>, <ctrl> and <alt> toggle; every other key is pressed and released.
void PressKeyTag(KeyEntry& entry);
// Releases the modifiers that <shift>, <ctrl> and <alt> hold and clears their marks.
void ReleaseHeldKeys();
// Releases the keys of a key shortcut that fired (HotkeyCode), then waits 50 ms.
void ReleaseHotkeyKeys(DWORD hotkeyCode);

// Waits with pending messages of the calling thread dispatched; a negative duration waits nothing.
void WaitWithPump(int milliseconds);
// The same for a wait a macro asked for: it ends early once the playback is to stop (a halt, or
// the program deactivated), so a halted macro does not hold the program for the rest of its wait.
void WaitInPlayback(int milliseconds);
// While a wait state is set: dispatches messages until flag is nonzero or the time-out passes, then
// clears g_waitState. True when the flag ended the wait.
bool WaitForContinue(const std::atomic<int>& flag, DWORD milliseconds);
// Takes and dispatches one pending message of the calling thread; false when there was none.
bool PumpOneMessage();

// Plays a separate-process item on a thread of its own. The caller (on the user-interface thread,
// which must keep dispatching messages) leaves the state at 4: the thread's end, handed back to the
// caller's thread, waits 100 ms there, sets state 1 and ends the expanding mode.
bool StartPlayMacroThread(CItem* item);
DWORD WINAPI PlayMacroThreadProc(LPVOID item);
void OnPlaybackThreadEnded();
bool IsPlaybackThreadRunning();
