/*
 * Edits the shortcuts and expansion options of the wizard's item. The text shortcut and the check
 * boxes go through data exchange, while the key shortcut has no member and lives only in the
 * hot-key control. The item is written only on Next. Whether pasting is offered is decided anew at
 * each activation, because the user may have gone back and changed the macro.
 */
#include "dialogs/wizards/WAddMacroPage3.h"

#include "dialogs/pickers/SelectMacroDlg.h"
#include "dialogs/wizards/MacroWizardRules.h"
#include "dialogs/wizards/WizardPageFocus.h"
#include "fw/CPropertySheet.h"
#include "fw/DataExchange.h"
#include "model/Item.h"
#include "res/resource.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CWAddMacroPage3, CPropertyPage)

namespace {

const CommandEntry<CWAddMacroPage3> kCommands[] = {
    {.first = IDC_WIZ_PICK, .onCommand = &CWAddMacroPage3::OnPick},
};

} // namespace

CWAddMacroPage3::CWAddMacroPage3() : CPropertyPage(IDD_WIZ_PROPERTIES) {}

void CWAddMacroPage3::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_WIZ_AUTO_EXPAND, m_autoExpand);
    DDX_Check(dx, IDC_WIZ_PART_OF_WORD, m_canBePartOfWord);
    DDX_Text(dx, IDC_WIZ_TEXT_SHORTCUT, m_textShortcut);
    DDX_Check(dx, IDC_WIZ_CLIPBOARD, m_passTextThroughClipboard);
}

BOOL CWAddMacroPage3::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return CPropertyPage::OnCmdMsg(id, ui);
}

// The page is made when first shown, so it reads the item's shortcuts after the pages before it.
BOOL CWAddMacroPage3::OnInitDialog()
{
    // Set before the base call, whose first data exchange puts the member into the edit.
    if (m_item)
        m_textShortcut = m_item->GetTextShortcut();
    CPropertyPage::OnInitDialog();
    ShowKeyShortcut(m_item ? m_item->m_keyShortcut : 0);
    return TRUE;
}

BOOL CWAddMacroPage3::OnSetActive()
{
    BOOL available = !m_item || PasteModeAvailable(m_item->m_macro);
    // The box is cleared as well as disabled: a tick left from an earlier visit would otherwise
    // still be stored on Next.
    if (!available) {
        m_passTextThroughClipboard = 0;
        UpdateData(FALSE);
    }
    ::EnableWindow(GetDlgItemHandle(IDC_WIZ_CLIPBOARD), available);
    FocusWizardControl(*this, IDC_WIZ_TEXT_SHORTCUT);
    return CPropertyPage::OnSetActive();
}

void CWAddMacroPage3::OnPick()
{
    CSelectMacroDlg picker(GetParentSheet());
    picker.m_mode = SelectItems;
    if (picker.DoModal() != IDOK || !picker.m_chosenItem)
        return;
    // Collects what the user has already typed and ticked; without it the UpdateData(FALSE) below
    // would put older member values back over those edits.
    UpdateData(TRUE);
    m_textShortcut = picker.m_chosenItem->GetTextShortcut();
    ShowKeyShortcut(picker.m_chosenItem->m_keyShortcut);
    UpdateData(FALSE);
}

LRESULT CWAddMacroPage3::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    if (m_item) {
        m_item->SetTextShortcut(m_textShortcut);
        // Read from the control itself, since UpdateData does not cover the key shortcut.
        m_item->m_keyShortcut = ShownKeyShortcut();
        m_item->m_canBePartOfWord = m_canBePartOfWord;
        m_item->m_autoExpand = m_autoExpand;
        m_item->m_passTextThroughClipboard = m_passTextThroughClipboard;
    }
    return 0;
}

// A key shortcut of 0 empties the control.
void CWAddMacroPage3::ShowKeyShortcut(DWORD keyShortcut)
{
    ::SendMessageA(GetDlgItemHandle(IDC_WIZ_KEY_SHORTCUT), HKM_SETHOTKEY, HotKeyControlFromKeyShortcut(keyShortcut), 0);
}

DWORD CWAddMacroPage3::ShownKeyShortcut() const
{
    // The message returns the key and its modifiers in the low 16 bits, so the cast loses nothing.
    // An empty control gives 0, which is stored as key shortcut 0.
    auto value = static_cast<WORD>(::SendMessageA(GetDlgItemHandle(IDC_WIZ_KEY_SHORTCUT), HKM_GETHOTKEY, 0, 0));
    return KeyShortcutFromHotKeyControl(value);
}
