#pragma once
// CListBoxWizShet: the QuickList wizard, "Wizard": a new item whose macro is one QuickList. Its own
// pages choose how the QuickList looks (QuickList) and its rows (QuickList Items); the item
// wizards' shared pages then take the shortcuts (Properties), the name (Name and Description)
// and the folder (Folder), and Finish adds the item there. See CItemWizardSheet for the item's life.
//
// A configuration window: the application is in the dialog state while the sheet lives.

#include "dialogs/quicklist/ListBoxWizPage1.h"
#include "dialogs/quicklist/ListBoxWizPage2.h"
#include "dialogs/wizards/ItemWizardSheet.h"
#include "dialogs/wizards/WAddMacroPage3.h"
#include "dialogs/wizards/WAddMacroPage4.h"
#include "dialogs/wizards/WAddMacroPage5.h"
#include "dialogs/wizards/WAddMacroPage6.h"
#include "dialogs/wizards/WAddMacroPage7.h"

class CListBoxWizShet : public CItemWizardSheet {
    DECLARE_DYNAMIC(CListBoxWizShet)

public:
    explicit CListBoxWizShet(CWnd* parent = nullptr);
    ~CListBoxWizShet() override;

    // Runs the wizard; m_finished then tells whether Finish added the item.
    INT_PTR DoModal() override;

    CListBoxWizPage1 m_page1;
    CListBoxWizPage2 m_page2;
    CWAddMacroPage3 m_page3;
    CWAddMacroPage4 m_page4;
    CWAddMacroPage5 m_page5;   // made, never added
    CWAddMacroPage6 m_page6;
    CWAddMacroPage7 m_page7;
    int m_finished = 0;
};

// Makes the document's QuickList Wizard command open this wizard.
void InstallQuickListWizard();
