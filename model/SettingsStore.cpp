/*
 * Settings reads and writes, with an optional in-memory layer of shared options in front of the
 * registry. While g_sharedOptions is nonzero, a read looks in the cache first and goes to the
 * profile only for a name the cache does not hold. Writes go to the profile in either mode, so in
 * shared mode a value just written is not what the next read of a cached name returns. The cache
 * changes only through the shared-option setters and the reset, and these, like the writes,
 * advance one generation counter.
 */
#include "model/SettingsStore.h"

#include "fw/CProfile.h"
#include "model/Settings.h"

#include <atomic>
#include <map>

// Nonzero turns on the cache lookup. Assigning it does not advance the generation by itself.
int g_sharedOptions = 0;

namespace {

struct IntSlot {
    const char* name;
    int initial;
};

struct TextSlot {
    const char* name;
    const char* initial;
};

// What a getter answers in shared mode when the settings file had no line for the value.
// WaitAppOpenTimeout, LastTextShortcutSeq and DefItem_Macro have no slot: they stay per user.
const IntSlot kIntSlots[] = {
    {"AutoExpand", 0},
    {"AutoRecord", 0},
    {"CanBePartOfWord", 0},
    {"PassTextThroughClipboard", 0},
    {"KeyActivateOrb", 0},
    {"KeyAutoAdd", 0},
    {"KeyFindDialog", 0},
    {"KeyHideRestore", 0},
    {"KeyMacroWizard", 0},
    {"KeyStartStopMacro", 0},
    {"DefItem_HotKey", 0},
    {"DefItem_AutoExpand", 1},
    {"DefItem_PasTextThroughClipboard", 1},
    {"DefItem_CanBePartOfWord", 1},
    {"DefItem_Enable", 0},
    {"DefItem_RunMacroInSeparateProcess", 0},
    {"DefItem_RunMacroAtProgramStart", 0},
    {"DefItem_MacroPlayBackSpeed", 0},
    {"DefItem_RepeatPlayback", 1},
    {"DefItem_ShowInSystemTray", 0},
    {"ExpandAfterPressing", 0},
    {"HideMainScreenWhenLockoutIsOn", 0},
    {"LoadOrbKeysHidden", 0},
    {"LoadUJDFilesOnStartup", 0},
    {"LoadOnWidowsStartup", 0},
    {"LogMacroExecution", 0},
    {"LogTaskExecution", 0},
    {"PlaySound", 0},
    {"SaveSettingsOnExit", 0},
    {"ShowSystemTray", 0},
    {"LoadLastUJDFile", 0},
    {"AllowBlankName", 0},
    {"MADeadZone", 50},
    {"HideWhenMinimized", 0},
    {"AllowSharedItems", 0},
    {"UseTextShortcutsSeq", 0},
    {"UseNumInTextSeq", 0},
    {"LastNumInTextSeq", 0},
    {"UseKeyShortcutsSeq", 0},
    {"LeadingKeyShortcut", 0},
    {"KM", 0},
    {"ActWnd", 0},
    {"SaveAs", 1},
};

// A name belongs to one table according to its type: asking for a text value as an int finds no
// slot and falls through to the registry.
const TextSlot kTextSlots[] = {
    {"DefItem_TextShortcut", ""},
    {"DefItem_Name", "DefaultMacro"},
    {"DefItem_Description", "This is the default macro"},
    {"PlaySoundFileName", ""},
    {"OpenUJDFileName", ""},
    {"OpenItem", ""},
    {"SharedFilesPath", ""},
    {"LeadingTextShortcut", ""},
    {"ExceptCharsInSeq", ""},
    {"ExceptKeysInSeq", ""},
    {"LastKeyShortcutSeq", ""},
    {"DefWinTitle", ""},
    {"SelectWinTitle", "|"},
};

// The keys are the lower-cased slot names. Their presence decides whether a value is shared, so
// nothing but FillInitialValues may add one.
struct SharedCache {
    std::map<CString, int> ints;
    std::map<CString, CString> texts;
};

// Registry value names ignore case, and so do the slots.
CString SlotKey(LPCSTR name)
{
    CString key(name);
    key.MakeLower();
    return key;
}

void FillInitialValues(SharedCache& cache)
{
    cache.ints.clear();
    cache.texts.clear();
    for (const IntSlot& slot : kIntSlots)
        cache.ints[SlotKey(slot.name)] = slot.initial;
    for (const TextSlot& slot : kTextSlots)
        cache.texts[SlotKey(slot.name)] = slot.initial;
}

// Filled on first use, so a shared read before any settings file was loaded finds the initial
// values.
SharedCache& Cache()
{
    static SharedCache cache = [] {
        SharedCache fresh;
        FillInitialValues(fresh);
        return fresh;
    }();
    return cache;
}

} // namespace

int ReadSettingInt(LPCSTR section, LPCSTR name, int registryDefault)
{
    // The section plays no part in the lookup, so a slot name has to be unique across sections. A
    // slot also overrides registryDefault: MADeadZone answers 50 until the cache is given another
    // value, whatever the caller passes.
    if (g_sharedOptions) {
        auto slot = Cache().ints.find(SlotKey(name));
        if (slot != Cache().ints.end())
            return slot->second;
    }
    return static_cast<int>(AppProfile().GetProfileInt(section, name, registryDefault));
}

CString ReadSettingText(LPCSTR section, LPCSTR name, LPCSTR registryDefault)
{
    if (g_sharedOptions) {
        auto slot = Cache().texts.find(SlotKey(name));
        if (slot != Cache().texts.end())
            return slot->second;
    }
    return AppProfile().GetProfileString(section, name, registryDefault);
}

namespace {
std::atomic<unsigned> s_generation{0};
} // namespace

unsigned SettingsGeneration()
{
    return s_generation.load();
}

void NoteSettingsChanged()
{
    ++s_generation;
}

BOOL WriteSettingInt(LPCSTR section, LPCSTR name, int value)
{
    // Advanced whether or not the write succeeds; a failed write merely costs readers one needless
    // reload.
    ++s_generation;
    return AppProfile().WriteProfileInt(section, name, value);
}

BOOL WriteSettingText(LPCSTR section, LPCSTR name, const CString& value)
{
    ++s_generation;
    return AppProfile().WriteProfileString(section, name, value);
}

// Returns false for a name without an int slot and leaves cache and generation alone, so unknown
// names in a settings file cannot add entries.
bool SetSharedOptionInt(LPCSTR valueName, int value)
{
    auto slot = Cache().ints.find(SlotKey(valueName));
    if (slot == Cache().ints.end())
        return false;
    slot->second = value;
    ++s_generation;
    return true;
}

bool SetSharedOptionText(LPCSTR valueName, const CString& value)
{
    auto slot = Cache().texts.find(SlotKey(valueName));
    if (slot == Cache().texts.end())
        return false;
    slot->second = value;
    ++s_generation;
    return true;
}

// Puts the initial values back over everything set before; g_sharedOptions keeps its value.
void ResetSharedOptionsCache()
{
    FillInitialValues(Cache());
    ++s_generation;
}
