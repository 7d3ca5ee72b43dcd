#pragma once
// OptionsAdvance: the "Advanced" page of the options sheet (dialog 564): the automatic sequential
// text and key shortcuts with a preview of the next of each and their resets, and the opening
// application timeout. The rules are in OptionsAdvanceRules.h.

#include "dialogs/options/OptionsAdvanceRules.h"
#include "dialogs/options/OptionsPage.h"
#include "dialogs/pickers/HotKeyEdit.h"
#include "kit/CCheckBox.h"

class OptionsAdvance : public COptionsPage {
public:
    OptionsAdvance();

    // Reads the values again into the controls, with both previews.
    void LoadSettings();
    // Takes the controls back (with validation), stores the values and shows new previews.
    void SaveSettings();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnSequenceBox();
    void OnResetText();
    void OnResetKey();

    AdvanceOptions m_values;
    CHotKeyEdit m_leadingKey;
    CCheckBox m_useNumbers;   // disabled with the text sequence, its label still whole

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void ShowTextPreview();
    void ShowKeyPreview();
};
