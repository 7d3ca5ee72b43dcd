#pragma once
// Small helpers the action-list command dialogs share for their lists and controls.

#include "dialogs/commands/CommandDialogParts.h"

#include <windows.h>

#include <initializer_list>
#include <vector>

// Replaces a combo box's list with the texts, in order.
inline void FillComboBox(HWND combo, const std::vector<const char*>& texts)
{
    FillComboTexts(combo, texts.data(), static_cast<int>(texts.size()));
}

inline void FillComboBox(HWND combo, std::initializer_list<const char*> texts)
{
    FillComboBox(combo, std::vector<const char*>(texts));
}

inline void EnableControls(std::initializer_list<HWND> controls, bool enable)
{
    for (HWND control : controls)
        EnableWindow(control, enable ? TRUE : FALSE);
}

inline void ShowControls(std::initializer_list<HWND> controls, bool show)
{
    for (HWND control : controls)
        ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

// True for the notification that the action list (or another list) sends when a choice is confirmed.
inline bool IsListChoiceConfirmed(WPARAM wParam, LPARAM lParam, int id)
{
    return lParam && LOWORD(wParam) == id && HIWORD(wParam) == CBN_SELENDOK;
}
