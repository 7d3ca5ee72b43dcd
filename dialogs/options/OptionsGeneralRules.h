#pragma once
// The values of the options sheet's General page and how they are read and stored.

#include "model/HotkeyText.h"

struct GeneralOptions {
    int autoExpand = 0;
    int autoRecord = 0;
    int canBePartOfWord = 0;
    int passTextThroughClipboard = 0;
    HotkeyCode keyActivateOrb = 0;
    HotkeyCode keyAutoAdd = 0;
    HotkeyCode keyFindDialog = 0;
    HotkeyCode keyHideRestore = 0;
    HotkeyCode keyMacroWizard = 0;
    HotkeyCode keyStartStopMacro = 0;
};

// The flags from the general section, the six universal key shortcuts.
GeneralOptions LoadGeneralOptions();
// Writes every value; writes nothing while the shared settings file is in use.
void SaveGeneralOptions(const GeneralOptions& options);

// The option pages store nothing while the shared settings file is in use.
bool OptionPagesSave();

// The default macro after its sheet ended: written only when confirmed and the pages save.
bool DefaultItemIsSaved(bool confirmed);
