#pragma once
// CView: a window that shows (part of) a document inside a frame. A view may be a window of
// its own painting (OnDraw) or a system control: PreCreateWindow picks the window class, so a
// tree or list view is a CView whose class is the system's tree or list control.

#include "fw/CCreateContext.h"
#include "fw/CWnd.h"

class CDocument;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)

public:
    CDocument* GetDocument() const { return m_pDocument; }

    // Creates the view window in a frame and joins the context's document.
    virtual BOOL CreateView(CWnd* parent, UINT id, CCreateContext* context,
                            DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER);

    virtual void OnInitialUpdate();   // after the document was read: OnUpdate(null, 0, null)
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);   // repaints
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);
    virtual void OnDraw(HDC dc);

    // The view, then its document. The print command (ID_FILE_PRINT) ends at the view when the
    // view itself has no handler for it: OnFilePrint.
    BOOL RouteCommand(UINT id, CCmdUI* ui) override;
    // The print dialog (g_fwPrintDialog), then OnDraw on one page of the chosen printer.
    void OnFilePrint();

protected:
    friend class CDocument;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnPaint() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;
};

// The window class of our own painted windows (views, bars): default arrow, window colour.
LPCSTR RegisterPlainWindowClass();
