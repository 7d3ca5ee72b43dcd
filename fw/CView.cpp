/*
 * Gives a document's view its window, its place in the frame and its end of life. CreateView joins
 * the document and then creates the window; focus or a click makes the view the frame's active
 * one. WM_DESTROY withdraws it from the frame, then PostNcDestroy leaves the document and deletes
 * the object, so views must be allocated with new.
 */
#include "fw/CView.h"

#include "fw/CDocument.h"
#include "fw/CFrameWnd.h"
#include "fw/FrameworkIds.h"
#include "fw/FwPrompt.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

LPCSTR RegisterPlainWindowClass()
{
    static const char kName[] = "OrbPlainWnd";
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    // The class is registered at the first call; later calls find it here.
    if (GetClassInfoExA(ResourceInstance(), kName, &wc))
        return kName;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ResourceInstance();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kName;
    RegisterClassExA(&wc);
    return kName;
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = RegisterPlainWindowClass();
    return TRUE;
}

BOOL CView::CreateView(CWnd* parent, UINT id, CCreateContext* context, DWORD style)
{
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, style | WS_CHILD, CRect(0, 0, 0, 0), parent, id))
        return TRUE;
    if (LastCreationWasBound())
        return FALSE;   // PostNcDestroy left the document and deleted the view
    // No window was ever tied to the object, so PostNcDestroy did not run and its work is done
    // here. After FALSE the caller must not touch the view.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    delete this;
    return FALSE;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (m_hWnd)
        Invalidate();
}

void CView::OnActivateView(BOOL activate, CView* activated, CView*)
{
    if (activate && activated == this && m_hWnd)
        SetFocus();
}

void CView::OnDraw(HDC)
{
}

BOOL CView::RouteCommand(UINT id, CCmdUI* ui)
{
    if (OnCmdMsg(id, ui))
        return TRUE;
    if (id == ID_FILE_PRINT) {
        if (!ui)
            OnFilePrint();
        return TRUE;   // its entry stays enabled
    }
    return m_pDocument && m_pDocument->RouteCommand(id, ui);
}

void CView::OnFilePrint()
{
    HDC dc = g_fwPrintDialog(GetParentFrame() ? GetParentFrame()->m_hWnd : m_hWnd);
    if (!dc)
        return;
    CString title = m_pDocument ? m_pDocument->GetTitle() : CString("ORB Keys");
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = title;
    // The title stays in a local because info only points to its text. The DC is deleted below
    // whether or not the job starts.
    if (StartDocA(dc, &info) > 0) {
        StartPage(dc);
        OnDraw(dc);
        EndPage(dc);
        EndDoc(dc);
    }
    DeleteDC(dc);
}

void CView::OnPaint()
{
    if (m_superProc) {
        Default();   // a system control paints itself
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hWnd, &ps);
    OnDraw(dc);
    EndPaint(m_hWnd, &ps);
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEACTIVATE || message == WM_SETFOCUS) {
        CFrameWnd* frame = GetParentFrame();
        // One click can bring both messages; the test skips the second once the view is active.
        if (frame && frame->GetActiveView() != this)
            frame->SetActiveView(this, FALSE);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::OnDestroy()
{
    // The frame must drop its pointer now, before PostNcDestroy deletes the view.
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    Default();
}

void CView::PostNcDestroy()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    delete this;
}
