/*
 * Copies the advanced options from and to the settings, and previews or restarts the automatic
 * sequences. Saving is subject to OptionPagesSave, whereas previews and resets change the stored
 * sequence without asking it. A preview works from stored values alone, so edits not yet saved do
 * not show in it.
 */
#include "dialogs/options/OptionsAdvanceRules.h"

#include "dialogs/options/OptionsGeneralRules.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "res/resource.h"

// Labels are listed beside their fields so that they are enabled and disabled together. The
// sequence's own check box must stay out, or clearing it would disable the way to set it again.
const int kTextSequenceControls[] = {
    IDC_OPTIONS_NUM_IN_SEQ,         IDC_OPTIONS_LEADING_TEXT_LABEL, IDC_OPTIONS_LEADING_TEXT,
    IDC_OPTIONS_EXCEPT_CHARS_LABEL, IDC_OPTIONS_EXCEPT_CHARS,       IDC_OPTIONS_NEXT_TEXT_LABEL,
    IDC_OPTIONS_NEXT_TEXT,          IDC_OPTIONS_TEXT_RESET,
};
// Gives 8 here. The header declares the array without a size, so users of it cannot apply sizeof
// and need this count.
const int kTextSequenceControlCount = sizeof(kTextSequenceControls) / sizeof(kTextSequenceControls[0]);

const int kKeySequenceControls[] = {
    IDC_OPTIONS_LEADING_KEY_LABEL, IDC_OPTIONS_LEADING_KEY,  IDC_OPTIONS_EXCEPT_KEYS_LABEL,
    IDC_OPTIONS_EXCEPT_KEYS,       IDC_OPTIONS_NEXT_KEY_LABEL, IDC_OPTIONS_NEXT_KEY,
    IDC_OPTIONS_KEY_RESET,
};
const int kKeySequenceControlCount = sizeof(kKeySequenceControls) / sizeof(kKeySequenceControls[0]);

AdvanceOptions LoadAdvanceOptions()
{
    AdvanceOptions options;
    options.useTextShortcutsSeq = GetUseTextShortcutsSeq();
    options.useNumInTextSeq = GetUseNumInTextSeq();
    options.leadingTextShortcut = GetLeadingTextShortcut();
    options.exceptCharsInSeq = GetExceptCharsInSeq();
    options.useKeyShortcutsSeq = GetUseKeyShortcutsSeq();
    options.leadingKeyShortcut = GetLeadingKeyShortcut();
    options.exceptKeysInSeq = GetExceptKeysInSeq();
    options.waitAppOpenTimeout = GetWaitAppOpenTimeout();
    return options;
}

void SaveAdvanceOptions(const AdvanceOptions& options)
{
    // One test before the first setter, so the values are written together or not at all.
    if (!OptionPagesSave())
        return;
    SetUseTextShortcutsSeq(options.useTextShortcutsSeq);
    SetUseNumInTextSeq(options.useNumInTextSeq);
    SetLeadingTextShortcut(options.leadingTextShortcut);
    SetExceptCharsInSeq(options.exceptCharsInSeq);
    SetUseKeyShortcutsSeq(options.useKeyShortcutsSeq);
    SetLeadingKeyShortcut(options.leadingKeyShortcut);
    SetExceptKeysInSeq(options.exceptKeysInSeq);
    SetWaitAppOpenTimeout(options.waitAppOpenTimeout);
}

CString PreviewNextTextShortcut()
{
    // The text is kept before the rollback. The two calls must stay paired, or each showing of the
    // page would use up a shortcut.
    CString next = NextAutoTextShortcut();
    PrevTextShortcutSeq();
    return next;
}

CString PreviewNextKeyShortcut()
{
    HotkeyCode next = NextAutoKeyShortcut();
    // Rolls back the key sequence only; the text sequence has its own counterpart, and the two
    // must not be mixed.
    PrevKeyShortcutSeq();
    return HotkeyToText(next);
}

void ResetTextSequence()
{
    // The text sequence keeps its last text and its last number apart, so a restart has to set
    // both.
    SetLastTextShortcutSeq("");
    SetLastNumInTextSeq(-1);
}

void ResetKeySequence()
{
    // The key sequence's last value is stored as a string, although the shortcuts themselves are
    // HotkeyCode values, and it has no separate number to reset.
    SetLastKeyShortcutSeq("");
}
