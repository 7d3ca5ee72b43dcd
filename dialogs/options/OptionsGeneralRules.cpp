/*
 * Moves the General page's values between GeneralOptions and the settings accessors, and holds the
 * test that decides whether option pages may write. OptionPagesSave looks at g_sharedOptions on
 * each call, so the answer can differ between loading a page and saving it.
 */
#include "dialogs/options/OptionsGeneralRules.h"

#include "model/Settings.h"

bool OptionPagesSave()
{
    return !g_sharedOptions;
}

bool DefaultItemIsSaved(bool confirmed)
{
    return confirmed && OptionPagesSave();
}

GeneralOptions LoadGeneralOptions()
{
    GeneralOptions options;
    // The three getters called with TRUE have setters in SaveGeneralOptions that pass TRUE as
    // well; keep both sides the same when changing one.
    options.autoExpand = GetAutoExpand(TRUE);
    options.autoRecord = GetAutoRecord();
    options.canBePartOfWord = GetCanBePartOfWord(TRUE);
    options.passTextThroughClipboard = GetPassTextThroughClipboard(TRUE);
    options.keyActivateOrb = GetKeyActivateOrb();
    options.keyAutoAdd = GetKeyAutoAdd();
    options.keyFindDialog = GetKeyFindDialog();
    options.keyHideRestore = GetKeyHideRestore();
    options.keyMacroWizard = GetKeyMacroWizard();
    options.keyStartStopMacro = GetKeyStartStopMacro();
    return options;
}

void SaveGeneralOptions(const GeneralOptions& options)
{
    // Tested before the first setter, so a blocked save writes none of the ten values rather than
    // some of them.
    if (!OptionPagesSave())
        return;
    SetAutoExpand(options.autoExpand, TRUE);
    SetAutoRecord(options.autoRecord);
    SetCanBePartOfWord(options.canBePartOfWord, TRUE);
    SetPassTextThroughClipboard(options.passTextThroughClipboard, TRUE);
    SetKeyActivateOrb(options.keyActivateOrb);
    SetKeyAutoAdd(options.keyAutoAdd);
    SetKeyFindDialog(options.keyFindDialog);
    SetKeyHideRestore(options.keyHideRestore);
    SetKeyMacroWizard(options.keyMacroWizard);
    SetKeyStartStopMacro(options.keyStartStopMacro);
}
