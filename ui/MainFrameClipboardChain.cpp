/*
 * Passes clipboard viewer messages on to the next window in the chain, and relinks past that
 * window when it is the one leaving.
 */
#include "ui/MainFrame.h"

void CMainFrame::OnDrawClipboard()
{
    if (m_nextClipboardViewer)
        ::SendMessageA(m_nextClipboardViewer, WM_DRAWCLIPBOARD, 0, 0);
}

void CMainFrame::OnChangeCbChain(HWND removed, HWND next)
{
    if (removed == m_nextClipboardViewer) {
        m_nextClipboardViewer = next;
        return;
    }
    if (m_nextClipboardViewer)
        ::SendMessageA(m_nextClipboardViewer, WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(removed),
                       reinterpret_cast<LPARAM>(next));
}
