#include "fw/FwPrompt.h"

FwMessageBoxFunction g_fwMessageBox = [](HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
};

int FwMessageBox(HWND owner, const char* text, UINT type)
{
    return g_fwMessageBox(owner, text, kProgramCaption, type);
}
