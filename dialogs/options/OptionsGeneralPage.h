#pragma once
// OptionsGeneral: the "General" page of the options sheet (dialog 114): the expansion flags,
// AutoRecord (checking it opens the recording options used by automatic recording), the six
// universal key shortcuts and "Default macro...". The rules are in OptionsGeneralRules.h.

#include "dialogs/options/OptionsGeneralRules.h"
#include "dialogs/options/OptionsPage.h"
#include "dialogs/options/OptionsPrompts.h"
#include "dialogs/pickers/HotKeyEdit.h"

class OptionsGeneral : public COptionsPage {
public:
    explicit OptionsGeneral(const OptionsFrameHost& frame);

    // Reads the values again into the page's controls.
    void LoadSettings();
    // Takes the controls back (with validation) and stores the values.
    void SaveSettings();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnAutoRecord();
    void OnDefaultMacro();

    GeneralOptions m_values;
    CHotKeyEdit m_keyActivateOrb;
    CHotKeyEdit m_keyAutoAdd;
    CHotKeyEdit m_keyFindDialog;
    CHotKeyEdit m_keyHideRestore;
    CHotKeyEdit m_keyMacroWizard;
    CHotKeyEdit m_keyStartStopMacro;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    OptionsFrameHost m_frame;
};
