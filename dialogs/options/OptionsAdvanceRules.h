#pragma once
// The values of the options sheet's Advanced page: the automatic sequential shortcuts, their
// previews and resets, and the opening-application timeout.

#include "fw/CString.h"
#include "model/HotkeyText.h"

struct AdvanceOptions {
    int useTextShortcutsSeq = 0;
    int useNumInTextSeq = 0;
    CString leadingTextShortcut;
    CString exceptCharsInSeq;
    int useKeyShortcutsSeq = 0;
    HotkeyCode leadingKeyShortcut = 0;
    CString exceptKeysInSeq;
    int waitAppOpenTimeout = 0;   // milliseconds
};

AdvanceOptions LoadAdvanceOptions();
// Writes every value; nothing while the shared settings file is in use.
void SaveAdvanceOptions(const AdvanceOptions& options);

// The next automatic shortcut, shown without being used: the sequence is advanced and rolled
// back at once (both steps store the sequence).
CString PreviewNextTextShortcut();
CString PreviewNextKeyShortcut();
// The sequences start again; stored at once, also while the shared settings file is in use.
void ResetTextSequence();
void ResetKeySequence();

// The controls that only the text or the key sequence's check box makes usable.
extern const int kTextSequenceControls[];
extern const int kTextSequenceControlCount;
extern const int kKeySequenceControls[];
extern const int kKeySequenceControlCount;
