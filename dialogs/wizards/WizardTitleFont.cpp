/*
 * Makes a bold font in the caller's CFont and gives it to the control, which uses it without
 * owning it.
 */
#include "dialogs/wizards/WizardTitleFont.h"

#include <cstring>

void SetWizardTitleFont(HWND control, CFont& font)
{
    if (!control)
        return;
    LOGFONTA description = {};
    // A positive height is that of the whole character cell, not of the letters alone.
    description.lfHeight = 12;
    description.lfWeight = FW_BOLD;
    description.lfCharSet = ANSI_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    strcpy(description.lfFaceName, "MS Sans Serif");
    if (font.CreateFontIndirect(description))
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
}
