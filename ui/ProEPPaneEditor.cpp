#include "ui/ProEPPaneEditor.h"

#include <string>

IMPLEMENT_DYNCREATE(CProEPPaneEditor, CView)

CString CProEPPaneEditCtrl::GetText() const
{
    if (!m_hWnd)
        return CString();
    int length = GetWindowTextLengthA(m_hWnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(m_hWnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    std::string editorForm;
    for (char c : text)
        if (c != '\r')
            editorForm += c;
    return CString(editorForm.c_str());
}

void CProEPPaneEditCtrl::SetText(const CString& text)
{
    if (!m_hWnd)
        return;
    // The system's edit control breaks lines only at CR LF.
    std::string shown;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            shown += '\r';
        if (*p != '\r')
            shown += *p;
    }
    SetWindowTextA(m_hWnd, shown.c_str());
}

void CProEPPaneEditCtrl::SetReadOnly(bool readOnly)
{
    if (m_hWnd)
        SendMessageA(m_hWnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

CProEPPaneEditCtrl* CProEPPaneEditor::GetEditCtrl()
{
    m_edit.m_hWnd = m_hWnd;
    return &m_edit;
}

BOOL CProEPPaneEditor::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = "EDIT";
    cs.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    return TRUE;
}
