// What the hook library must hold for the program's answer: the keys the program may swallow.
// Every other key is posted to the main window and goes on to the application in front at once.

#include "engine/HookEventRouting.h"

#include "engine/ChooserTypeAhead.h"
#include "engine/HookLibrary.h"
#include "hookdll/HookProtocol.h"
#include "engine/ShortcutMatcher.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "platform/AppState.h"
#include "platform/OsVersion.h"

#include <algorithm>

int KeyWaitModeFor(int appState, bool typeAheadOpen, bool typeAheadHolding, bool legacyHook)
{
    // A QuickList or the chooser is coming up: its keys must not reach the window still in front.
    if (typeAheadHolding)
        return KeyWaitKeepTypeAhead;
    // Windows 98 and Me: the program corrects the hook's modifiers from the system's state, which
    // only holds while the key waits.
    if (legacyHook || typeAheadOpen)
        return KeyWaitEvery;
    // Active: only key shortcuts and hotkeys are swallowed. Playing: only Enter ending a <pause>
    // (and the chooser's keys, above); the halt key is never swallowed.
    return appState != StateActive && appState != StatePlaying ? KeyWaitEvery : KeyWaitListed;
}

std::vector<DWORD> CollectKeyWaitCodes(const MatcherSettings& settings, const ItemList& items,
                                       const CItem* defaultItem)
{
    std::vector<DWORD> codes = items.KeyShortcutCodes();
    for (DWORD hotkey : {settings.keyFindDialog, settings.keyHideRestore, settings.keyActivateOrb,
                         settings.keyMacroWizard, settings.keyStartStopMacro, settings.keyAutoAdd})
        codes.push_back(hotkey);
    if (defaultItem)
        codes.push_back(defaultItem->m_keyShortcut);
    codes.erase(std::remove(codes.begin(), codes.end(), DWORD(0)), codes.end());
    return codes;
}

void PublishKeyWaitCodes(const MatcherSettings& settings)
{
    std::vector<DWORD> codes = CollectKeyWaitCodes(settings, GlobalItemList, DefaultItem);
    SetKeyWaitCodes(codes.data(), static_cast<int>(codes.size()));
}

void PublishKeyWaitMode()
{
    const ChooserTypeAhead& typeAhead = TheChooserTypeAhead();
    SetKeyWaitMode(
        KeyWaitModeFor(g_appState, typeAhead.IsOpen(), typeAhead.Holding(), g_osVersion == 1 || g_osVersion == 2));
}

void StartKeyWaitPublishing()
{
    // A key shortcut filed later (a document opened, an item changed) waits from then on; one
    // taken away keeps waiting until the set is published whole again, which only costs time.
    g_keyShortcutFiled = AddKeyWaitCode;
    ForgetMatcherSettings();
    PublishKeyWaitMode();
}

void StopKeyWaitPublishing()
{
    g_keyShortcutFiled = nullptr;
}
