#pragma once
// CColumnSettingsDlg: "Column Settings", which item-list columns are shown, in which order and how
// wide. The opener puts the rows (ColumnSettingsRules.h) into m_rows, the shown columns first in
// display order; after OK m_rows holds the user's choice, top row first.

#include "dialogs/small/ColumnSettingsRules.h"
#include "dialogs/HelpDialog.h"

class CColumnSettingsDlg : public CHelpDialog {
public:
    explicit CColumnSettingsDlg(CWnd* parent = nullptr);

    std::vector<ColumnRow> m_rows;
    int m_width = 0;   // the selected row's width, in edit 275

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    int SelectedRow() const;
    void ShowRow(int row);
    void ReadChecks();
    void OnListClick();
    void OnWidthChange();
    void SetShown(bool shown);
    void Move(int step);
    void OnHelp() override;

    bool m_filling = false;   // the list or the edit is being set from m_rows
};
