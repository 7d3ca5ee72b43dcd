#pragma once
// A command's prompt is the string of the same id in the string table: the status-bar text, a
// line feed, then the tooltip text. An id without a string has neither.

#include "fw/CString.h"

#include <windows.h>

CString CommandStatusText(UINT id);
CString CommandTooltip(UINT id);
