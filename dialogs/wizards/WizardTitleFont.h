#pragma once
// The bold title of the wizards' first and last pages (the welcome text, "Macro definition is
// over !"): the font is made for the control and kept by the page while it lives.

#include "fw/CFont.h"

#include <windows.h>

void SetWizardTitleFont(HWND control, CFont& font);
