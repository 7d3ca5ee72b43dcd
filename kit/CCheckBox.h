#pragma once
// CCheckBox: a check box whose label is drawn whole while the box is disabled.
//
// Wine draws a disabled button's label through a bitmap exactly as wide as the text's advance, so
// a last letter whose ink reaches past its advance loses its edge ("sequence" ends in half an
// "e"), however wide the control is. While disabled this control paints itself as the system
// does, with the label given room for that ink; enabled, it is the system's check box unchanged.

#include "fw/CWnd.h"

class CCheckBox : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PaintDisabled(HDC dc);
};
