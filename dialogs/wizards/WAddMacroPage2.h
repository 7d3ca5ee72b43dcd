#pragma once
// CWAddMacroPage2: "Macro", the macro text of the new item. "Insert command" opens the command
// dialog of the action chosen on the Action page (for simple commands, a popup of the date and
// time commands); the command dialog's tag replaces the selection of the macro edit.

#include "dialogs/MyBCGPropertyPage.h"

class CItem;

class CWAddMacroPage2 : public CMyBCGPropertyPage {
    DECLARE_DYNAMIC(CWAddMacroPage2)

public:
    CWAddMacroPage2();

    CString m_macro;
    CItem* m_item = nullptr;
    const int* m_sheetAction = nullptr;   // the action kind chosen on the Action page

    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    // "Insert command": the command dialog of the chosen action, or the simple commands' popup.
    void OnInsertCommand();
    // Runs the date or time command dialog (ID_WIZ_SIMPLE_DATE, ID_WIZ_SIMPLE_TIME).
    void OnSimpleCommand(UINT command);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;

private:
    void OpenSimplePopup();
    void RememberSelection();
    void InsertText(const CString& text);
    static void ClosePopup();

    // The macro edit's selection when "Insert command" was pressed: the tag goes there, although
    // the sheet selects the edit's whole text when it gets the keyboard back from the dialog.
    DWORD m_selectionStart = 0;
    DWORD m_selectionEnd = 0;
};
