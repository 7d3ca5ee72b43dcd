#pragma once
// The settings store: typed access to the option values in the application's registry profile
// (sections Settings_General, Settings_Settings, Settings_Network, Settings_Advance and five values
// of RecordMacroDlg), and the default item's DefItem_* values.
//
// Getters never fail: a missing or unreadable value gives its default. Setters write the registry
// at once, in both modes, and return the profile's result (callers may ignore it).
//
// Shared-options mode (g_sharedOptions, decided once at start-up for network installations):
// the getters answer from the shared-options cache, which the shared settings file filled,
// except WaitAppOpenTimeout and LastTextShortcutSeq, which always read the registry (as does
// DefItem_Macro for the default item). Writes never reach the cache, so a setter's value is not
// seen by a cached getter until the program runs without shared options.

#include "fw/CString.h"
#include "model/HotkeyText.h"

#include <windows.h>

// 0 at process start; set by start-up from the result of reading the shared settings file.
extern int g_sharedOptions;

// --- Settings_General ---------------------------------------------------------------------------
// These three take a section selector: TRUE (what every caller passes) addresses Settings_General
// with default 0; FALSE the same name in Settings_Settings with default 1. Shared mode has one
// cached value whatever the selector.
int GetAutoExpand(BOOL general);
BOOL SetAutoExpand(int value, BOOL general);
int GetCanBePartOfWord(BOOL general);
BOOL SetCanBePartOfWord(int value, BOOL general);
int GetPassTextThroughClipboard(BOOL general);
BOOL SetPassTextThroughClipboard(int value, BOOL general);

int GetAutoRecord();
BOOL SetAutoRecord(int value);

// Program hotkeys.
HotkeyCode GetKeyActivateOrb();
BOOL SetKeyActivateOrb(HotkeyCode value);
HotkeyCode GetKeyAutoAdd();
BOOL SetKeyAutoAdd(HotkeyCode value);
HotkeyCode GetKeyFindDialog();
BOOL SetKeyFindDialog(HotkeyCode value);
HotkeyCode GetKeyHideRestore();
BOOL SetKeyHideRestore(HotkeyCode value);
HotkeyCode GetKeyMacroWizard();
BOOL SetKeyMacroWizard(HotkeyCode value);
HotkeyCode GetKeyStartStopMacro();
BOOL SetKeyStartStopMacro(HotkeyCode value);

// The default item (DefaultItem) to and from its DefItem_* values.
// LoadDefaultItem fills the existing object and files it in TextShortcutMap under its text
// shortcut; SaveDefaultItem writes only DefItem_Macro in shared-options mode.
void LoadDefaultItem();
void SaveDefaultItem();

// --- Settings_Settings --------------------------------------------------------------------------
// Index of the expand-after key: 0 Space, 1 Tab, 2 period, 3 comma, 4 semicolon.
int GetExpandAfterPressing();
BOOL SetExpandAfterPressing(int value);
int GetHideMainScreenWhenLockoutIsOn();
BOOL SetHideMainScreenWhenLockoutIsOn(int value);
int GetLoadOrbKeysHidden();
BOOL SetLoadOrbKeysHidden(int value);
int GetLoadUJDFilesOnStartup();
BOOL SetLoadUJDFilesOnStartup(int value);
int GetLoadOnWidowsStartup();
BOOL SetLoadOnWidowsStartup(int value);
int GetLogMacroExecution();
BOOL SetLogMacroExecution(int value);
int GetLogTaskExecution();
BOOL SetLogTaskExecution(int value);
int GetPlaySound();
BOOL SetPlaySound(int value);
CString GetPlaySoundFileName();
BOOL SetPlaySoundFileName(const CString& value);
int GetSaveSettingsOnExit();
BOOL SetSaveSettingsOnExit(int value);
int GetShowSystemTray();
BOOL SetShowSystemTray(int value);
int GetLoadLastUJDFile();
BOOL SetLoadLastUJDFile(int value);
int GetAllowBlankName();   // set only by hand or by an imported settings file
int GetMADeadZone();       // pixels
BOOL SetMADeadZone(int value);
int GetHideWhenMinimized();
BOOL SetHideWhenMinimized(int value);
// Document paths joined with '|'.
CString GetOpenUJDFileName();
BOOL SetOpenUJDFileName(const CString& value);
// Text shortcut of the item to run after each start-up document opens.
CString GetOpenItem();
BOOL SetOpenItem(const CString& value);

// --- Settings_Network ---------------------------------------------------------------------------
int GetAllowSharedItems();
BOOL SetAllowSharedItems(int value);
CString GetSharedFilesPath();
BOOL SetSharedFilesPath(const CString& value);

// --- Settings_Advance ---------------------------------------------------------------------------
int GetWaitAppOpenTimeout();   // milliseconds; always from the registry
BOOL SetWaitAppOpenTimeout(int value);
int GetUseTextShortcutsSeq();
BOOL SetUseTextShortcutsSeq(int value);
int GetUseNumInTextSeq();
BOOL SetUseNumInTextSeq(int value);
CString GetLeadingTextShortcut();
BOOL SetLeadingTextShortcut(const CString& value);
CString GetExceptCharsInSeq();
BOOL SetExceptCharsInSeq(const CString& value);
CString GetLastTextShortcutSeq();   // always from the registry
BOOL SetLastTextShortcutSeq(const CString& value);
int GetLastNumInTextSeq();
BOOL SetLastNumInTextSeq(int value);
int GetUseKeyShortcutsSeq();
BOOL SetUseKeyShortcutsSeq(int value);
HotkeyCode GetLeadingKeyShortcut();
BOOL SetLeadingKeyShortcut(HotkeyCode value);
CString GetExceptKeysInSeq();
BOOL SetExceptKeysInSeq(const CString& value);
CString GetLastKeyShortcutSeq();
BOOL SetLastKeyShortcutSeq(const CString& value);

// --- RecordMacroDlg (written by the recording-options dialog itself) -----------------------------
int GetKM();
int GetActWnd();
int GetSaveAs();
CString GetDefWinTitle();
CString GetSelectWinTitle();

// --- The shared-options cache -------------------------------------------------------------------
// One slot per value whose getter honours shared mode, found by value name without regard to case
// ("PasstextThroughClipboard" is the slot of GetPassTextThroughClipboard). The slots start at the
// values a settings file without that line means (MADeadZone 50, LeadingTextShortcut empty,
// LeadingKeyShortcut 0 differ from the registry defaults). Only the shared settings file reader
// writes them. The setters return false when the name has no slot of that kind.
bool SetSharedOptionInt(LPCSTR valueName, int value);
bool SetSharedOptionText(LPCSTR valueName, const CString& value);
// Every slot back to its initial value (the state of a fresh process).
void ResetSharedOptionsCache();
