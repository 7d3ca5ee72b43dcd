#pragma once
// CHyperlinkStatic: a static text that looks and acts like a web link. A click opens its address
// (the shell first, the web browser's own open command when the shell cannot), marks the link
// visited and repaints it; a failed open beeps and says why. While the mouse is over it the text
// takes the hover colour and, in underline mode -1, an underline; a 100 ms timer notices when
// the mouse has left. A tooltip shows the address.
//
// Bind it to a dialog's static with DDX_Control: PreSubclassWindow sets it up (an empty text shows
// the address, an empty address opens the text). Its clicks and colours come back to it through
// the parent's reflection (fw/CWnd.h), so the dialog needs no code for it.

#include "dialogs/HyperlinkRules.h"
#include "fw/CFont.h"
#include "fw/CStatic.h"
#include "fw/CToolTipCtrl.h"

class CHyperlinkStatic : public CStatic {
    DECLARE_DYNAMIC(CHyperlinkStatic)

public:
    static constexpr UINT_PTR kHoverTimer = 100;
    static constexpr UINT kHoverTimerPeriodMs = 100;
    static constexpr UINT_PTR kToolId = 1;

    // A hover colour of kHoverIsHighlight (-1) is the system's highlight colour.
    void SetColors(COLORREF link, COLORREF visited, COLORREF hover);
    void SetVisited(BOOL visited);
    void SetUnderline(int mode);   // -1 only while hovering, 0 never, 1 always
    void SetUrl(LPCSTR url);
    // ShellExecute's result (greater than 32 on success), or WinExec's when the browser's own
    // command opened it.
    static int OpenUrl(LPCSTR url, int showCommand);

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL DestroyWindow() override;

    COLORREF m_linkColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(0x55, 0x1A, 0x8B);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    BOOL m_hovering = FALSE;
    BOOL m_visited = FALSE;
    int m_underlineMode = -1;
    BOOL m_adjustToText = TRUE;
    CString m_url;
    CFont m_underlineFont;
    CFont m_normalFont;
    HCURSOR m_handCursor = nullptr;
    CToolTipCtrl m_toolTip;
    int m_timerId = static_cast<int>(kHoverTimer);

protected:
    void PreSubclassWindow() override;
    void SizeToText();
    void LoadHandCursor();
    void OnClicked();
    void ReportOpenError(int code);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommandReflect(UINT notifyCode) override;
    HBRUSH OnCtlColorReflect(HDC dc, UINT ctlType) override;
    void OnTimer(UINT_PTR id) override;

private:
    void CopyFonts();
    void OnMouseMove();
    BOOL OnSetCursor();
    void OnEraseBackground(HDC dc);

    // The system's own modal loops never call PreTranslateMessage; the control then relays its
    // mouse messages itself (see WindowProc).
    bool m_relayedByLoop = false;
};
