/*
 * Compares the typed password with the stored one and turns the entries into a verdict, without
 * changing any state itself.
 */
#include "dialogs/small/LockoutRules.h"

bool LockoutControlsEnabled(const CString& typed, const CString& stored)
{
    return typed == stored;
}

LockoutDecision DecideLockoutOk(const LockoutEntry& entry, const CString& stored)
{
    LockoutDecision decision;
    if (!LockoutControlsEnabled(entry.password, stored))
        return decision;
    // Two empty edits are equal and pass, which changes the lock but keeps the old password.
    if (entry.newPassword != entry.confirmation) {
        decision.verdict = LockoutVerdict::ConfirmationDiffers;
        return decision;
    }
    decision.verdict = LockoutVerdict::Apply;
    decision.lock = entry.enableEditing ? FALSE : TRUE;
    decision.storeNewPassword = !entry.newPassword.IsEmpty();
    return decision;
}
