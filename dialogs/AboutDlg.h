#pragma once
// CAboutDlg: the About box of Help, About (template IDD_ABOUTBOX): the program's icon, name,
// platforms and version, and a link that opens the home page (string IDS_HOME_PAGE_ADDRESS).

#include "dialogs/HyperlinkStatic.h"
#include "fw/CDialog.h"
#include "fw/CFont.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    CString m_version = "Version 3.10.9522";
    CHyperlinkStatic m_homePageLink;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CFont m_boldFont;   // the product name: the dialog's font in bold
};
