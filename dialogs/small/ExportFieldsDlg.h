#pragma once
// CExportFieldsDlg: "Export", which fields the text export writes. Every box starts checked; after
// OK the opener reads the five flags (GetFields gives them as the export's field bits).

#include "fw/CDialog.h"

class CExportFieldsDlg : public CDialog {
public:
    explicit CExportFieldsDlg(CWnd* parent = nullptr);

    int m_description = 1;
    int m_macro = 1;
    int m_folderName = 1;
    int m_keyShortcut = 1;
    int m_textShortcut = 1;

    UINT GetFields() const;

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnHelp();
};

// Makes the text export ask its fields through this dialog (over the main window).
void InstallExportFieldsDialog();
