/*
 * Fills a system toolbar control from a stored list of buttons, which ResetToolbar can replay at
 * any time. Both LoadButtons forms store the list and choose the picture source, then leave the
 * rebuilding to ResetToolbar, which finally tells the parent window so that it can set other
 * sizes. The bar owns the image list made from its own bitmap and must detach it from the control
 * before destroying it. Button states are pulled through UpdateButtons, and the background is
 * painted in the current visual style.
 */
#include "kit/CToolBar.h"

#include "fw/CCmdTarget.h"
#include "kit/CVisualStyle.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

UINT ToolbarContextMenuMessage()
{
    // Registering the same name gives the same id throughout the session; the static keeps it
    // after the first call.
    static UINT id = RegisterWindowMessageA("OrbToolbarContextMenu");
    return id;
}

UINT ToolbarResetMessage()
{
    static UINT id = RegisterWindowMessageA("OrbToolbarReset");
    return id;
}

BOOL CToolBar::CreateBar(CWnd* parent, DWORD style, UINT id)
{
    DWORD controlStyle = WS_CHILD | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER
                         | TBSTYLE_TOOLTIPS | TBSTYLE_LIST | (style & (WS_VISIBLE | TBSTYLE_FLAT));
    if (!CreateEx(0, TOOLBARCLASSNAMEA, nullptr, controlStyle, CRect(0, 0, 100, 28), parent, id))
        return FALSE;
    // The control needs the size of TBBUTTON before any button is added, as it tells the
    // structure's version by it.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Mixed buttons show their text as the tooltip of an image button.
    SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS);
    return TRUE;
}

namespace {

// A strip of pictures into a true-colour list with a mask, whatever the depth of its bitmap.
HIMAGELIST LoadPictures(UINT bitmapId, SIZE imageSize)
{
    auto* strip = static_cast<HBITMAP>(
        LoadImageA(ResourceInstance(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return nullptr;
    BITMAP info = {};
    GetObjectA(strip, sizeof(info), &info);
    // The initial capacity is the number of pictures in the strip: 160 pixels at 16 each make 10.
    HIMAGELIST images = ImageList_Create(imageSize.cx, imageSize.cy, ILC_COLOR24 | ILC_MASK,
                                         info.bmWidth / imageSize.cx, 0);
    // Magenta pixels become the transparent mask. The list copies the pictures, so the strip is
    // deleted below on success and failure alike.
    if (images && ImageList_AddMasked(images, strip, RGB(255, 0, 255)) < 0) {
        ImageList_Destroy(images);
        images = nullptr;
    }
    DeleteObject(strip);
    return images;
}

} // namespace

CToolBar::~CToolBar()
{
    DropOwnImages();
}

BOOL CToolBar::LoadButtons(UINT resourceId, const std::vector<Button>& buttons)
{
    if (!m_hWnd)
        return FALSE;
    // With no list of its own, the bar takes the standard-image branch in ResetToolbar.
    DropOwnImages();
    m_resourceId = resourceId;
    m_buttons = buttons;
    ResetToolbar();
    return TRUE;
}

BOOL CToolBar::LoadButtons(UINT resourceId, const std::vector<Button>& buttons, SIZE imageSize)
{
    if (!m_hWnd)
        return FALSE;
    // The new pictures are loaded before the old ones are dropped, so a failed load leaves the bar
    // as it was.
    HIMAGELIST images = LoadPictures(resourceId, imageSize);
    if (!images)
        return FALSE;
    DropOwnImages();
    m_ownImages = images;
    m_ownImageSize = imageSize;
    m_resourceId = resourceId;
    m_buttons = buttons;
    ResetToolbar();
    return TRUE;
}

void CToolBar::DropOwnImages()
{
    if (!m_ownImages)
        return;
    // The control keeps using a list it was given until it is told otherwise.
    if (m_hWnd)
        SendMessage(TB_SETIMAGELIST, 0, 0);
    ImageList_Destroy(m_ownImages);
    m_ownImages = nullptr;
}

void CToolBar::ResetToolbar()
{
    // Deleting index 0 moves the rest down; the loop ends when the message fails on an empty bar.
    while (SendMessage(TB_DELETEBUTTON, 0))
        continue;
    if (m_ownImages) {
        SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_ownImages));
        // Sizes are set before the buttons go in. Pictures of 16 by 15 give buttons of 23 by 22.
        SetSizes(CSize(m_ownImageSize.cx + 7, m_ownImageSize.cy + 7), m_ownImageSize);
    } else {
        TBADDBITMAP standard = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
        SendMessage(TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));
    }
    for (const Button& b : m_buttons) {
        TBBUTTON tb = {};
        tb.idCommand = static_cast<int>(b.id);
        tb.fsState = TBSTATE_ENABLED;
        tb.fsStyle = b.id ? BTNS_BUTTON : BTNS_SEP;
        // For a separator iBitmap is its width in pixels, here 6, not a picture index.
        tb.iBitmap = b.id ? (b.image >= 0 ? b.image : I_IMAGENONE) : 6;
        // m_buttons holds only the pointer, and every reset reads it again, so the text must
        // outlive the list.
        if (b.id && b.text)
            tb.iString = reinterpret_cast<INT_PTR>(b.text);
        // With mixed buttons on, a label shows only where BTNS_SHOWTEXT is set; the others keep
        // their text as a tooltip.
        if (b.id && b.image < 0)
            tb.fsStyle |= BTNS_SHOWTEXT | BTNS_AUTOSIZE;
        SendMessage(TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&tb));
    }
    SendMessage(TB_AUTOSIZE);
    // Sent last and synchronously, so sizes the frame sets in reply replace those chosen above.
    HWND frame = ::GetParent(m_hWnd);
    if (frame)
        ::SendMessageA(frame, ToolbarResetMessage(), m_resourceId, 0);
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(image.cx, image.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(button.cx, button.cy));
    SendMessage(TB_AUTOSIZE);
}

