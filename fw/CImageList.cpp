#include "fw/CImageList.h"

#include "fw/CWnd.h"

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask)
{
    DeleteImageList();
    // 24-bit images with a separate mask: the colour the bitmap uses for "transparent".
    m_list = ImageList_LoadImageA(ResourceInstance(), MAKEINTRESOURCEA(bitmapId), imageWidth, grow, mask,
                                  IMAGE_BITMAP, LR_CREATEDIBSECTION);
    return m_list != nullptr;
}

void CImageList::DeleteImageList()
{
    if (m_list)
        ImageList_Destroy(m_list);
    m_list = nullptr;
}
