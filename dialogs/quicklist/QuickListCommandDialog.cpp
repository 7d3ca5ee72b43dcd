/*
 * Opens the Insert QuickList dialog with fixed start values and hands back its tag.
 */
#include "dialogs/quicklist/QuickListCommandDialog.h"

#include "dialogs/quicklist/InsertQuickListDlg.h"

void PresetCatalogueQuickList(CInsertQuickListDlg& dialog)
{
    dialog.m_rowsIndex = kQuickListAllRows;
    dialog.m_numberingIndex = QuickListAlpha;
    dialog.m_useMousePosition = 1;
    dialog.m_alwaysOnTop = 1;
    dialog.m_remainOpen = 1;
}

bool RunQuickListCommandDialog(CWnd* parent, int, CString& result)
{
    CInsertQuickListDlg dialog(parent);
    PresetCatalogueQuickList(dialog);
    // Anything but IDOK leaves the caller's result as it was.
    if (dialog.DoModal() != IDOK)
        return false;
    result = dialog.m_result;
    return true;
}
