#pragma once
// The pages of the help file and how a request for a numbered help context is shown.
//
// The help file is compiled from our own pages (res/help) with chmcmd, whose context map stores the
// build folder's path in place of each page's name, so the viewer's own context call opens no page
// (under Wine it shows an error pane). The program therefore keeps the map itself and opens each
// context's page by its name; a context without a page opens the contents page.

#include "fw/CString.h"

#include <windows.h>

struct HelpContextPage {
    DWORD context;
    const char* page;  // file name inside the help file
};
extern const HelpContextPage HelpContextPages[85];

// The page of a help context, or null when the help file has none for it.
const char* FindHelpPage(DWORD context);

// What is asked of the viewer: a context request becomes the display of its page ("file::/page"),
// or of the contents page when the context has none; every other request passes unchanged.
struct HelpRequest {
    CString file;
    UINT command;
    DWORD_PTR data;
};
HelpRequest ResolveHelpRequest(const char* file, UINT command, DWORD_PTR data);
