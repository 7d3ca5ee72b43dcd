/*
 * Runs one image-list drag over the desktop window: a successful Begin must come before a move,
 * which uses m_images, and End leaves the same window before it ends the drag.
 */
#include "ui/DragImage.h"

namespace {

constexpr COLORREF kMaskColour = RGB(255, 0, 255);

} // namespace

bool DragImage::Begin(UINT bitmapId, POINT screen)
{
    m_images = std::make_unique<CImageList>();
    if (!m_images->Create(bitmapId, 16, 0, kMaskColour) || !m_images->BeginDrag(0, {8, 8}))
        return false;
    if (!CImageList::DragEnter(GetDesktopWindow(), screen)) {
        // BeginDrag has already succeeded here, so the drag must be ended before failure is
        // reported.
        CImageList::EndDrag();
        return false;
    }
    return true;
}

void DragImage::MoveHidden(POINT screen, bool copy)
{
    CImageList::DragMove(screen);
    m_images->SetDragCursorImage(copy ? 1 : 0, copy ? POINT{16, 16} : POINT{0, 0});
    CImageList::DragShowNolock(FALSE);
}

void DragImage::End()
{
    CImageList::DragLeave(GetDesktopWindow());
    CImageList::EndDrag();
}
