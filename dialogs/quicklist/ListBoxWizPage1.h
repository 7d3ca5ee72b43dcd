#pragma once
// CListBoxWizPage1: "QuickList", the QuickList wizard's welcome page: how the popup looks and
// where it opens. It starts as a QuickList of letters showing all its rows, at the mouse, on top
// and open until closed. Back closes this wizard and has the main window open the macro wizard
// in its place.

#include "dialogs/quicklist/QuickListTagRules.h"
#include "fw/CFont.h"
#include "fw/CPropertyPage.h"

class CItem;

class CListBoxWizPage1 : public CPropertyPage {
    DECLARE_DYNAMIC(CListBoxWizPage1)

public:
    CListBoxWizPage1();

    int m_rowsIndex = kQuickListAllRows;
    CString m_help = kQuickListDefaultHelp;
    int m_numberingIndex = QuickListNoNumbering;
    CString m_title = "QuickList";
    int m_x = 100;
    int m_y = 100;
    int m_alwaysOnTop = 0;
    int m_useMousePosition = 0;
    int m_remainOpen = 0;
    CItem* m_item = nullptr;

    // The page's choices as the tag takes them (this wizard has no centre of the screen).
    QuickListOptions Options() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowPositionControls();

    CFont m_welcomeFont;
};
