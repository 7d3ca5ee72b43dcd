#pragma once
// CInsertQuickListDlg: "Insert QuickList", the command dialog of <qlist>: the QuickList's rows,
// how many of them show at once, their numbering, the popup's title, help text and position, and
// whether it stays on top and open. Insert (IDOK) leaves the whole tag in m_result.
//
// The opener may preset every field and the rows (m_presetShortcuts with m_presetNames, pairwise).
// A preset m_useMousePosition of 2 stands for the centre of the screen, as the tag's position mode.

#include "dialogs/quicklist/QuickListRowList.h"
#include "fw/CDialog.h"

#include <vector>

struct QuickListPositionControls;

class CInsertQuickListDlg : public CDialog {
public:
    explicit CInsertQuickListDlg(CWnd* parent = nullptr);

    std::vector<CString> m_presetShortcuts;
    std::vector<CString> m_presetNames;
    CString m_result;
    QuickListRowList m_list{QuickListRowList::ColumnOrder::NameFirst};
    int m_rowsIndex = kQuickListAllRows;
    CString m_help = kQuickListDefaultHelp;
    int m_numberingIndex = QuickListNoNumbering;
    CString m_title = "QuickList";
    int m_x = 100;
    int m_y = 100;
    int m_centre = 0;
    int m_remainOpen = 0;
    int m_useMousePosition = 0;
    int m_alwaysOnTop = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowStartPositionControls();
    void OnPositionBoxClicked(int id);
    void ShowPositionControls(const QuickListPositionControls& controls);
};
