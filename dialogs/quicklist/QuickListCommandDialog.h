#pragma once
// The Insert QuickList dialog as the command catalogue and its "QuickList..." entry open it: a
// QuickList of letters, as many rows as it has, at the mouse, on top and open until closed.

class CInsertQuickListDlg;
class CString;
class CWnd;

void PresetCatalogueQuickList(CInsertQuickListDlg& dialog);

// Runs the preset dialog; TRUE with the tag in `result` on Insert. The catalogue's action is unused.
bool RunQuickListCommandDialog(CWnd* parent, int action, CString& result);
