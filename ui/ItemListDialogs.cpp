#include "ui/ItemListDialogs.h"

namespace {

INT_PTR NoItemProperties(CItem*, HWND)
{
    return IDCANCEL;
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

constexpr ItemListDialogs kNoDialogs = {&NoItemProperties, &NoScheduleTask, &NoTaskProperties,
                                        &NoMouseActivationWizard, &NoMouseActivations};

} // namespace

ItemListDialogs g_itemListDialogs = kNoDialogs;

void ResetItemListDialogs()
{
    g_itemListDialogs = kNoDialogs;
}
