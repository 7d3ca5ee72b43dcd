#pragma once
// OptionsNetwork: the "Network" page of the options sheet (dialog 118): whether shared macros
// are allowed and the path of the shared document. The rules are in OptionsNetworkRules.h.

#include "dialogs/options/OptionsNetworkRules.h"
#include "dialogs/options/OptionsPage.h"

class OptionsNetwork : public COptionsPage {
public:
    OptionsNetwork();

    // Reads the values again into the page's controls.
    void LoadSettings();
    // Takes the controls back and stores the values.
    void SaveSettings();

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnAllowShared();
    void OnBrowse();

    NetworkOptions m_values;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
