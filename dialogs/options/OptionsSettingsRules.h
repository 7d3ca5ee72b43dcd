#pragma once
// The values of the options sheet's Settings page, the check boxes that hang together, and what
// a save changes at once besides the settings.

#include "dialogs/options/OptionsPrompts.h"
#include "fw/CString.h"

#include <vector>

struct SettingsOptions {
    int expandAfterPressing = 0;   // index into kExpandAfterTexts
    int playSound = 0;
    int saveSettingsOnExit = 0;
    int showSystemTray = 0;
    int hideMainScreenWhenLockoutIsOn = 0;
    int loadOrbKeysHidden = 0;
    int loadOnWindowsStartup = 0;
    int logMacroExecution = 0;
    int logTaskExecution = 0;
    int loadLastUJDFile = 0;
    int loadUJDFilesOnStartup = 0;
    CString openUJDFileName;       // documents opened at start, joined with '|'
    CString openItem;              // text shortcut of the item run at start
    int deadZone = 100;            // mouse activation distance in pixels
    int hideWhenMinimized = 0;
};

constexpr int kExpandAfterCount = 5;
extern const char* const kExpandAfterTexts[kExpandAfterCount];
constexpr int kMinDeadZone = 1;
constexpr int kMaxDeadZone = 500;

SettingsOptions LoadSettingsOptions();
// Writes every value and then applies what takes effect at once: the gesture dead zone, the
// tray icon, the main window's visibility and the start with Windows. Does nothing at all while
// the shared settings file is in use.
void SaveSettingsOptions(const SettingsOptions& options, const OptionsFrameHost& frame);

// The check boxes that change one another when clicked.
struct SettingsChecks {
    int showSystemTray = 0;
    int loadOrbKeysHidden = 0;
    int loadLastUJDFile = 0;
    int loadUJDFilesOnStartup = 0;
};
// `clickedId` was just clicked (its new state already in `checks`); the others follow it.
void ApplySettingsInterlock(int clickedId, SettingsChecks& checks);
// The start-up document and item controls are usable only with "Open UJD files on startup".
bool StartupDocumentControlsEnabled(int openOnStartup);
// After a save: hidden when the lockout hides it and the program is locked, else shown.
bool MainWindowShownAfterSave(int hideWhenLockoutIsOn, bool locked);

// The value "ORBKeys" of HKEY_LOCAL_MACHINE's Run key: set to the quoted program path when
// `startWithWindows`, else deleted. A key that cannot be opened leaves it as it was.
void UpdateRunAtStartup(int startWithWindows, const CString& programPath);
constexpr char kRunKeyParent[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kRunValueName[] = "ORBKeys";

// What a multiple-selection open dialog returns (a folder and names separated by NULs and ended
// by two, or one full path): the folder and the full paths. False when the buffer holds nothing.
bool SplitMultiSelection(const char* buffer, CString& folder, std::vector<CString>& paths);
CString JoinDocumentPaths(const std::vector<CString>& paths);
// The folder part of a path ("C:\\Docs\\a.ujd" -> "C:\\Docs"); a path without one is its own.
CString FolderOfPath(const CString& path);
