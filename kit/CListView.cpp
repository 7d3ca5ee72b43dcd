/*
 * Turns a view into a list control by replacing the window class before creation, then drives it
 * with style bits and control messages. Header changes go to the header window and are skipped
 * when there is none. TrackContextMenu gets a command through the replaceable g_trackMenu and
 * routes it, holding a flag that OnInitMenuPopup reads so that the caller's menu states survive.
 */
#include "kit/CListView.h"

#include "fw/CFrameWnd.h"

IMPLEMENT_DYNCREATE(CListView, CView)

namespace {

// TPM_RETURNCMD makes the call hand back the chosen id instead of sending WM_COMMAND, so the
// caller can route it itself; 0 means nothing was chosen.
UINT TrackWithSystemMenu(HMENU popup, POINT screen, HWND owner)
{
    return static_cast<UINT>(TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                            screen.x, screen.y, 0, owner, nullptr));
}

CListView::TrackMenuFunction g_trackMenu = &TrackWithSystemMenu;

} // namespace

void CListView::SetTrackMenuFunction(TrackMenuFunction track)
{
    g_trackMenu = track ? track : &TrackWithSystemMenu;
}

BOOL CListView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = WC_LISTVIEWA;
    return TRUE;
}

void CListView::SetViewType(DWORD type)
{
    DWORD style = GetStyle();
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~LVS_TYPEMASK) | (type & LVS_TYPEMASK)));
}

void CListView::AddExtendedStyle(DWORD exStyle)
{
    // The first value is the mask: only the bits in exStyle are switched on, and the other
    // extended styles stay as they are.
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, exStyle, exStyle);
}

DWORD CListView::GetExtendedStyle() const
{
    return static_cast<DWORD>(::SendMessageA(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

HWND CListView::GetHeaderCtrl() const
{
    return reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
}

void CListView::SetHeaderImageList(HIMAGELIST images)
{
    HWND header = GetHeaderCtrl();
    if (header)
        ::SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
}

void CListView::SetHeaderSortImage(int index, int image)
{
    HWND header = GetHeaderCtrl();
    int count = header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        ::SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        item.mask = HDI_FORMAT | HDI_IMAGE;
        // Only the alignment bits are kept, so the image flag of an earlier sort column is
        // dropped; an image below 0 clears the image from every column.
        item.fmt = (item.fmt & HDF_JUSTIFYMASK) | HDF_STRING | HDF_BITMAP_ON_RIGHT;
        if (i == index && image >= 0) {
            item.fmt |= HDF_IMAGE;
            item.iImage = image;
        }
        ::SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

void CListView::TrackContextMenu(HMENU popup, POINT screen)
{
    m_trackingContextMenu = true;
    UINT command = g_trackMenu(popup, screen, m_hWnd);
    m_trackingContextMenu = false;
    if (command == 0 || RouteCommand(command, nullptr))
        return;
    // The rest of the route (the document window, the main window, the application) starts at
    // the top-level frame, which asks its active window first.
    HWND top = GetAncestor(m_hWnd, GA_ROOT);
    // The view has already had its turn, so nothing is sent when the view is itself the root
    // window.
    if (top && top != m_hWnd)
        ::SendMessageA(top, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CListView::OnInitMenuPopup(HMENU popup, UINT index, BOOL sysMenu)
{
    if (m_trackingContextMenu) {
        Default();   // the caller greyed and checked the entries itself
        return;
    }
    CView::OnInitMenuPopup(popup, index, sysMenu);
}
