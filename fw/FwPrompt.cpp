/*
 * Puts the system's message box and print dialog behind two replaceable function pointers, with a
 * wrapper that supplies the program's caption.
 */
#include "fw/FwPrompt.h"

#include <commdlg.h>

FwMessageBoxFunction g_fwMessageBox = [](HWND owner, const char* text, const char* caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
};

int FwMessageBox(HWND owner, const char* text, UINT type)
{
    return g_fwMessageBox(owner, text, kProgramCaption, type);
}

FwPrintDialogFunction g_fwPrintDialog = [](HWND owner) -> HDC {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    if (!PrintDlgA(&dialog))
        return nullptr;
    // The dialog allocates both blocks besides the device context; only the context is handed on,
    // so they are freed here.
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
    return dialog.hDC;
};
