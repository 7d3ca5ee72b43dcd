#pragma once
// CImageList: an image list of the common controls, owned by the object, and the drag image
// that follows the mouse while something is dragged.
//
// Create takes a bitmap resource cut into images of one width; the mask colour marks the
// transparent pixels. One drag runs at a time on the whole system: BeginDrag starts it with an
// image of this list, DragEnter shows it over a window (coordinates relative to that window's
// top-left corner), DragMove follows the cursor in the same coordinates, DragShowNolock hides and
// shows it while the windows under it paint, DragLeave and EndDrag end it.

#include <windows.h>
#include <commctrl.h>

class CImageList {
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // From a bitmap resource of this program; FALSE when the bitmap is missing.
    BOOL Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask);
    void DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_list; }
    int GetImageCount() const { return m_list ? ImageList_GetImageCount(m_list) : 0; }
    COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_list, color); }

    BOOL BeginDrag(int image, POINT hotspot) { return ImageList_BeginDrag(m_list, image, hotspot.x, hotspot.y); }
    // The image shown beside the dragged one (copy or move mark), offset from the hotspot.
    BOOL SetDragCursorImage(int image, POINT offset)
    {
        return ImageList_SetDragCursorImage(m_list, image, offset.x, offset.y);
    }
    static BOOL DragEnter(HWND lock, POINT point) { return ImageList_DragEnter(lock, point.x, point.y); }
    static BOOL DragMove(POINT point) { return ImageList_DragMove(point.x, point.y); }
    static BOOL DragShowNolock(BOOL show) { return ImageList_DragShowNolock(show); }
    static BOOL DragLeave(HWND lock) { return ImageList_DragLeave(lock); }
    static void EndDrag() { ImageList_EndDrag(); }

private:
    HIMAGELIST m_list = nullptr;
};
