#include "ui/ItemListDialogs.h"

#include "dialogs/items/ItemPropertiesSheet.h"

namespace {

INT_PTR OpenItemProperties(CItem* item, HWND owner)
{
    CItemPropertiesSheet sheet(item, TRUE, CWnd::FromHandle(owner));
    return sheet.DoModal();
}

INT_PTR NoScheduleTask(CItem*)
{
    return IDCANCEL;
}

INT_PTR NoTaskProperties()
{
    return IDCANCEL;
}

INT_PTR NoMouseActivationWizard(CItem*, COrbKeysDoc*)
{
    return IDCANCEL;
}

INT_PTR NoMouseActivations(const CString&)
{
    return IDCANCEL;
}

constexpr ItemListDialogs kProgramDialogs = {&OpenItemProperties, &NoScheduleTask, &NoTaskProperties,
                                        &NoMouseActivationWizard, &NoMouseActivations};

} // namespace

ItemListDialogs g_itemListDialogs = kProgramDialogs;

void ResetItemListDialogs()
{
    g_itemListDialogs = kProgramDialogs;
}
