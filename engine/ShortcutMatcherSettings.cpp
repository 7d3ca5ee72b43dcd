#include "platform/Seams.h"
#include "engine/ShortcutMatcher.h"
#include "model/Settings.h"

namespace {

// The matcher runs on every key of the desktop, and each setting is a registry read. The values are
// kept for a moment instead: a person cannot change an option and type within it, since the options
// sheet holds the keys back (it is a configuration window) while it is open.
constexpr DWORD kSettingsLifetimeMs = 250;

MatcherSettings g_cached;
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
    const DWORD now = g_clock.tickCount();
    if (!g_valid || now - g_readAt >= kSettingsLifetimeMs) {
        g_cached = ReadFromStore();
        g_readAt = now;
        g_valid = true;
    }
    return g_cached;
}

void ForgetMatcherSettings()
{
    g_valid = false;
}
