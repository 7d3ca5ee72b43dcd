#pragma once
// CDialog: a dialog box from a resource template, modal (DoModal) or modeless (Create).
//
// The dialog window is bound to the object from its first message, so the object's WindowProc,
// OnCommand and OnCmdMsg see everything; WM_INITDIALOG calls OnInitDialog, whose default moves
// the members into the controls (UpdateData(FALSE)). OK calls OnOK, which takes the controls'
// values back (UpdateData(TRUE)) and ends the dialog only when they are valid; Cancel and Esc
// call OnCancel. A modeless dialog ends by destroying its window.
//
// Data exchange: DoDataExchange lists the member-control pairs with the DDX_ functions
// (fw/DataExchange.h); one function serves both directions.

#include "fw/CWnd.h"

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // A template built in memory (DLGTEMPLATE layout) in place of a resource; kept by the caller.
    void SetTemplateIndirect(const DLGTEMPLATE* dialogTemplate) { m_templateIndirect = dialogTemplate; }

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    bool IsModal() const { return m_modal; }
    UINT GetTemplateId() const { return m_templateId; }

    // How many modal dialogs of this thread are open now (message boxes are not counted).
    static int GetModalDepth();

    // Tests answer modal dialogs without a person: when set, DoModal calls it in place of the
    // dialog box and returns its result (the dialog window is not created). To drive the real
    // dialog instead, see fw/DialogTestHook.h.
    using ModalOverride = INT_PTR (*)(CDialog& dialog);
    static void SetModalOverride(ModalOverride handler);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_templateId = 0;
    const DLGTEMPLATE* m_templateIndirect = nullptr;
    CWnd* m_pParentWnd = nullptr;

private:
    HWND OwnerWindow() const;

    bool m_modal = false;
};
