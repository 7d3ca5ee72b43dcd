/*
 * Moves the advanced options between the settings, m_values and the controls: LoadSettings goes
 * one way, SaveSettings the other. The leading key takes no part in the value exchange and is
 * packed and unpacked by hand. The previews come from the stored sequences, so they are redrawn
 * after each load, save or reset.
 */
#include "dialogs/options/OptionsAdvancePage.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

namespace {

// Both check boxes share one handler, which reads the state of both and so need not know which was
// clicked.
const CommandEntry<OptionsAdvance> kCommands[] = {
    {.first = IDC_OPTIONS_TEXT_SEQ, .onCommand = &OptionsAdvance::OnSequenceBox},
    {.first = IDC_OPTIONS_KEY_SEQ, .onCommand = &OptionsAdvance::OnSequenceBox},
    {.first = IDC_OPTIONS_TEXT_RESET, .onCommand = &OptionsAdvance::OnResetText},
    {.first = IDC_OPTIONS_KEY_RESET, .onCommand = &OptionsAdvance::OnResetKey},
};

} // namespace

OptionsAdvance::OptionsAdvance() : COptionsPage(IDD_OPTIONS_ADVANCE) {}

void OptionsAdvance::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_OPTIONS_TEXT_SEQ, m_values.useTextShortcutsSeq);
    DDX_Control(dx, IDC_OPTIONS_NUM_IN_SEQ, m_useNumbers);
    DDX_Check(dx, IDC_OPTIONS_NUM_IN_SEQ, m_values.useNumInTextSeq);
    DDX_Text(dx, IDC_OPTIONS_LEADING_TEXT, m_values.leadingTextShortcut);
    DDX_Text(dx, IDC_OPTIONS_EXCEPT_CHARS, m_values.exceptCharsInSeq);
    DDX_Check(dx, IDC_OPTIONS_KEY_SEQ, m_values.useKeyShortcutsSeq);
    // Only attaches the control; its value is moved by LoadSettings and SaveSettings.
    DDX_Control(dx, IDC_OPTIONS_LEADING_KEY, m_leadingKey);
    DDX_Text(dx, IDC_OPTIONS_EXCEPT_KEYS, m_values.exceptKeysInSeq);
    DDX_Text(dx, IDC_OPTIONS_OPEN_TIMEOUT, m_values.waitAppOpenTimeout);
}

BOOL OptionsAdvance::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The leading keystrokes are modifier keys alone.
    m_leadingKey.m_modifierKeysMode = 1;
    LoadSettings();
    FinishFilling();
    return TRUE;
}

void OptionsAdvance::LoadSettings()
{
    m_values = LoadAdvanceOptions();
    UpdateData(FALSE);
    // The key is in the low word and the modifiers in the high word: 0x00020041 splits into key
    // 0x41 and modifiers 0x0002.
    m_leadingKey.SetHotKey(static_cast<WORD>(m_values.leadingKeyShortcut & 0xFFFF),
                           static_cast<WORD>(m_values.leadingKeyShortcut >> 16));
    m_leadingKey.ShowNoneIfEmpty();
    ShowTextPreview();
    ShowKeyPreview();
    // Comes after UpdateData(FALSE), because it reads the check boxes themselves and not m_values.
    OnSequenceBox();
}

void OptionsAdvance::SaveSettings()
{
    // When validation fails nothing is stored and the page keeps its modified mark.
    if (!UpdateData(TRUE))
        return;
    WORD key = 0;
    WORD modifiers = 0;
    m_leadingKey.GetHotKeyParts(key, modifiers);
    // The cast comes before the shift so that the modifiers move up in the wider type; modifiers 2
    // with key 0 give 0x00020000.
    m_values.leadingKeyShortcut = static_cast<HotkeyCode>(modifiers) << 16 | key;
    SaveAdvanceOptions(m_values);
    // The previews take no options as arguments, so they must follow the save to reflect the new
    // values.
    ShowTextPreview();
    ShowKeyPreview();
    SetModified(FALSE);
}

BOOL OptionsAdvance::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return COptionsPage::OnCmdMsg(id, ui);
}

void OptionsAdvance::OnSequenceBox()
{
    // The live state of the box is used, so a click takes effect before m_values is updated.
    EnableControls(kTextSequenceControls, kTextSequenceControlCount,
                   ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_TEXT_SEQ) == BST_CHECKED);
    EnableControls(kKeySequenceControls, kKeySequenceControlCount,
                   ::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_KEY_SEQ) == BST_CHECKED);
}

void OptionsAdvance::OnResetText()
{
    // Acts on the stored sequence directly; m_values and the other controls are left as they are.
    ResetTextSequence();
    ShowTextPreview();
}

void OptionsAdvance::OnResetKey()
{
    ResetKeySequence();
    ShowKeyPreview();
}

void OptionsAdvance::ShowTextPreview()
{
    ::SetDlgItemTextA(m_hWnd, IDC_OPTIONS_NEXT_TEXT, PreviewNextTextShortcut());
}

void OptionsAdvance::ShowKeyPreview()
{
    ::SetDlgItemTextA(m_hWnd, IDC_OPTIONS_NEXT_KEY, PreviewNextKeyShortcut());
}

void OptionsAdvance::OnOK()
{
    // Without a window there are no controls to read, and m_values may still hold its defaults,
    // which must not be stored.
    if (m_hWnd)
        SaveSettings();
    CPropertyPage::OnOK();
}
