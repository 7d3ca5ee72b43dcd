#include "platform/HelpSeam.h"

namespace {

using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

HWND SystemHtmlHelp(HWND caller, const char* file, UINT command, DWORD_PTR data)
{
    // The viewer is loaded on first use: most runs never open help.
    static HtmlHelpFunction function = [] {
        HMODULE module = LoadLibraryA("hhctrl.ocx");
        return module ? reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(GetProcAddress(module, "HtmlHelpA")))
                      : nullptr;
    }();
    return function ? function(caller, file, command, data) : nullptr;
}

} // namespace

HelpSeam g_help = {&SystemHtmlHelp};
CString g_helpFilePath;
