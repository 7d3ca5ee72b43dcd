/*
 * Keeps both function pointers of the host non-null from the start, so wizard code can call them
 * before a real host is installed.
 */
#include "dialogs/wizards/ItemWizardHost.h"

namespace {

FolderTree* NoFolderTree(HIMAGELIST* images)
{
    // The image list is optional for the caller; when asked for, it is cleared along with the
    // tree.
    if (images)
        *images = nullptr;
    return nullptr;
}

BOOL NoDocument(CItem*)
{
    return FALSE;
}

} // namespace

ItemWizardHost g_itemWizardHost = {&NoFolderTree, &NoDocument};

void ResetItemWizardHost()
{
    g_itemWizardHost = {&NoFolderTree, &NoDocument};
}
