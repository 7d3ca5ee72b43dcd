#pragma once
// CQuickListPopupDlg: the popup of <qlist>, a short list of macros the user picks from by click,
// double click, Enter, or the row's number or letter. The picked item plays into the window that
// was in front when the tag ran. While the popup is open the application state is 6: typed
// shortcuts are not matched, and the gesture of the item that opened it cancels it.

#include "fw/CDialog.h"
#include "fw/CString.h"
#include "res/resource.h"

#include <atomic>
#include <vector>

class CItem;

class CQuickListPopupDlg : public CDialog {
public:
    enum { IDD = IDD_QUICKLIST };
    // The fewest rows the list shows, however few entries there are.
    static constexpr int kMinimumRows = 5;

    enum Numbering { NumberRows = 1, LetterRows = 2, NoRowLabels = 3 };
    enum Position { AtXY = 0, AtCursor = 1, ScreenCentre = 2 };

    explicit CQuickListPopupDlg(CWnd* parent = nullptr);  // state 6
    ~CQuickListPopupDlg() override;                      // state 1

    // Keys typed while the popup comes up are kept for it (ChooserTypeAhead).
    INT_PTR DoModal() override;
    // Plays the item of the row into m_targetWindow.
    void RunSelected(int row);
    // Close, Esc, and the opening item's gesture.
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The label shown in the first column of a row ("" without row labels).
    static CString RowLabel(int numbering, int row);
    // The row a typed character picks, or -1.
    static int RowOfCharacter(int numbering, char ch, int rowCount);

    HWND m_targetWindow = nullptr;
    int m_numbering = NumberRows;
    int m_visibleRows = kMinimumRows;
    int m_x = 100;
    int m_y = 100;
    int m_positionMode = AtXY;
    int m_alwaysOnTop = 0;
    int m_remainOpen = 0;
    std::vector<CString> m_shortcuts;
    std::vector<CString> m_names;
    CString m_title = "QuickList";
    CString m_help;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND List() const { return GetDlgItemHandle(IDC_QUICKLIST_LIST); }
    int EntryCount() const { return static_cast<int>(m_names.size()); }
    void OnCreate();
    void FillList();
    void FitHelpToText();
    void FitListToRows();
    void MoveControlDown(int id, int delta);
    void GrowWindow(int delta);
    void PlaceWindow();
    void RunRowAndClose(int row);
    CItem* FindRowItem(int row);
    void InstallKeyFilter();
    void RemoveKeyFilter();

    HHOOK m_keyFilter = nullptr;
    CQuickListPopupDlg* m_outerFiltered = nullptr;
};

// TRUE while a <qlist> popup runs; the item whose macro opened it; the open popup (null once it is
// cancelled). A popup opened from an entry's macro puts the outer popup's values back when it ends.
extern std::atomic<int> g_quickListOpen;
extern std::atomic<CItem*> g_quickListItem;
extern std::atomic<CQuickListPopupDlg*> g_quickListDlg;
