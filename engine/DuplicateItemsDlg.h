#pragma once
// CDuplicateItemsDlg: "Duplicate Items", the chooser among several items that one shortcut, gesture,
// <run> or <actwin> found. Rows are lettered a, b, c...; a letter key, a double click or Run picks.
// The rows come from FoundItemList (or the gesture candidates when it is empty).

#include "fw/CDialog.h"
#include "res/resource.h"

#include <vector>

class CItem;

class CDuplicateItemsDlg : public CDialog {
public:
    enum { IDD = IDD_DUPLICATE_ITEMS };

    explicit CDuplicateItemsDlg(CWnd* parent = nullptr);

    INT_PTR DoModal() override;

    CItem* m_chosenItem = nullptr;   // null unless closed with Run

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    HWND List() const;
    void FillList();
    void PlaceAndShow();
    CItem* ItemAtSelectionMark() const;

    std::vector<CItem*> m_rows;
};
