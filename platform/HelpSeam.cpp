#include "platform/HelpSeam.h"

#include "fw/FwPrompt.h"
#include "platform/HelpPages.h"
#include "platform/Seams.h"

#include <string>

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
    HelpRequest request = ResolveHelpRequest(file, command, data);
    HWND viewer = function ? function(caller, request.file, request.command, request.data) : nullptr;
    // The viewer says nothing when the file is missing (a build without the help compiler).
    std::string path = file;
    path = path.substr(0, path.find("::"));
    if (!viewer && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        CString text = "The help file could not be found:\n\n";
        text += path.c_str();
        g_prompts.messageBox(caller, text, kProgramCaption, MB_OK | MB_ICONERROR);
    }
    return viewer;
}

} // namespace

HelpSeam g_help = {&SystemHtmlHelp};
CString g_helpFilePath;
