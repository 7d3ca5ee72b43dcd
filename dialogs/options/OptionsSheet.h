#pragma once
// COptionsSheet: "Options", the program's settings in four pages: General, Settings, Network
// and Advanced. It opens on the page it was last closed on (Settings\LastOptionsPage) and stores
// the page it is closed on. OK and Apply save each page that was shown; while the shared
// settings file is in use the pages save nothing. Help (its button, F1) opens the help topic of
// the active page.
//
// The opener runs it modally in application state 3; `frame` is how the Settings and General
// pages reach the main window.

#include "dialogs/options/OptionsAdvancePage.h"
#include "dialogs/options/OptionsGeneralPage.h"
#include "dialogs/options/OptionsNetworkPage.h"
#include "dialogs/options/OptionsSettingsPage.h"
#include "fw/CPropertySheet.h"

class COptionsSheet : public CPropertySheet {
    DECLARE_DYNAMIC(COptionsSheet)

public:
    explicit COptionsSheet(CWnd* parent, const OptionsFrameHost& frame = NoOptionsFrame());

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    void OnPageActivated(CPropertyPage& page) override;

    OptionsGeneral m_general;
    OptionsSettings m_settings;
    OptionsNetwork m_network;
    OptionsAdvance m_advance;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnHelp();

    int m_activeIndex = 0;
};

// The help contexts: the first page's, the others following in page order.
constexpr DWORD kOptionsGeneralHelpContext = 86;
// The help context of the page at `index` (the first page's for any other index).
DWORD OptionsHelpContext(int index);
// The page the sheet opens on, from the stored index (the first for any other value).
int OptionsStartPage(int stored);

// The section and value of the page last closed on.
constexpr char kLastOptionsPageSection[] = "Settings";
constexpr char kLastOptionsPageValue[] = "LastOptionsPage";
