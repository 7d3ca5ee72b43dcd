#pragma once
// CInsertSyntaxDlg: the modeless "Insert syntax" dialog beside the item page. It shows the command
// catalogue as a tree; "Insert" (or a double click on an entry) puts the entry's text, or the
// result of the command dialog it asks for, into the host page's macro edit at its caret. The
// "Frequently used commands" button offers the same for a short list. The dialog stays open after
// inserting; "Close" destroys its window (the page keeps the object and shows it again).

#include "fw/CDialog.h"
#include "kit/CMenuButton.h"

class CItemPropertiesMacro;

class CInsertSyntaxDlg : public CDialog {
public:
    explicit CInsertSyntaxDlg(CItemPropertiesMacro* host);
    ~CInsertSyntaxDlg() override;

    // The page whose macro edit receives the insertions; the page sets it at every showing.
    void SetHost(CItemPropertiesMacro* host) { m_host = host; }
    BOOL PreTranslateMessage(MSG* msg) override;

    // Inserts into the host (the command dialogs' results come here too).
    void InsertText(LPCSTR text);
    void OnFrequentCommands();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CMenuButton m_frequentButton;
    HMENU m_menu = nullptr;     // menu resource of the frequently used commands, owned
    CItemPropertiesMacro* m_host = nullptr;
};
