/*
 * Opens the item list's windows through a table of function pointers, so a caller does not depend
 * on the dialog classes and single entries can be swapped. The openers defined here keep their
 * dialog on the stack and run it modally, copying any result out before it goes.
 */
#include "ui/ItemListDialogs.h"

#include "dialogs/items/ItemPropertiesSheet.h"
#include "dialogs/mouse/MouseActivationsDlg.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "dialogs/small/ColumnSettingsDlg.h"
#include "dialogs/small/SelectTemplateDlg.h"
#include "dialogs/tasklist/WizTaskScheduleSheet.h"
#include "dialogs/tasks/MyPropertySheet.h"
#include "model/OrbKeysDoc.h"
#include "platform/MainFrameLink.h"

namespace {

INT_PTR OpenItemProperties(CItem* item, HWND owner)
{
    CItemPropertiesSheet sheet(item, TRUE, CWnd::FromHandle(owner));
    return sheet.DoModal();
}

INT_PTR TaskProperties()
{
    return RunTaskProperties(nullptr, &RunTaskWizard);
}

INT_PTR RunMouseActivationWizard(CItem* item, COrbKeysDoc* document)
{
    CMouseActiveWizSheet wizard(kMouseWizardTitle, nullptr, 1);
    wizard.SetItem(item, document);
    return wizard.DoModal();
}

INT_PTR RunMouseActivations(const CString& documentTitle)
{
    CMouseActivationsDlg dialog;
    dialog.m_showTitle = documentTitle;
    return dialog.DoModal();
}

INT_PTR ChooseColumns(std::vector<ColumnRow>& rows, HWND owner)
{
    CColumnSettingsDlg dialog(CWnd::FromHandle(owner));
    dialog.m_rows = rows;
    INT_PTR result = dialog.DoModal();
    // On any other end the caller's rows stay as they were, since the dialog worked on a copy.
    if (result == IDOK)
        rows = dialog.m_rows;
    return result;
}

CItem* SelectTemplate(HWND owner)
{
    CSelectTemplateDlg dialog(CWnd::FromHandle(owner));
    return dialog.DoModal() == IDOK ? dialog.m_selectedTemplate : nullptr;
}

// The pointers are matched to the members of ItemListDialogs by position, so both must keep the
// same order.
constexpr ItemListDialogs kProgramDialogs = {&OpenItemProperties, &RunTaskWizardFor, &TaskProperties,
                                             &RunMouseActivationWizard, &RunMouseActivations, &ChooseColumns,
                                             &SelectTemplate};

} // namespace

ItemListDialogs g_itemListDialogs = kProgramDialogs;

void ResetItemListDialogs()
{
    g_itemListDialogs = kProgramDialogs;
}

void InstallItemTemplateSheet()
{
    // The table and the main window are read when the sheet is opened, not here, so a later change
    // to either takes effect.
    g_itemTemplateSheet = [](CItem* item) { return g_itemListDialogs.itemProperties(item, g_mainFrame.window); };
}
