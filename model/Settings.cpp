/*
 * Fixes the section, value name and default of the program's options and gives them typed access.
 * A getter hands these to ReadSettingInt or ReadSettingText, and a setter hands the section, name
 * and new value to WriteSettingInt or WriteSettingText. No state is kept here, and no value is
 * range-checked in either direction, so callers get what was stored. SettingsFile.cpp repeats the
 * names in its own tables: a renamed value must be changed there too, and data stored under the
 * old name would no longer be found.
 */
#include "model/Settings.h"

#include "model/SettingsStore.h"

// Where a getter and its setter spell a value name differently, both spellings are kept: the
// registry matches names without regard to case, so they address one value, and the settings
// file carries the setter's spelling.

namespace {

// Ctrl held, with the Ctrl key itself as the key: only the modifiers matter to the numbering.
constexpr HotkeyCode kDefaultLeadingKeyShortcut = MakeHotkey(HotkeyCtrl, VK_CONTROL);

// Chooses between the two homes of the three options that take a selector. Getter and setter must
// be given the same selector, because the two sections hold separate registry values.
LPCSTR SelectorSection(BOOL general)
{
    return general ? SettingsSection::General : SettingsSection::Settings;
}

// Goes with SelectorSection, since the default belongs to the section: with nothing stored,
// GetAutoExpand(TRUE) reads Settings_General and gives 0, while GetAutoExpand(FALSE) reads
// Settings_Settings and gives 1.
int SelectorDefault(BOOL general)
{
    return general ? 0 : 1;
}

} // namespace

int GetAutoExpand(BOOL general)
{
    return ReadSettingInt(SelectorSection(general), "AutoExpand", SelectorDefault(general));
}

// Changes one of the two stored values; the one under the other selector keeps its old content.
BOOL SetAutoExpand(int value, BOOL general)
{
    return WriteSettingInt(SelectorSection(general), "AutoExpand", value);
}

int GetCanBePartOfWord(BOOL general)
{
    return ReadSettingInt(SelectorSection(general), "CanBePartOfWord", SelectorDefault(general));
}

BOOL SetCanBePartOfWord(int value, BOOL general)
{
    return WriteSettingInt(SelectorSection(general), "CanBePartOfWord", value);
}

int GetPassTextThroughClipboard(BOOL general)
{
    return ReadSettingInt(SelectorSection(general), "PassTextThroughClipboard", SelectorDefault(general));
}

BOOL SetPassTextThroughClipboard(int value, BOOL general)
{
    // This spelling is also the one in kFileValues and kSharedKeys. Those two must agree to the
    // letter, because ReadSharedLine compares names with regard to case.
    return WriteSettingInt(SelectorSection(general), "PasstextThroughClipboard", value);
}

int GetAutoRecord()
{
    return ReadSettingInt(SettingsSection::General, "AutoRecord", 0);
}

BOOL SetAutoRecord(int value)
{
    return WriteSettingInt(SettingsSection::General, "AutoRecord", value);
}

// A hotkey code is stored as a plain integer and cast on the way in and out. All six program
// hotkeys work this way, with 0 as the value when nothing is stored.
HotkeyCode GetKeyActivateOrb()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyActivateOrb", static_cast<int>(0)));
}

// The integer form is what the settings file shows as eight hexadecimal digits and what ParseHex
// turns back into a number.
BOOL SetKeyActivateOrb(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyActivateOrb", static_cast<int>(value));
}

HotkeyCode GetKeyAutoAdd()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyAutoAdd", static_cast<int>(0)));
}

BOOL SetKeyAutoAdd(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyAutoAdd", static_cast<int>(value));
}

HotkeyCode GetKeyFindDialog()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyFindDialog", static_cast<int>(0)));
}

BOOL SetKeyFindDialog(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyFindDialog", static_cast<int>(value));
}

HotkeyCode GetKeyHideRestore()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyHideRestore", static_cast<int>(0)));
}

BOOL SetKeyHideRestore(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyHideRestore", static_cast<int>(value));
}

HotkeyCode GetKeyMacroWizard()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyMacroWizard", static_cast<int>(0)));
}

BOOL SetKeyMacroWizard(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyMacroWizard", static_cast<int>(value));
}

HotkeyCode GetKeyStartStopMacro()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::General, "KeyStartStopMacro", static_cast<int>(0)));
}

BOOL SetKeyStartStopMacro(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::General, "KeyStartStopMacro", static_cast<int>(value));
}

// The stored value is an index, not a flag, so kSharedKeys lists it as a Number: read as a Flag,
// index 3 would come back as 0.
int GetExpandAfterPressing()
{
    return ReadSettingInt(SettingsSection::Settings, "ExpandAfterPressing", 0);
}

BOOL SetExpandAfterPressing(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "ExpandAfterPressing", value);
}

int GetHideMainScreenWhenLockoutIsOn()
{
    return ReadSettingInt(SettingsSection::Settings, "HideMainScreenWhenLockoutIsOn", 0);
}

BOOL SetHideMainScreenWhenLockoutIsOn(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "HideMainScreenWhenLockoutIsOn", value);
}

