#pragma once
// CPropertySheet: a modal property sheet, the system's tab dialog with OK and Cancel (a page saves
// on OK) and, when asked, Apply (every page made so far saves, the sheet stays) and Help.
//
// The sheet's pages are added before DoModal and stay owned by the caller. DoModal returns IDOK
// when OK (or Enter) passed every page's OnKillActive and OnApply, IDCANCEL when Cancel, Esc or
// the close box passed the active page's OnQueryCancel; a page may also end the sheet with
// EndDialog. The sheet runs its own message loop, so every message passes PreTranslateMessage of
// the windows it is meant for (a page's own pre-translation works as in a frame).
//
// In wizard mode (SetWizardMode before DoModal) the sheet shows Back, Next, Finish and Cancel in
// place of tabs, OK and Cancel; the pages answer Back, Next and Finish (fw/CPropertyPage.h) and
// set the buttons with SetWizardButtons. DoModal then returns ID_WIZFINISH when Finish ended it.
// SetActivePage before DoModal chooses the page the sheet starts on.
//
// OnInitDialog runs once the system's sheet has made its window and the first page (whose own
// OnInitDialog has run by then), before the sheet is shown; EndDialog there ends the sheet unseen.
// Help (the Help button, F1, or a page's help) arrives as the command ID_HELP through OnCmdMsg.

#include "fw/CWnd.h"

#include <vector>

class CPropertyPage;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet() = default;
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr);
    CPropertySheet(LPCSTR caption, CWnd* parent = nullptr);

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages[index]; }
    CPropertyPage* GetActivePage() const;
    void SetTitle(LPCSTR title);
    CString GetTitle() const;
    void SetHelpButton(bool shown) { m_helpButton = shown; }
    // Apply is available while a page is marked modified (CPropertyPage::SetModified).
    void SetApplyButton(bool shown) { m_applyButton = shown; }
    void SetWizardMode() { m_wizard = true; }
    bool IsWizard() const { return m_wizard; }
    // PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH combined; only while the sheet is up.
    void SetWizardButtons(DWORD buttons);
    // Before DoModal: the page shown first; while up: turns to that page.
    BOOL SetActivePage(int index);
    int GetActiveIndex() const;

    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Tests answer sheets without a person: when set, DoModal calls it in place of the sheet and
    // returns its result (no window is made).
    using ModalOverride = INT_PTR (*)(CPropertySheet& sheet);
    static void SetModalOverride(ModalOverride handler);

    BOOL PreTranslateMessage(MSG* msg) override;

    // A page of this sheet became the active one (called by the page).
    virtual void OnPageActivated(CPropertyPage& page);

protected:
    virtual BOOL OnInitDialog();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND OwnerWindow() const;
    void RunModalLoop();

    CString m_caption;
    CWnd* m_pParentWnd = nullptr;
    std::vector<CPropertyPage*> m_pages;
    bool m_helpButton = false;
    bool m_applyButton = false;
    bool m_wizard = false;
    int m_startPage = 0;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
