#pragma once
// The controls of a time schedule (res ids IDC_TASK_*: the pickers, "Run indefinitely", the period
// combo box, the interval edit and "Current time"), shared by every dialog that shows them. The
// dialog keeps a TaskTimeValues and calls these from its own data exchange and handlers.

#include "dialogs/tasks/TaskTimeRules.h"

#include <windows.h>

class CDataExchange;

// Fills the period combo box with its entries (once, when the dialog is made).
void FillTaskPeriodCombo(HWND dialog);
// Moves the values into the controls, or back with the interval checked (an interval below 1
// fails the exchange, see TaskInterval.h).
void ExchangeTaskTime(CDataExchange* dx, TaskTimeValues& values);
// The end pickers enabled exactly when the task does not run indefinitely.
void EnableTaskEndPickers(HWND dialog, int runIndefinitely);
// Whether Ctrl is held now, for "Current time".
bool TaskCtrlHeld();
