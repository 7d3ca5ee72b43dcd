/*
 * Holds the Settings page's logic apart from its controls: loading and storing the values, linking
 * the check boxes, and handling document paths. Saving does more than store, since it also updates
 * the gesture dead zone, calls the frame host and edits the Run key. The path functions serve the
 * open dialog: SplitMultiSelection turns its buffer into full paths, and JoinDocumentPaths makes
 * one string of them for the page's edit.
 */
#include "dialogs/options/OptionsSettingsRules.h"

#include "dialogs/options/OptionsGeneralRules.h"
#include "engine/MouseGesture.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "res/resource.h"

#include <cstring>

// The position is what gets stored: 0 is the spacebar, 3 the comma. Reordering the texts would
// change the meaning of settings already saved.
const char* const kExpandAfterTexts[kExpandAfterCount] = {"Spacebar", "Tab ", ". Period", ", Comma", "; Semicolon"};

SettingsOptions LoadSettingsOptions()
{
    SettingsOptions options;
    options.expandAfterPressing = GetExpandAfterPressing();
    options.playSound = GetPlaySound();
    options.saveSettingsOnExit = GetSaveSettingsOnExit();
    options.showSystemTray = GetShowSystemTray();
    options.hideMainScreenWhenLockoutIsOn = GetHideMainScreenWhenLockoutIsOn();
    options.loadOrbKeysHidden = GetLoadOrbKeysHidden();
    options.loadOnWindowsStartup = GetLoadOnWidowsStartup();
    options.logMacroExecution = GetLogMacroExecution();
    options.logTaskExecution = GetLogTaskExecution();
    options.loadLastUJDFile = GetLoadLastUJDFile();
    options.loadUJDFilesOnStartup = GetLoadUJDFilesOnStartup();
    options.openUJDFileName = GetOpenUJDFileName();
    options.openItem = GetOpenItem();
    options.deadZone = GetMADeadZone();
    options.hideWhenMinimized = GetHideWhenMinimized();
    return options;
}

void SaveSettingsOptions(const SettingsOptions& options, const OptionsFrameHost& frame)
{
    // Leaving here also skips the live effects below, so the running program and the Run key stay
    // in step with the unchanged settings.
    if (!OptionPagesSave())
        return;
    SetExpandAfterPressing(options.expandAfterPressing);
    SetHideMainScreenWhenLockoutIsOn(options.hideMainScreenWhenLockoutIsOn);
    SetLoadOrbKeysHidden(options.loadOrbKeysHidden);
    SetLoadOnWidowsStartup(options.loadOnWindowsStartup);
    SetLogMacroExecution(options.logMacroExecution);
    SetLogTaskExecution(options.logTaskExecution);
    SetLoadUJDFilesOnStartup(options.loadUJDFilesOnStartup);
    SetOpenUJDFileName(options.openUJDFileName);
    SetOpenItem(options.openItem);
    SetPlaySound(options.playSound);
    SetSaveSettingsOnExit(options.saveSettingsOnExit);
    SetHideWhenMinimized(options.hideWhenMinimized);
    SetShowSystemTray(options.showSystemTray);
    SetLoadLastUJDFile(options.loadLastUJDFile);
    SetMADeadZone(options.deadZone);
    // The gesture code's global is set as well as the stored value, so the new distance counts
    // without a restart.
    g_gestureDeadZone = options.deadZone;

    frame.setTrayIcon(options.showSystemTray != 0);
    frame.showMainWindow(MainWindowShownAfterSave(options.hideMainScreenWhenLockoutIsOn, frame.isLocked()));
    // Runs on each permitted save, whether or not the option changed, so the entry is rewritten
    // with the current program path.
    UpdateRunAtStartup(options.loadOnWindowsStartup, GetProgramPath());
}

