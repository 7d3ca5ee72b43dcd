#pragma once
// The dialogs the macro page opens on top of itself, as a seam: the item picker behind "?" and
// the password dialog behind "Password". The real functions run the pickers' dialogs; tests put
// their own in place (and ResetItemPagePickers() afterwards).

#include "dialogs/items/ItemPropertiesRules.h"

class CItem;
class CWnd;

struct ItemPagePickers {
    // The item picker in item mode: the chosen item, or null when cancelled.
    CItem* (*selectItem)(CWnd* parent);
    // The password dialog opened with `request`; TRUE on OK with the answer written into it.
    bool (*setPassword)(CWnd* parent, PasswordRequest& request);
};
extern ItemPagePickers g_itemPagePickers;

void ResetItemPagePickers();
