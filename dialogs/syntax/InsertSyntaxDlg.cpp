/*
 * Feeds catalogue text into the host page from a modeless dialog. The tree's double click, the
 * Insert button and the frequent-commands menu go through the shared front-end helpers, which hand
 * their text back to InsertText by a callback. PreTranslateMessage must see messages before they
 * are dispatched, because an open menu popup gets its keys from there.
 */
#include "dialogs/syntax/InsertSyntaxDlg.h"

#include "dialogs/items/ItemPropertiesMacro.h"
#include "dialogs/syntax/SyntaxFrontEnd.h"
#include "fw/DataExchange.h"
#include "kit/CPopupMenu.h"
#include "res/resource.h"

#include <commctrl.h>

CInsertSyntaxDlg::CInsertSyntaxDlg(CItemPropertiesMacro* host) : m_host(host)
{
    m_templateId = IDD_INSERT_SYNTAX;
}

CInsertSyntaxDlg::~CInsertSyntaxDlg()
{
    // The window goes before the menu, because its button still refers to a submenu of it.
    if (m_hWnd)
        DestroyWindow();
    if (m_menu)
        DestroyMenu(m_menu);
}

void CInsertSyntaxDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SYNTAX_FREQUENT, m_frequentButton);
}

BOOL CInsertSyntaxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillSyntaxTree(GetDlgItemHandle(IDC_SYNTAX_TREE));
    // The object outlives its window, so this can run again at a later showing; the menu loaded
    // the first time is reused instead of leaking a handle.
    if (!m_menu)
        m_menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(IDR_SYNTAX_FREQUENT_MENU));
    m_frequentButton.m_hMenu = m_menu ? GetSubMenu(m_menu, 0) : nullptr;
    return TRUE;
}

void CInsertSyntaxDlg::InsertText(LPCSTR text)
{
    if (m_host)
        m_host->InsertText(text);
}

void CInsertSyntaxDlg::OnOK()
{
    InsertSelectedEntry(this, GetDlgItemHandle(IDC_SYNTAX_TREE), [this](LPCSTR text) { InsertText(text); });
}

void CInsertSyntaxDlg::OnCancel()
{
    // EndDialog is meant for modal dialogs and would leave a modeless window hidden but alive.
    DestroyWindow();
}

void CInsertSyntaxDlg::OnFrequentCommands()
{
    RunFrequentCommand(this, m_frequentButton.m_nMenuResult, [this](LPCSTR text) { InsertText(text); });
}

BOOL CInsertSyntaxDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries its window handle in lParam; a menu or accelerator command
    // with the same id has 0 there.
    if (LOWORD(wParam) == IDC_SYNTAX_FREQUENT && HIWORD(wParam) == BN_CLICKED && lParam) {
        OnFrequentCommands();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CInsertSyntaxDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->idFrom == IDC_SYNTAX_TREE && header->code == NM_DBLCLK) {
        OnOK();
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CInsertSyntaxDlg::PreTranslateMessage(MSG* msg)
{
    // The menu button's popup never takes the focus: while it is open, keys go to it, and a click
    // anywhere else closes it.
    CPopupMenu* popup = CPopupMenu::GetActive();
    // A popup opened by some other button is left alone.
    if (popup && popup->GetOpener() == m_frequentButton.m_hWnd) {
        switch (msg->message) {
        case WM_KEYDOWN:
            popup->OnKeyDown(static_cast<UINT>(msg->wParam));
            return TRUE;
        case WM_SYSKEYDOWN:
            popup->Close();
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            // A click outside is swallowed, so it does not also press what lies under it; a click
            // inside goes on to normal handling.
            if (popup->HitTest(msg->pt) == CPopupMenu::Hit::Outside) {
                popup->Close();
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}
