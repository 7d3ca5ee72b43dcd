#pragma once
// CToolBar: a row of command buttons along an edge of the frame, on the system's toolbar
// control. Buttons carry command ids; when the program is idle each button asks the command
// targets whether it is enabled or checked (UpdateButtons).
//
// A right click on the bar sends the frame the registered message ToolbarContextMenuMessage
// (wParam the bar id, lParam the screen point, x low and y high); ResetToolbar sends
// ToolbarResetMessage (wParam the bar's resource id) so the frame can set its sizes.

#include "fw/CControlBar.h"

#include <commctrl.h>

#include <vector>

class CCmdTarget;

UINT ToolbarContextMenuMessage();
UINT ToolbarResetMessage();

// Images of the system's standard small toolbar bitmap.
enum StandardToolImage : int {
    ImageCut = 0, ImageCopy = 1, ImagePaste = 2, ImageUndo = 3, ImageRedo = 4, ImageDelete = 5,
    ImageFileNew = 6, ImageFileOpen = 7, ImageFileSave = 8, ImagePrintPreview = 9,
    ImageProperties = 10, ImageHelp = 11, ImageFind = 12, ImageReplace = 13, ImagePrint = 14,
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    struct Button {
        UINT id;        // 0: a separator
        int image;      // a StandardToolImage (or a picture of the bar's own bitmap), -1 for a text button
        LPCSTR text;    // tooltip (and label of a text button)
    };

    ~CToolBar() override;

    BOOL CreateBar(CWnd* parent, DWORD style, UINT id);
    // Replaces the buttons, their images taken from the system's standard small bitmap;
    // `resourceId` is what ResetToolbar reports.
    BOOL LoadButtons(UINT resourceId, const std::vector<Button>& buttons);
    // The same, the images taken from the bitmap resource `resourceId`: a strip of pictures of
    // `imageSize`, magenta where the bar shows through. The buttons fit the pictures until the
    // frame sets other sizes.
    BOOL LoadButtons(UINT resourceId, const std::vector<Button>& buttons, SIZE imageSize);
    void ResetToolbar();
    void SetSizes(SIZE button, SIZE image);
    void SetFlat(bool flat);
    void UpdateButtons(CCmdTarget* target);
    int GetButtonCount() const;
    UINT GetResourceId() const { return m_resourceId; }

    int CalcThickness(const CRect& available) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<Button> m_buttons;
    UINT m_resourceId = 0;

private:
    void DropOwnImages();

    HIMAGELIST m_ownImages = nullptr;   // the bar's own bitmap; null: the standard images
    SIZE m_ownImageSize = {};
};
