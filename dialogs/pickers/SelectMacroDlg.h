#pragma once
// CSelectMacroDlg: the picker of an item of an open document: one tab per document, the items
// of the selected tab's document in a list. The opener sets m_mode to SelectItems (and may
// restrict the picker to one document in m_document); on IDOK m_chosenItem is the item picked
// (never null) and m_document the document of the selected tab. "Scheduled Items..." opens the
// scheduled-tasks list over it. A configuration window: the application state is 3 while it
// lives.

#include "dialogs/pickers/SelectMacroRows.h"
#include "fw/CDialog.h"

class CSelectMacroDlg : public CDialog {
public:
    explicit CSelectMacroDlg(CWnd* parent = nullptr);
    ~CSelectMacroDlg() override;

    int m_mode = SelectTemplates;
    CItem* m_chosenItem = nullptr;
    COrbKeysDoc* m_document = nullptr;   // in: the only document offered (null: all); out: the tab's

    void OnScheduledItems();
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    HWND Tabs() const;
    COrbKeysDoc* SelectedDocument() const;
    void ListDocument(COrbKeysDoc* document);
    CItem* SelectedItem() const;
};
