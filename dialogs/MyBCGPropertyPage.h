#pragma once
// CMyBCGPropertyPage: the base of our property pages. While one of the kit's popup menus is open
// over the page (a menu button's menu), the page hands it the keys and clicks meant for it, since
// the popup never takes the focus: Alt closes the popup; key presses go to the popup; a click
// outside closes it and gives the focus back to the page; a click on the button that opened it,
// system key releases and mouse moves over the page are eaten. Otherwise messages take the
// framework's usual path.

#include "fw/CPropertyPage.h"

class CMyBCGPropertyPage : public CPropertyPage {
    DECLARE_DYNCREATE(CMyBCGPropertyPage)

public:
    CMyBCGPropertyPage() = default;
    explicit CMyBCGPropertyPage(UINT templateId) : CPropertyPage(templateId) {}

    BOOL PreTranslateMessage(MSG* msg) override;
};
