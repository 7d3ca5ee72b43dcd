#pragma once
// CWAddMacroSheet: the macro wizard, "Wizard". Its pages make one new item step by step: the
// action (Action), the macro text with a command dialog for that action (Macro), name and
// description, shortcuts and expansion options (Properties), the folder (Folder); Finish adds the
// item to that folder of the active document window. See CItemWizardSheet for the item's life.
//
// Its opener (COrbKeysDoc::OnMacroWizard) holds the application in the dialog state around it.

#include "dialogs/wizards/ItemWizardSheet.h"
#include "dialogs/wizards/WAddMacroPage1.h"
#include "dialogs/wizards/WAddMacroPage2.h"
#include "dialogs/wizards/WAddMacroPage3.h"
#include "dialogs/wizards/WAddMacroPage4.h"
#include "dialogs/wizards/WAddMacroPage5.h"
#include "dialogs/wizards/WAddMacroPage6.h"
#include "dialogs/wizards/WAddMacroPage7.h"

class CWAddMacroSheet : public CItemWizardSheet {
    DECLARE_DYNAMIC(CWAddMacroSheet)

public:
    explicit CWAddMacroSheet(CWnd* parent = nullptr);

    CWAddMacroPage1 m_page1;
    CWAddMacroPage2 m_page2;
    CWAddMacroPage3 m_page3;
    CWAddMacroPage4 m_page4;
    CWAddMacroPage5 m_page5;   // made, never added
    CWAddMacroPage6 m_page6;
    CWAddMacroPage7 m_page7;
    int m_action = 0;   // MacroWizardAction, chosen on the Action page
};

// Makes the document's Macro Wizard command open this wizard.
void InstallMacroWizard();
