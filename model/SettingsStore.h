#pragma once
// The reads and writes behind the settings accessors: a read answers from the shared-options
// cache when shared mode is on and the value has a slot, otherwise from the registry.

#include "fw/CString.h"

#include <windows.h>

namespace SettingsSection {
constexpr char General[] = "Settings_General";
constexpr char Settings[] = "Settings_Settings";
constexpr char Network[] = "Settings_Network";
constexpr char Advance[] = "Settings_Advance";
constexpr char RecordMacroDlg[] = "RecordMacroDlg";
} // namespace SettingsSection

int ReadSettingInt(LPCSTR section, LPCSTR name, int registryDefault);
CString ReadSettingText(LPCSTR section, LPCSTR name, LPCSTR registryDefault);
BOOL WriteSettingInt(LPCSTR section, LPCSTR name, int value);
BOOL WriteSettingText(LPCSTR section, LPCSTR name, const CString& value);

// Changes with every write through the functions above and every change of the shared-options
// cache: a reader that keeps settings in memory compares it to know when to read again.
unsigned SettingsGeneration();
// For settings written outside these functions (an imported settings file, written by the
// registry editor).
void NoteSettingsChanged();