// Changes only the partner of the clicked box, never the clicked box itself. Checking load-last
// with open-on-startup set turns 1, 1 into 1, 0; clearing either one leaves the other alone, so
// both may be off.
void ApplySettingsInterlock(int clickedId, SettingsChecks& checks)
{
    switch (clickedId) {
    case IDC_OPTIONS_OPEN_ON_STARTUP:
        if (checks.loadUJDFilesOnStartup)
            checks.loadLastUJDFile = 0;
        break;
    case IDC_OPTIONS_LOAD_LAST:
        if (checks.loadLastUJDFile)
            checks.loadUJDFilesOnStartup = 0;
        break;
    case IDC_OPTIONS_LOAD_HIDDEN:
        // Hidden with no tray icon would leave no way back to the window.
        if (checks.loadOrbKeysHidden)
            checks.showSystemTray = 1;
        break;
    case IDC_OPTIONS_TRAY_ICON:
        // Clearing the tray icon drops hidden loading too, but checking it does not turn hidden
        // loading on.
        if (!checks.showSystemTray)
            checks.loadOrbKeysHidden = 0;
        break;
    default:
        break;
    }
}

bool StartupDocumentControlsEnabled(int openOnStartup)
{
    return openOnStartup != 0;
}

bool MainWindowShownAfterSave(int hideWhenLockoutIsOn, bool locked)
{
    // Both conditions are needed to hide: hide 1 and locked gives false, while hide 1 and unlocked
    // gives true.
    return !(hideWhenLockoutIsOn && locked);
}

void UpdateRunAtStartup(int startWithWindows, const CString& programPath)
{
    HKEY parent = nullptr;
    // The parent is opened instead of Run itself, so that Run can be created beneath it if it does
    // not exist.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKeyParent, 0, KEY_READ | KEY_WRITE, &parent) != ERROR_SUCCESS)
        return;   // no rights to the machine's keys: left as it was, silently
    HKEY run = nullptr;
    if (startWithWindows) {
        if (RegCreateKeyExA(parent, "Run", 0, nullptr, 0, KEY_WRITE, nullptr, &run, nullptr) == ERROR_SUCCESS) {
            // Quoted, so that a program folder with blanks cannot be read as a shorter program path.
            CString command = "\"" + programPath + "\"";
            // The size counts the terminating NUL, as REG_SZ data requires: a 10-character path
            // becomes 12 with quotes and 13 bytes here.
            RegSetValueExA(run, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCSTR>(command)),
                           static_cast<DWORD>(command.GetLength() + 1));
            RegCloseKey(run);
        }
    } else if (RegOpenKeyExA(parent, "Run", 0, KEY_WRITE, &run) == ERROR_SUCCESS) {
        // If the value is not there, the call fails and its result is ignored, so switching off
        // twice does no harm.
        RegDeleteValueA(run, kRunValueName);
        RegCloseKey(run);
    }
    RegCloseKey(parent);
}

bool SplitMultiSelection(const char* buffer, CString& folder, std::vector<CString>& paths)
{
    // Emptied first, so a false return leaves no paths from an earlier call; folder is not touched
    // in that case.
    paths.clear();
    if (!buffer || !*buffer)
        return false;
    const char* first = buffer;
    // Steps past the first string. Another NUL there means a single full path; otherwise the first
    // string is the folder and the names follow. The buffer must therefore end with two NULs.
    const char* next = first + std::strlen(first) + 1;
    if (!*next) {
        // One file: the whole path.
        paths.emplace_back(first);
        folder = FolderOfPath(first);
        return true;
    }
    folder = first;
    // A drive root such as "C:\" already ends in a backslash; adding another would double it.
    CString separator = (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\') ? "" : "\\";
    // For the folder "C:\Docs" followed by "a.ujd" and "b.ujd", this yields "C:\Docs\a.ujd" and
    // "C:\Docs\b.ujd", stopping at the empty string after the last name.
    for (; *next; next += std::strlen(next) + 1)
        paths.push_back(folder + separator + next);
    return true;
}

CString JoinDocumentPaths(const std::vector<CString>& paths)
{
    CString joined;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The separator goes before each path but the first, so one path has none and an empty
        // list gives an empty string. Windows file names cannot contain '|', which keeps the
        // joined text unambiguous.
        if (i)
            joined += "|";
        joined += paths[i];
    }
    return joined;
}

CString FolderOfPath(const CString& path)
{
    // ReverseFind gives -1 when there is no backslash. In "C:\Docs\a.ujd" the last one is at index
    // 7, and the first 7 characters are "C:\Docs".
    int slash = path.ReverseFind('\\');
    return slash < 0 ? path : path.Left(slash);
}
