/*
 * Decides whether an item may be used with the window now in front, by its folder's mode and title
 * list.
 */
#include "engine/ItemFinders.h"

#include "platform/Seams.h"
#include "engine/WindowMatch.h"
#include "model/Folder.h"
#include "model/Item.h"

BOOL PassesFolderWindowFilter(const CItem* item)
{
    if (!item)
        return FALSE;
    const CFolder* folder = item->m_folder;
    if (!folder || folder->m_appMode == AllApplications)
        return TRUE;
    HWND foreground = g_input.getForegroundWindow();
    if (!foreground)
        return FALSE;
    bool listed = false;
    for (const CString& title : folder->m_appTitles) {
        if (MatchWindowTitle(foreground, title, FALSE)) {
            listed = true;
            break;
        }
    }
    // An empty title list refuses every window in this mode but accepts every one under
    // NotListedApplications.
    if (folder->m_appMode == ListedApplicationsOnly)
        return listed;
    return folder->m_appMode == NotListedApplications && !listed;
}
