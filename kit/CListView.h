#pragma once
// CListView: a view that is the system's list control. It adds what the program's lists use:
// the view style (report, icons), extended styles, sort images in the header, and the context
// menu display.
//
// The control sends its notifications (LVN_..., NM_...) to its parent, which offers them back to
// this object through OnNotifyReflect; the header's notifications (HDN_...) come to the view
// itself in WM_NOTIFY.

#include "fw/CView.h"

#include <commctrl.h>

class CListView : public CView {
    DECLARE_DYNCREATE(CListView)

public:
    // The list type bits of the style (LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST).
    DWORD GetViewType() const { return GetStyle() & LVS_TYPEMASK; }
    void SetViewType(DWORD type);
    void AddExtendedStyle(DWORD exStyle);
    DWORD GetExtendedStyle() const;

    HWND GetHeaderCtrl() const;
    // The image list of the header (kept by the caller).
    void SetHeaderImageList(HIMAGELIST images);
    // Every header item becomes text with an image on its right; the item at `index` shows
    // `image`, the others none.
    void SetHeaderSortImage(int index, int image);

    // Shows a popup menu at a screen point and carries out the chosen command: the view and its
    // document first, then the frame's normal routing. The menu is shown as the caller prepared
    // it (no update handlers run meanwhile).
    void TrackContextMenu(HMENU popup, POINT screen);

    // How popup menus are shown; tests put their own here to look at the menu and pick an entry.
    // Returns the chosen command, 0 for none.
    using TrackMenuFunction = UINT (*)(HMENU popup, POINT screen, HWND owner);
    static void SetTrackMenuFunction(TrackMenuFunction track);

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void OnInitMenuPopup(HMENU popup, UINT index, BOOL sysMenu) override;

private:
    bool m_trackingContextMenu = false;
};
