#pragma once
// CWAddMacroPage3: "Properties", the shortcuts and expansion options of the new item. It opens on
// the item's (automatic) shortcuts; "?" copies both shortcuts of another item. Pasting through the
// clipboard is offered only for a macro without command tags. Shared by the item wizards.

#include "fw/CPropertyPage.h"

class CItem;

class CWAddMacroPage3 : public CPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage3)

public:
    CWAddMacroPage3();

    CItem* m_item = nullptr;
    int m_autoExpand = 0;
    int m_canBePartOfWord = 0;
    CString m_textShortcut;
    int m_passTextThroughClipboard = 0;

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;
    // "?": the shortcuts of an item chosen in the item picker.
    void OnPick();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

private:
    void ShowKeyShortcut(DWORD keyShortcut);
    DWORD ShownKeyShortcut() const;
};
