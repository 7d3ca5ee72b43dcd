#pragma once
// OptionsSettings: the "Settings" page of the options sheet (dialog 116): expansion key and
// sound, the tray icon and window options, start with Windows, logs, the documents and item
// opened at start, and the mouse activation distance. The rules are in OptionsSettingsRules.h.

#include "dialogs/options/OptionsPage.h"
#include "dialogs/options/OptionsPrompts.h"
#include "dialogs/options/OptionsSettingsRules.h"

class OptionsSettings : public COptionsPage {
public:
    explicit OptionsSettings(const OptionsFrameHost& frame);

    // Takes the controls back and, when they are valid, stores the values and applies them.
    void SaveSettings();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnInterlockedBox(UINT id);
    void OnPlaySound();
    void OnBrowseDocuments();
    void OnPickItem();

    SettingsOptions m_values;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void EnableStartupDocumentControls();

    OptionsFrameHost m_frame;
};
