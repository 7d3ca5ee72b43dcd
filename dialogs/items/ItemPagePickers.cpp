/*
 * Supplies the macro page's two modal dialogs through a table of function pointers that can be
 * swapped and put back; each function runs its dialog as a local object and hands back only the
 * answer.
 */
#include "dialogs/items/ItemPagePickers.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "dialogs/pickers/SetPasswordDlg.h"

namespace {

CItem* SelectItem(CWnd* parent)
{
    CSelectMacroDlg dlg(parent);
    dlg.m_mode = SelectItems;
    return dlg.DoModal() == IDOK ? dlg.m_chosenItem : nullptr;
}

bool SetPassword(CWnd* parent, PasswordRequest& request)
{
    CSetPasswordDlg dlg(parent);
    dlg.m_password = request.password;
    // Both fields start with the same text, so an unchanged password already matches its
    // confirmation.
    dlg.m_confirmation = request.password;
    dlg.m_enabled = request.enabled;
    dlg.m_fixedPassword = request.fixedPassword ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return false;
    request.password = dlg.m_password;
    request.enabled = dlg.m_enabled;
    return true;
}

const ItemPagePickers kRealPickers = {&SelectItem, &SetPassword};

} // namespace

ItemPagePickers g_itemPagePickers = kRealPickers;

void ResetItemPagePickers()
{
    g_itemPagePickers = kRealPickers;
}
