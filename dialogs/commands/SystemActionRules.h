#pragma once
// The system command dialog's actions: which extra controls each one shows (with the labels of the
// three number edits), the control panel applets it offers, and the tag written.

#include "fw/CString.h"

enum SystemAction {
    SystemFindFiles,
    SystemFindComputer,
    SystemRun,
    SystemShutContextMenu,
    SystemEmptyRecycleBin,
    SystemStartScreenSaver,
    SystemShutDown,
    SystemSetTime,
    SystemSetDate,
    SystemControlPanel,
    SystemActionCount
};

struct ControlPanelApplet {
    const char* word;          // what the tag carries
    const char* displayName;   // what the list shows
};
extern const ControlPanelApplet ControlPanelApplets[15];

struct SystemActionLayout {
    bool shutDown;       // "Force", the shut-down option combo box and its label
    bool numbers;        // the three number edits and their labels
    bool controlPanel;   // the applet list and its label
    // The labels' texts: the shut-down option's, then those of the first, second and third number.
    const char* optionLabel;
    const char* numberLabels[3];
};

// Every action outside 6 to 9 shows none of the extra controls.
SystemActionLayout SystemActionLayoutFor(int action);

struct SystemActionValues {
    CString shutDownOption;
    int force = 0;
    int numbers[3] = {0, 0, 0};   // first, second, third
    CString appletWord;           // empty: no applet selected
};

// The tag for the action; empty for an action outside the list and for the control panel with no
// applet selected.
CString FormatSystemAction(int action, const SystemActionValues& values);