int GetLoadOrbKeysHidden()
{
    return ReadSettingInt(SettingsSection::Settings, "LoadOrbKeysHidden", 0);
}

BOOL SetLoadOrbKeysHidden(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LoadOrbKeysHidden", value);
}

int GetLoadUJDFilesOnStartup()
{
    return ReadSettingInt(SettingsSection::Settings, "LoadUJDFilesOnStartup", 0);
}

BOOL SetLoadUJDFilesOnStartup(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LoadUJDFilesOnStartup", value);
}

// The value name is spelled exactly like this in kFileValues and kSharedKeys as well. Correcting
// it here alone would leave the stored option unread and the imported one unused.
int GetLoadOnWidowsStartup()
{
    return ReadSettingInt(SettingsSection::Settings, "LoadOnWidowsStartup", 0);
}

BOOL SetLoadOnWidowsStartup(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LoadOnWidowsStartup", value);
}

int GetLogMacroExecution()
{
    return ReadSettingInt(SettingsSection::Settings, "LogMacroExecution", 0);
}

BOOL SetLogMacroExecution(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LogMacroExecution", value);
}

int GetLogTaskExecution()
{
    return ReadSettingInt(SettingsSection::Settings, "LogTaskExecution", 0);
}

BOOL SetLogTaskExecution(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LogTaskExecution", value);
}

int GetPlaySound()
{
    return ReadSettingInt(SettingsSection::Settings, "PlaySound", 0);
}

BOOL SetPlaySound(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "PlaySound", value);
}

// BuildSettingsFileText leaves this value out of an export, but a file that contains it is still
// honoured by both ReadSharedLine and BuildRegistryEditorCopy.
CString GetPlaySoundFileName()
{
    return ReadSettingText(SettingsSection::Settings, "PlaySoundFileName", "");
}

BOOL SetPlaySoundFileName(const CString& value)
{
    return WriteSettingText(SettingsSection::Settings, "PlaySoundFileName", value);
}

int GetSaveSettingsOnExit()
{
    return ReadSettingInt(SettingsSection::Settings, "SaveSettingsOnExit", 0);
}

BOOL SetSaveSettingsOnExit(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "SaveSettingsOnExit", value);
}

int GetShowSystemTray()
{
    return ReadSettingInt(SettingsSection::Settings, "ShowSystemTray", 0);
}

BOOL SetShowSystemTray(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "ShowSystemTray", value);
}

int GetLoadLastUJDFile()
{
    return ReadSettingInt(SettingsSection::Settings, "LoadLastUJDFile", 0);
}

BOOL SetLoadLastUJDFile(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "LoadLastUJDFile", value);
}

// Kept as a Number in kSharedKeys, so a value such as 2 in a shared file arrives as 2 and is not
// reduced to 0 or 1.
int GetAllowBlankName()
{
    return ReadSettingInt(SettingsSection::Settings, "AllowBlankName", 0);
}

// The default of 100 holds for the registry and appears in an export as dword:00000064; the
// shared-options cache starts at 50 instead.
int GetMADeadZone()
{
    return ReadSettingInt(SettingsSection::Settings, "MADeadZone", 100);
}

BOOL SetMADeadZone(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "MADeadZone", value);
}

// Like PlaySoundFileName, accepted from a settings file but not written to one by the export.
int GetHideWhenMinimized()
{
    return ReadSettingInt(SettingsSection::Settings, "HideWhenMinimized", 0);
}

BOOL SetHideWhenMinimized(int value)
{
    return WriteSettingInt(SettingsSection::Settings, "HideWhenMinimized", value);
}

// Returns the joined text as stored; splitting it at the separators is left to the caller.
CString GetOpenUJDFileName()
{
    return ReadSettingText(SettingsSection::Settings, "OpenUJDFilename", "");
}

BOOL SetOpenUJDFileName(const CString& value)
{
    return WriteSettingText(SettingsSection::Settings, "OpenUJDFileName", value);
}

CString GetOpenItem()
{
    return ReadSettingText(SettingsSection::Settings, "OpenItem", "");
}

BOOL SetOpenItem(const CString& value)
{
    return WriteSettingText(SettingsSection::Settings, "OpenItem", value);
}

int GetAllowSharedItems()
{
    return ReadSettingInt(SettingsSection::Network, "AllowSharedItems", 0);
}

BOOL SetAllowSharedItems(int value)
{
    return WriteSettingInt(SettingsSection::Network, "AllowSharedItems", value);
}

// The path goes into the settings file with single backslashes. They are doubled only in the copy
// made for the registry editor.
CString GetSharedFilesPath()
{
    return ReadSettingText(SettingsSection::Network, "SharedFilesPath", "");
}

BOOL SetSharedFilesPath(const CString& value)
{
    return WriteSettingText(SettingsSection::Network, "SharedFilesPath", value);
}

// The default is five seconds, exported as dword:00001388. As the value is never answered from the
// shared cache, kSharedKeys has no entry for it, and such a line in a shared file is passed over.
int GetWaitAppOpenTimeout()
{
    return ReadSettingInt(SettingsSection::Advance, "WaitAppOpenTimeout", 5000);
}

