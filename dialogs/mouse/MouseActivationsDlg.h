#pragma once
// CMouseActivationsDlg: "Mouse Activations", the items' mouse activations of each open document on
// a tab of its own. A selected row shows its activation in the movement, button and key controls;
// "Apply" (and Ok) write them back, "Disabled" switches the activation off, Delete (the row's menu
// or the Delete key) takes it from its item, and "New Mouse Activation..." runs the wizard.
//
// The opener may name the document whose tab is shown first (m_showTitle) and the item whose row
// is selected (m_presetItem). Items are changed at once: Delete and the wizard have done their
// work even when the dialog ends with Cancel. The hook library's gesture switches follow every
// change. A configuration window: the application state is 3 while it lives.

#include "dialogs/HelpDialog.h"
#include "dialogs/mouse/MouseActivationRules.h"
#include "dialogs/pickers/HotKeyEdit.h"
#include "fw/CImageList.h"

class CItem;
class COrbKeysDoc;

class CMouseActivationsDlg : public CHelpDialog {
public:
    explicit CMouseActivationsDlg(CWnd* parent = nullptr);
    ~CMouseActivationsDlg() override;

    CString m_showTitle;             // the title of the document shown first
    CItem* m_presetItem = nullptr;   // the item whose row is selected first

    CItem* m_selectedItem = nullptr;
    COrbKeysDoc* m_document = nullptr;   // the document of the selected tab
    int m_disabled = 0;
    CHotKeyEdit m_keys;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnHelp() override;

private:
    HWND List() const;
    HWND Tabs() const;

    COrbKeysDoc* TabDocument(int tab) const;
    void ShowTab(int tab);
    void ListDocument();
    int RowOf(const CItem* item) const;
    CItem* ItemOfRow(int row) const;
    void SelectRow(int row);

    void OnSelectionChange(int row);
    void OnDisabledClicked();
    void OnGestureChanged();
    void ApplyDisabledRule();
    void EnableApply(bool enable);
    void WriteActivation();
    void OnApply();
    void OnDelete();
    void OnRowMenu();
    void OnColumnClick(int column);
    void OnNewMouseActivation();

    CImageList m_sortImages;
    ColumnSortState m_sort;
};
