#pragma once
// CExportFieldsDlg: "Export", which fields the text export writes. Every box starts checked; after
// OK the opener reads the five flags (GetFields gives them as the export's field bits).

#include "dialogs/HelpDialog.h"

class CExportFieldsDlg : public CHelpDialog {
public:
    explicit CExportFieldsDlg(CWnd* parent = nullptr);

    int m_description = 1;
    int m_macro = 1;
    int m_folderName = 1;
    int m_keyShortcut = 1;
    int m_textShortcut = 1;

    UINT GetFields() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnHelp() override;
};

// Makes the text export ask its fields through this dialog (over the main window).
void InstallExportFieldsDialog();
