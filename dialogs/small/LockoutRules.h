#pragma once
// What the lockout dialog decides: when its controls may be used and what OK does.
//
// The typed password is compared exactly (letter case counts) with the stored lock password,
// which is empty when none was ever set: then the empty typed password opens the controls at once.

#include "fw/CString.h"

#include <windows.h>

// The program's lock state and password, as the dialog reaches them (the app adapts itself).
struct LockoutHost {
    BOOL (*isLocked)();
    CString (*storedPassword)();
    void (*setLocked)(BOOL locked);
    void (*storePassword)(const CString& password);   // stored scrambled, never shown or logged
};

// "Enable Editing", both new-password edits and OK are enabled only while this holds.
bool LockoutControlsEnabled(const CString& typed, const CString& stored);

// What the user typed when pressing OK.
struct LockoutEntry {
    CString password;
    CString newPassword;
    CString confirmation;
    int enableEditing = 0;
};

enum class LockoutVerdict {
    Ignore,               // the password is wrong: nothing happens, the dialog stays open
    ConfirmationDiffers,  // message 450, the dialog stays open, nothing changes
    Apply,                // lock state (and password) changed, the dialog closes with OK
};

struct LockoutDecision {
    LockoutVerdict verdict = LockoutVerdict::Ignore;
    BOOL lock = FALSE;                 // with Apply: locked exactly when editing is not enabled
    bool storeNewPassword = false;     // with Apply: a non-empty new password replaces the old one
};

LockoutDecision DecideLockoutOk(const LockoutEntry& entry, const CString& stored);