void CToolBar::SetFlat(bool flat)
{
    LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
    // Only the flat bit changes; the other style bits are carried over.
    style = flat ? (style | TBSTYLE_FLAT) : (style & ~static_cast<LONG_PTR>(TBSTYLE_FLAT));
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, style);
    Invalidate();
}

int CToolBar::GetButtonCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, TB_BUTTONCOUNT, 0, 0));
}

void CToolBar::UpdateButtons(CCmdTarget* target)
{
    if (!m_hWnd || !target)
        return;
    for (const Button& b : m_buttons) {
        if (!b.id)
            continue;
        CCmdUI ui(b.id);
        ui.m_hToolBar = m_hWnd;
        // The target is asked only when the bar itself does not handle the id.
        if (!OnCmdMsg(b.id, &ui))   // the bar's own handlers first
            target->RouteCommand(b.id, &ui);
    }
}

int CToolBar::CalcThickness(const CRect& available)
{
    SIZE size = {};
    SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    bool vertical = m_dockSide == dockLeft || m_dockSide == dockRight;
    // A horizontal bar is one button high plus 4, so buttons 22 high give 26; a vertical bar takes
    // the control's full width instead.
    int buttons = HIWORD(SendMessage(TB_GETBUTTONSIZE));
    (void)available;
    return (vertical ? size.cx : buttons) + 4;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning without the default handling of WM_RBUTTONUP keeps it from raising WM_CONTEXTMENU
    // as well, so one click is reported once.
    if (message == WM_CONTEXTMENU || message == WM_RBUTTONUP) {
        POINT p;
        GetCursorPos(&p);
        HWND frame = ::GetParent(m_hWnd);
        if (frame)
            ::SendMessageA(frame, ToolbarContextMenuMessage(), GetBarID(), MAKELPARAM(p.x, p.y));
        return 0;
    }
    if (message == WM_ERASEBKGND) {
        CRect r;
        GetClientRect(&r);
        // The brush belongs to the style cache and must not be deleted here.
        FillRect(reinterpret_cast<HDC>(wParam), &r, VisualStyleBrush(CurrentVisualStyle().barFace));
        return 1;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}
