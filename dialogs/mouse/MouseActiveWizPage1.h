#pragma once
// CMouseActiveWizPage1: "Choose an item to be mouse activated": one tab per open document, and
// the document's items without a mouse activation (templates left out). Next goes on only with a
// selected row, whose item becomes the wizard's.

#include "fw/CPropertyPage.h"

class CItem;
class CMouseActiveWizSheet;
class COrbKeysDoc;

class CMouseActiveWizPage1 : public CPropertyPage {
public:
    explicit CMouseActiveWizPage1(CMouseActiveWizSheet& sheet);

    CItem* m_chosenItem = nullptr;
    COrbKeysDoc* m_document = nullptr;   // the current document: the selected tab's
    int m_tab = 0;                       // the tab selected when the page opens

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    HWND Tabs() const;
    COrbKeysDoc* TabDocument(int tab) const;
    void ListDocument();
    CItem* SelectedItem() const;

    CMouseActiveWizSheet& m_sheet;
};
