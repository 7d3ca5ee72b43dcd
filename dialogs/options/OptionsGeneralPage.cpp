/*
 * Runs the General property page: values are loaded into m_values, shown in the controls, then
 * taken back and stored on OK. Check boxes travel through the dialog data exchange, while the six
 * hotkey edits are only attached there and their codes are copied separately by Show and CodeOf.
 * Commands are looked up in kCommands first, and the base class gets whatever the table does not
 * handle.
 */
#include "dialogs/options/OptionsGeneralPage.h"

#include "fw/DataExchange.h"
#include "res/resource.h"

namespace {

const CommandEntry<OptionsGeneral> kCommands[] = {
    {.first = IDC_OPTIONS_AUTO_RECORD, .onCommand = &OptionsGeneral::OnAutoRecord},
    {.first = IDC_OPTIONS_DEFAULT_MACRO, .onCommand = &OptionsGeneral::OnDefaultMacro},
};

// Packs the key into the low word and the modifiers into the high word: key 0x41 with modifiers 2
// gives 0x00020041. Show takes the code apart the same way, so the two must change together.
HotkeyCode CodeOf(const CHotKeyEdit& edit)
{
    WORD key = 0;
    WORD modifiers = 0;
    edit.GetHotKeyParts(key, modifiers);
    return static_cast<HotkeyCode>(modifiers) << 16 | key;
}

void Show(CHotKeyEdit& edit, HotkeyCode code)
{
    edit.SetHotKey(static_cast<WORD>(code & 0xFFFF), static_cast<WORD>(code >> 16));
    edit.ShowNoneIfEmpty();
}

} // namespace

OptionsGeneral::OptionsGeneral(const OptionsFrameHost& frame) : COptionsPage(IDD_OPTIONS_GENERAL), m_frame(frame)
{
    m_values = LoadGeneralOptions();
}

void OptionsGeneral::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, IDC_OPTIONS_AUTO_EXPAND, m_values.autoExpand);
    DDX_Check(dx, IDC_OPTIONS_AUTO_RECORD, m_values.autoRecord);
    DDX_Check(dx, IDC_OPTIONS_PART_OF_WORD, m_values.canBePartOfWord);
    DDX_Check(dx, IDC_OPTIONS_PASS_CLIPBOARD, m_values.passTextThroughClipboard);
    DDX_Control(dx, IDC_OPTIONS_KEY_ACTIVATE, m_keyActivateOrb);
    DDX_Control(dx, IDC_OPTIONS_KEY_AUTO_ADD, m_keyAutoAdd);
    DDX_Control(dx, IDC_OPTIONS_KEY_FIND, m_keyFindDialog);
    DDX_Control(dx, IDC_OPTIONS_KEY_HIDE_RESTORE, m_keyHideRestore);
    DDX_Control(dx, IDC_OPTIONS_KEY_MACRO_WIZARD, m_keyMacroWizard);
    DDX_Control(dx, IDC_OPTIONS_KEY_RECORDING, m_keyStartStopMacro);
}

BOOL OptionsGeneral::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    LoadSettings();
    // This comes last because filling the edits can send change notifications, which must not mark
    // the page modified.
    FinishFilling();
    return TRUE;
}

void OptionsGeneral::LoadSettings()
{
    m_values = LoadGeneralOptions();
    // The exchange has to run before the Show calls, since DDX_Control is what ties each hotkey
    // edit to its window.
    UpdateData(FALSE);
    Show(m_keyActivateOrb, m_values.keyActivateOrb);
    Show(m_keyAutoAdd, m_values.keyAutoAdd);
    Show(m_keyFindDialog, m_values.keyFindDialog);
    Show(m_keyHideRestore, m_values.keyHideRestore);
    Show(m_keyMacroWizard, m_values.keyMacroWizard);
    Show(m_keyStartStopMacro, m_values.keyStartStopMacro);
}

void OptionsGeneral::SaveSettings()
{
    // A failed exchange leaves before anything is stored, and the page keeps its modified mark.
    if (!UpdateData(TRUE))
        return;
    m_values.keyActivateOrb = CodeOf(m_keyActivateOrb);
    m_values.keyAutoAdd = CodeOf(m_keyAutoAdd);
    m_values.keyFindDialog = CodeOf(m_keyFindDialog);
    m_values.keyHideRestore = CodeOf(m_keyHideRestore);
    m_values.keyMacroWizard = CodeOf(m_keyMacroWizard);
    m_values.keyStartStopMacro = CodeOf(m_keyStartStopMacro);
    SaveGeneralOptions(m_values);
    SetModified(FALSE);
}

BOOL OptionsGeneral::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (DispatchCommand(this, kCommands, id, ui))
        return TRUE;
    return COptionsPage::OnCmdMsg(id, ui);
}

void OptionsGeneral::OnAutoRecord()
{
    // Checking it chooses what automatic recording records; clearing it asks nothing.
    if (::IsDlgButtonChecked(m_hWnd, IDC_OPTIONS_AUTO_RECORD) == BST_CHECKED)
        m_frame.recordingOptions();
}

void OptionsGeneral::OnDefaultMacro()
{
    g_optionsPrompts.editDefaultItem(m_hWnd);
}

void OptionsGeneral::OnOK()
{
    // A property page gets its window only when it is first shown. A page that was not visited has
    // no controls to read, so its settings are left alone.
    if (m_hWnd)
        SaveSettings();
    CPropertyPage::OnOK();
}
