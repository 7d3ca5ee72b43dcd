#pragma once
// The mouse-activation gesture recogniser: a held button, the required modifiers and a direction
// (left, right, up, down, or a zig-zag on one axis) play the items whose mouse activation says so.
//
// The main frame feeds it every mouse message while the state is 1 or 6 (FeedMouseGestureMessage);
// its decisions are plain functions over the globals below, and its effects on the program go
// through GestureHost and the hook library, so tests run it without a person.

#include <windows.h>

#include <vector>

class CItem;

inline constexpr BYTE kGestureNone = 255;   // no button held, no direction yet

extern BYTE g_gestureButton;      // GestureButton, or kGestureNone
extern BYTE g_gestureDirection;   // GestureDirection, or kGestureNone
extern POINT g_gestureAnchor;     // the dead zone's centre; moves to the point of each reversal
extern POINT g_gestureLast;       // the cursor at the previous step
extern int g_gestureDeadZone;     // pixels (MADeadZone)
extern bool g_gestureButtonMatch; // some activation uses the held button (set during a step)
extern bool g_gestureInProgress;  // SetMAState(1) was sent for this gesture

// What a fired gesture does to the program; tests put recorders here.
struct GestureHost {
    void (*setAppState)(int state);
    SHORT (*asyncKeyState)(int vk);
    CItem* (*quickListItem)();           // the item whose macro opened the QuickList shown, or null
    void (*cancelQuickList)();
    CItem* (*chooseCandidate)();         // "Duplicate Items" over g_gestureCandidates; null: none
    void (*replyToHook)(LRESULT result); // lets the mouse message pass before the playback
    void (*playItem)(CItem* item, HWND target);
    void (*waitWithPump)(int milliseconds);
};
extern GestureHost g_gestureHost;
void ResetGestureHost();

// Takes MADeadZone from the settings (at start-up and when the options are saved).
void LoadGestureDeadZone();

BOOL MatchesMouseActivation(CItem* item);
// Button and direction none, anchor and last point at the cursor, no candidates.
void ResetMouseGesture();
// One step of the recogniser, for the mouse message just fed.
void TrackMouseGesture();
// A press starts a gesture with its button, a release ends it; then one step.
void FeedMouseGestureMessage(UINT mouseMessage);
// Tells the hook library which buttons take part in mouse activations at all. Run it after a
// document opened or closed and after an activation changed.
void RefreshMouseActivationHook();
