/*
 * Collects a movement, a button and modifier keys for the item the sheet has set in m_item, and
 * writes them straight into that item on Next. The sheet's undo object hears of each write
 * beforehand, which is what lets the sheet take it back later.
 */
#include "dialogs/mouse/MouseActiveWizPage2.h"

#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "fw/DataExchange.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/MouseActiveItem.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <new>

CMouseActiveWizPage2::CMouseActiveWizPage2(CMouseActiveWizSheet& sheet)
    : CPropertyPage(IDD_MOUSE_WIZ_METHOD), m_sheet(sheet)
{
}

void CMouseActiveWizPage2::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_MA_KEYS, m_keys);
}

BOOL CMouseActiveWizPage2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Set once, when the page's window is made, so the user's choices survive going Back and
    // returning.
    CheckDlgButton(IDC_MA_HORIZONTAL, BST_CHECKED);
    CheckDlgButton(IDC_MA_BUTTON_LEFT, BST_CHECKED);
    return TRUE;
}

BOOL CMouseActiveWizPage2::OnSetActive()
{
    // The name is refreshed at each activation because the first page may have chosen another item
    // meanwhile.
    SetDlgItemText(IDC_MA_WIZ_MACRO_NAME, m_item ? m_item->m_name.GetString() : "");
    m_keys.m_modifierKeysMode = 1;
    m_keys.ShowNoneIfEmpty();
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

LRESULT CMouseActiveWizPage2::OnWizardNext()
{
    if (!UpdateData(TRUE) || !m_item)
        return -1;
    // Noted before the allocation, since afterwards the pointer is set in either case and a new
    // activation could not be told from an existing one.
    const bool created = !m_item->m_mouseActivation;
    if (created) {
        auto* activation = new (std::nothrow) CMouseActiveItem;
        if (!activation) {
            g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_MEMORY_ALLOCATION_ERROR), kProgramCaption,
                                 MB_OK | MB_ICONERROR);
            return -1;
        }
        m_item->m_mouseActivation = activation;
    }
    // Must stand between attaching the activation and WriteGesture, while the old gesture is still
    // in place.
    m_sheet.Undo().BeforeWrite(*m_item, created);
    GestureChoice choice;
    // The page has no control for this flag, so the activation's present value is carried through
    // the write.
    choice.disabled = m_item->m_mouseActivation->m_disabled;
    choice.keys = static_cast<int>(m_keys.GetHotKey());
    auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    choice.direction = CheckedValue(kMovementRadios, checked);
    choice.button = CheckedValue(kButtonRadios, checked);
    WriteGesture(*m_item->m_mouseActivation, choice);
    return CPropertyPage::OnWizardNext();
}
