#pragma once
// CMouseActiveWizSheet: "Mouse activation wizard", which gives an item a mouse activation: choose
// the item (an item of an open document without one), set the movement, button and keys, confirm.
//
// The opener either starts at the first page, or gives the item and its document (SetItem) and
// starts at the second. The second page's Next writes into the chosen item at once (making its
// activation when it has none); the wizard itself takes back what it wrote unless it ends with
// Finish, and on Finish what it wrote into any item other than the one finished (the user went
// back and chose another). m_chosenItem is the item after DoModal. The wizard runs in its
// opener's application state.

#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/mouse/MouseActiveWizPage1.h"
#include "dialogs/mouse/MouseActiveWizPage2.h"
#include "dialogs/mouse/MouseActiveWizPage3.h"
#include "fw/CPropertySheet.h"

class CItem;
class COrbKeysDoc;

class CMouseActiveWizSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMouseActiveWizSheet)

public:
    CMouseActiveWizSheet(LPCSTR title, CWnd* parent, int startPage);

    // The item (and its document) the wizard starts with.
    void SetItem(CItem* item, COrbKeysDoc* document);
    // The first page's choice: what was written into another item is taken back.
    void ChooseItem(CItem* item, COrbKeysDoc* document);
    COrbKeysDoc* GetDocument() const { return m_page1.m_document; }
    WizardUndo& Undo() { return m_undo; }

    INT_PTR DoModal() override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    CItem* m_chosenItem = nullptr;

    CMouseActiveWizPage1 m_page1;
    CMouseActiveWizPage2 m_page2;
    CMouseActiveWizPage3 m_page3;

protected:
    BOOL OnInitDialog() override;

private:
    void OnHelp();

    WizardUndo m_undo;
};
