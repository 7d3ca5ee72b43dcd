/*
 * Loads and saves the item that supplies the default values, field by field, as named settings in
 * the General section. LoadDefaultItem fills the shared DefaultItem object, creating it if needed,
 * and SaveDefaultItem writes the same names back. The two lists must stay in step: a name changed
 * on one side only would make the saved value unreadable on the next load.
 */
#include "model/Settings.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "fw/CProfile.h"
#include "model/SettingsStore.h"

// The default item's values live beside the general options. Its macro text stays per user even
// in shared-options mode: a shared file cannot carry a multi-line macro.

namespace {

using SettingsSection::General;

// Ties the integer reads to the General section, so the list below names only the value and its
// fallback.
int ReadDefInt(LPCSTR name, int registryDefault)
{
    return ReadSettingInt(General, name, registryDefault);
}

} // namespace

void LoadDefaultItem()
{
    if (!DefaultItem)
        DefaultItem = new CItem;   // start-up normally made it; a missing one must not crash the load
    CItem& item = *DefaultItem;
    item.SetTextShortcut(ReadSettingText(General, "DefItem_TextShortcut", ""));
    item.m_name = ReadSettingText(General, "DefItem_Name", "DefaultMacro");
    item.m_description = ReadSettingText(General, "DefItem_Description", "This is the default macro");
    // Read from the application profile directly, not through ReadSettingText like the other
    // texts, because the macro stays per user.
    item.m_macro = AppProfile().GetProfileString(General, "DefItem_Macro", "");
    // The key shortcut is stored as a plain integer and cast back here; 0 is the fallback.
    item.m_keyShortcut = static_cast<HotkeyCode>(ReadDefInt("DefItem_HotKey", 0));
    item.m_autoExpand = ReadDefInt("DefItem_AutoExpand", 1);
    item.m_passTextThroughClipboard = ReadDefInt("DefItem_PasTextThroughClipboard", 1);
    item.m_canBePartOfWord = ReadDefInt("DefItem_CanBePartOfWord", 1);
    // Despite its name, the stored value is the deactivated flag: 1 means switched off, and the
    // fallback 0 leaves the item active. Load and save agree on this, so reversing one side would
    // flip settings already stored.
    item.m_deactivated = ReadDefInt("DefItem_Enable", 0);
    item.m_runInSeparateProcess = ReadDefInt("DefItem_RunMacroInSeparateProcess", 0);
    item.m_runAtStartup = ReadDefInt("DefItem_RunMacroAtProgramStart", 0);
    item.m_playbackSpeed = ReadDefInt("DefItem_MacroPlayBackSpeed", 0);
    // The fallback is one playback, not zero.
    item.m_repeatCount = ReadDefInt("DefItem_RepeatPlayback", 1);
    item.m_showInTray = ReadDefInt("DefItem_ShowInSystemTray", 0);
}

void SaveDefaultItem()
{
    // Without a default item nothing is written, and the stored values stay as they are.
    if (!DefaultItem)
        return;
    const CItem& item = *DefaultItem;
    // In shared-options mode the shared file decides everything but the macro text.
    bool perUser = !g_sharedOptions;
    // The function tests the mode twice because the macro write sits between the two groups. With
    // shared options on, a changed name and a changed macro result in only the macro being
    // written.
    if (perUser) {
        WriteSettingText(General, "DefItem_TextShortcut", item.m_textShortcut);
        WriteSettingText(General, "DefItem_Name", item.m_name);
        WriteSettingText(General, "DefItem_Description", item.m_description);
    }
    WriteSettingText(General, "DefItem_Macro", item.m_macro);
    // Everything below is per-user only, so a new setting that must also be saved in shared mode
    // belongs above this return.
    if (!perUser)
        return;
    WriteSettingInt(General, "DefItem_HotKey", static_cast<int>(item.m_keyShortcut));
    WriteSettingInt(General, "DefItem_AutoExpand", item.m_autoExpand);
    WriteSettingInt(General, "DefItem_PasTextThroughClipboard", item.m_passTextThroughClipboard);
    WriteSettingInt(General, "DefItem_CanBePartOfWord", item.m_canBePartOfWord);
    WriteSettingInt(General, "DefItem_Enable", item.m_deactivated);
    WriteSettingInt(General, "DefItem_RunMacroInSeparateProcess", item.m_runInSeparateProcess);
    WriteSettingInt(General, "DefItem_RunMacroAtProgramStart", item.m_runAtStartup);
    WriteSettingInt(General, "DefItem_MacroPlayBackSpeed", item.m_playbackSpeed);
    WriteSettingInt(General, "DefItem_RepeatPlayback", item.m_repeatCount);
    WriteSettingInt(General, "DefItem_ShowInSystemTray", item.m_showInTray);
}
