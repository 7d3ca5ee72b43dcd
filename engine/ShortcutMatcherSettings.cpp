#include "platform/Seams.h"
#include "engine/ShortcutMatcher.h"
#include "engine/HookEventRouting.h"
#include "model/Settings.h"
#include "model/SettingsStore.h"

namespace {

// The matcher runs on every key of the desktop, and each setting is a registry read (several
// failing key opens each while the section does not exist yet). The values are read once and
// again after a setting was written, when told to forget them, and otherwise at most every few
// seconds, for a writer outside the program (another of its processes, a registry editor).
constexpr DWORD kSettingsLifetimeMs = 3000;

MatcherSettings g_cached;
unsigned g_readGeneration = 0;
DWORD g_readAt = 0;
bool g_valid = false;

MatcherSettings ReadFromStore()
{
    MatcherSettings settings;
    settings.keyFindDialog = GetKeyFindDialog();
    settings.keyHideRestore = GetKeyHideRestore();
    settings.keyActivateOrb = GetKeyActivateOrb();
    settings.keyMacroWizard = GetKeyMacroWizard();
    settings.keyStartStopMacro = GetKeyStartStopMacro();
    settings.keyAutoAdd = GetKeyAutoAdd();
    settings.expandAfterPressing = GetExpandAfterPressing();
    return settings;
}

}  // namespace

MatcherSettings ReadMatcherSettings()
{
    const unsigned generation = SettingsGeneration();
    const DWORD now = g_clock.tickCount();
    if (!g_valid || generation != g_readGeneration || now - g_readAt >= kSettingsLifetimeMs) {
        g_cached = ReadFromStore();
        g_readGeneration = generation;
        g_readAt = now;
        g_valid = true;
        // The hotkeys are among the keys the hook library must hold for an answer.
        PublishKeyWaitCodes(g_cached);
    }
    return g_cached;
}

void ForgetMatcherSettings()
{
    g_valid = false;
    ReadMatcherSettings();
}
