// The main frame's calls into the item list of the active document window.

#include "ui/MainFrame.h"
#include "ui/OrbKeysView.h"

// Activating or deactivating the program changes every row's image.
void CMainFrame::RefreshActiveItemList()
{
    COrbKeysView* list = GetActiveItemListView();
    if (list)
        list->RefreshList(-1, list->GetSelectedItem());
}
