#include "dialogs/items/ItemPagePickers.h"

namespace {

CItem* SelectItem(CWnd*)
{
    return nullptr;
}

bool SetPassword(CWnd*, PasswordRequest&)
{
    return false;
}

const ItemPagePickers kRealPickers = {&SelectItem, &SetPassword};

} // namespace

ItemPagePickers g_itemPagePickers = kRealPickers;

void ResetItemPagePickers()
{
    g_itemPagePickers = kRealPickers;
}