BOOL SetWaitAppOpenTimeout(int value)
{
    return WriteSettingInt(SettingsSection::Advance, "WaitAppOpenTimeout", value);
}

int GetUseTextShortcutsSeq()
{
    return ReadSettingInt(SettingsSection::Advance, "UseTextShortcutsSeq", 0);
}

BOOL SetUseTextShortcutsSeq(int value)
{
    return WriteSettingInt(SettingsSection::Advance, "UseTextShortcutsSeq", value);
}

int GetUseNumInTextSeq()
{
    return ReadSettingInt(SettingsSection::Advance, "UseNumInTextSeq", 0);
}

BOOL SetUseNumInTextSeq(int value)
{
    return WriteSettingInt(SettingsSection::Advance, "UseNumInTextSeq", value);
}

// A missing registry value means "a", whereas a shared file without the line means an empty text.
CString GetLeadingTextShortcut()
{
    return ReadSettingText(SettingsSection::Advance, "LeadingTextShortcut", "a");
}

BOOL SetLeadingTextShortcut(const CString& value)
{
    return WriteSettingText(SettingsSection::Advance, "LeadingTextShortcut", value);
}

CString GetExceptCharsInSeq()
{
    return ReadSettingText(SettingsSection::Advance, "ExceptCharsInSeq", "");
}

BOOL SetExceptCharsInSeq(const CString& value)
{
    return WriteSettingText(SettingsSection::Advance, "ExceptCharsInSeq", value);
}

// Exported with the other values but absent from kSharedKeys, so each user's own registry decides
// even when options are shared.
CString GetLastTextShortcutSeq()
{
    return ReadSettingText(SettingsSection::Advance, "LastTextShortcutSeq", "");
}

BOOL SetLastTextShortcutSeq(const CString& value)
{
    return WriteSettingText(SettingsSection::Advance, "LastTextShortcutSeq", value);
}

int GetLastNumInTextSeq()
{
    return ReadSettingInt(SettingsSection::Advance, "LastNumInTextSeq", 0);
}

BOOL SetLastNumInTextSeq(int value)
{
    return WriteSettingInt(SettingsSection::Advance, "LastNumInTextSeq", value);
}

int GetUseKeyShortcutsSeq()
{
    return ReadSettingInt(SettingsSection::Advance, "UseKeyShortcutsSeq", 0);
}

BOOL SetUseKeyShortcutsSeq(int value)
{
    return WriteSettingInt(SettingsSection::Advance, "UseKeyShortcutsSeq", value);
}

// With nothing stored, the answer is the Ctrl-with-Ctrl code built at compile time, not the 0 that
// the program hotkeys fall back to.
HotkeyCode GetLeadingKeyShortcut()
{
    return static_cast<HotkeyCode>(ReadSettingInt(SettingsSection::Advance, "LeadingKeyShortcut", static_cast<int>(kDefaultLeadingKeyShortcut)));
}

BOOL SetLeadingKeyShortcut(HotkeyCode value)
{
    return WriteSettingInt(SettingsSection::Advance, "LeadingKeyShortcut", static_cast<int>(value));
}

CString GetExceptKeysInSeq()
{
    return ReadSettingText(SettingsSection::Advance, "ExceptKeysInSeq", "");
}

BOOL SetExceptKeysInSeq(const CString& value)
{
    return WriteSettingText(SettingsSection::Advance, "ExceptKeysInSeq", value);
}

// Unlike LastTextShortcutSeq, this one has an entry in kSharedKeys, so under shared options it
// answers with the file's text.
CString GetLastKeyShortcutSeq()
{
    return ReadSettingText(SettingsSection::Advance, "LastKeyShortcutSeq", "");
}

// Under shared options the new text reaches the registry but GetLastKeyShortcutSeq goes on
// returning the cached one, so a caller must not expect to read back what it just stored.
BOOL SetLastKeyShortcutSeq(const CString& value)
{
    return WriteSettingText(SettingsSection::Advance, "LastKeyShortcutSeq", value);
}

// Section and name of this and the next four getters must stay equal to what the recording-options
// dialog writes, as there is no setter here to keep the two sides together.
int GetKM()
{
    return ReadSettingInt(SettingsSection::RecordMacroDlg, "KM", 0);
}

int GetActWnd()
{
    return ReadSettingInt(SettingsSection::RecordMacroDlg, "ActWnd", 0);
}

// Falls back to 1, unlike GetKM and GetActWnd, which fall back to 0.
int GetSaveAs()
{
    return ReadSettingInt(SettingsSection::RecordMacroDlg, "SaveAs", 1);
}

CString GetDefWinTitle()
{
    return ReadSettingText(SettingsSection::RecordMacroDlg, "DefWinTitle", "");
}

// A missing value yields a lone separator rather than an empty text, and the export writes that
// same "|" into the file.
CString GetSelectWinTitle()
{
    return ReadSettingText(SettingsSection::RecordMacroDlg, "SelectWinTitle", "|");
}
