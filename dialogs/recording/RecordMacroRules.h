#pragma once
// The rules of the recording options dialog (RecordMacroDlg.h): which controls are enabled, the
// packed KM value and the window-title history with its saved form.

#include "fw/CString.h"

#include <vector>

// The most titles the saved history keeps.
constexpr int kMaxTitleHistory = 12;

struct RecordOptionsEnabling {
    bool mouse = false;          // "Mouse"
    bool mouseMoves = false;     // the movements box
    bool ok = false;             // "Record Now" / "OK"
    bool defaultTitle = false;   // edit of the default window title
    bool titleCombo = false;     // the entered or selected title
};

// Mouse is off with the capture choice, movements need an enabled and ticked Mouse, and something
// must be recorded for OK.
RecordOptionsEnabling DecideRecordOptionsEnabling(int keyboard, int mouse, int activation);

// KM: bit 0 keyboard, bit 1 mouse, bit 2 mouse movements.
int PackRecordKM(int keyboard, int mouse, int mouseMoves);
struct RecordKM {
    int keyboard;
    int mouse;
    int mouseMoves;
};
RecordKM UnpackRecordKM(int km);

// The saved history: every piece that ends with "|" in order (an empty one too); text after the
// last "|" is dropped.
std::vector<CString> ParseTitleHistory(const CString& saved);
// The first kMaxTitleHistory titles, each followed by "|".
CString BuildTitleHistory(const std::vector<CString>& titles);
// The typed title, trimmed, goes to the top unless it is empty or already listed (exact match).
void AddTitleToHistory(std::vector<CString>& titles, CString typed);
