#pragma once
// A report list view of task rows: its seven columns, and its rows filled from a document with the
// task-row computation (redrawing off meanwhile; each row's data is its task).

#include <windows.h>

class COrbKeysDoc;

void InsertTaskColumns(HWND list);
// Replaces every row with the document's task rows as seen now.
void FillTaskRows(HWND list, const COrbKeysDoc& document);
