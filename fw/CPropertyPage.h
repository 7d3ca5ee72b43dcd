#pragma once
// CPropertyPage: one tab of a property sheet (fw/CPropertySheet.h), a child dialog built from a
// resource template whose caption is the tab's text.
//
// The sheet's control creates the page's window when the page is first shown; the object is bound
// to it from WM_INITDIALOG on, so OnInitDialog and data exchange work as in any dialog. The sheet
// tells the page what happens through these virtuals:
//   OnSetActive    the page is about to be shown; FALSE keeps it from showing
//   OnKillActive   the page is about to be left (another tab, or OK); FALSE keeps it (default:
//                  the controls' values taken back and validated)
//   OnApply        OK was pressed and every page let itself be left; FALSE keeps the sheet open
//                  (default: OnOK, TRUE)
//   OnQueryCancel  Cancel, Esc or the close box; FALSE keeps the sheet open (default TRUE)
//   OnReset        the sheet is cancelled (default: OnCancel)
// and in a wizard:
//   OnWizardBack   Back was pressed: 0 goes to the page before, -1 stays, a dialog id goes there
//   OnWizardNext   Next was pressed: 0 goes to the page after, -1 stays, a dialog id goes there
//   OnWizardFinish Finish was pressed: FALSE keeps the wizard open (default TRUE)
// A page never ends a dialog itself: OK and Cancel belong to the sheet. SetModified marks the
// sheet's modified state, which the sheet shows no Apply button for; IsModified reads it back.

#include "fw/CDialog.h"

#include <windows.h>

#include <prsht.h>

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage() = default;
    explicit CPropertyPage(UINT templateId);

    void Construct(UINT templateId);
    void SetModified(BOOL changed = TRUE);
    bool IsModified() const { return m_modified; }
    CPropertySheet* GetParentSheet() const;

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    // The sheet keeps the page's focus and dialog keys (Tab runs across page and buttons).
    BOOL PreTranslateMessage(MSG* msg) override;
    // OK and Cancel are the sheet's commands, never the page's.
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

    // What the sheet hands the system's property sheet for this page.
    const PROPSHEETPAGEA& GetPageDescription();

protected:
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    friend INT_PTR CALLBACK PropertyPageProc(HWND, UINT, WPARAM, LPARAM);

    PROPSHEETPAGEA m_description = {};
    bool m_modified = false;
};
