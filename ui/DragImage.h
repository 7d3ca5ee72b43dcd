#pragma once
// DragImage: the picture that follows the mouse while folders or items are dragged between the
// views of the document windows. The bitmap's first image is the dragged thing, its second the
// copy mark shown beside it while Ctrl is held.

#include "fw/CImageList.h"

#include <memory>

class DragImage {
public:
    // Shows the bitmap's drag image at `screen` over the desktop; false (nothing shown) when it
    // cannot.
    bool Begin(UINT bitmapId, POINT screen);
    // Moves the image to `screen` with the copy mark or without, and hides it while
    // `markDropPlace` paints the place under the mouse.
    template <typename Paint>
    void Move(POINT screen, bool copy, Paint markDropPlace)
    {
        MoveHidden(screen, copy);
        markDropPlace();
        CImageList::DragShowNolock(TRUE);
    }
    // Takes the image off the screen.
    static void End();

private:
    void MoveHidden(POINT screen, bool copy);

    std::unique_ptr<CImageList> m_images;
};
