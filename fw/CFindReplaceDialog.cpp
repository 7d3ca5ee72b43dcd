/*
 * Connects the common find/replace dialog to a C++ object through one FINDREPLACEA block, which
 * carries the text buffers and the object pointer that GetNotifier reads back from each
 * notification.
 */
#include "fw/CFindReplaceDialog.h"

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CWnd)

CFindReplaceDialog::CFindReplaceDialog()
{
    m_fr.lStructSize = sizeof m_fr;
    m_fr.lpstrFindWhat = m_findWhat;
    m_fr.wFindWhatLen = sizeof m_findWhat;
    m_fr.lpstrReplaceWith = m_replaceWith;
    m_fr.wReplaceWithLen = sizeof m_replaceWith;
    m_fr.lCustData = reinterpret_cast<LPARAM>(this);
}

UINT CFindReplaceDialog::FindReplaceMessage()
{
    static UINT id = RegisterWindowMessageA(FINDMSGSTRINGA);
    return id;
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam)
{
    auto* block = reinterpret_cast<FINDREPLACEA*>(lParam);
    return block ? reinterpret_cast<CFindReplaceDialog*>(block->lCustData) : nullptr;
}

BOOL CFindReplaceDialog::Create(BOOL findOnly, LPCSTR findWhat, LPCSTR replaceWith, DWORD flags, CWnd* owner)
{
    FindReplaceMessage();
    // lstrcpynA cuts the text to 255 characters plus the terminator.
    lstrcpynA(m_findWhat, findWhat ? findWhat : "", sizeof m_findWhat);
    lstrcpynA(m_replaceWith, replaceWith ? replaceWith : "", sizeof m_replaceWith);
    m_fr.Flags = flags;
    m_fr.hwndOwner = owner ? owner->m_hWnd : nullptr;
    // The modeless dialog keeps using m_fr and both buffers after this returns, so the object must
    // outlive the window; PostNcDestroy is where it ends.
    HWND dialog = findOnly ? FindTextA(&m_fr) : ReplaceTextA(&m_fr);
    return dialog && SubclassWindow(dialog);
}

BOOL CFindReplaceDialog::PreTranslateMessage(MSG* msg)
{
    return IsDialogMessageA(m_hWnd, msg);
}

void CFindReplaceDialog::PostNcDestroy()
{
    delete this;
}
