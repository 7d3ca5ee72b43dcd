#pragma once
// What the options sheet reaches outside itself.
//
// OptionsFrameHost: the main window's side, handed to the sheet by its opener (the frame fills it;
// tests record). OptionsPrompts: the dialogs the pages open on top of themselves, as a seam that
// tests replace (ResetOptionsPrompts() afterwards).

#include "fw/CString.h"

#include <windows.h>

#include <vector>

struct OptionsFrameHost {
    void (*setTrayIcon)(bool shown);      // the tray icon added or removed
    void (*showMainWindow)(bool shown);
    bool (*isLocked)();                   // lock mode is on
    void (*recordingOptions)();           // the main window's recording-options dialog
};
// A host that does nothing and is never locked (a sheet with no main window behind it).
OptionsFrameHost NoOptionsFrame();

struct OptionsPrompts {
    // The open dialog for several documents, starting in `startFolder`: the folder it ended in and
    // the full paths chosen; false on Cancel.
    bool (*chooseDocuments)(HWND owner, const CString& startFolder, CString& folder, std::vector<CString>& paths);
    // The open dialog of the shared document; false on Cancel.
    bool (*chooseSharedDocument)(HWND owner, CString& path);
    // The open dialog of a sound file, starting in `startFolder`; false on Cancel.
    bool (*chooseSoundFile)(HWND owner, const CString& startFolder, CString& path);
    // The "Sound File" dialog; true when it ended with OK.
    bool (*soundFileDialog)(HWND owner);
    // The item picker (items, not templates): the chosen item's text shortcut; false on Cancel.
    bool (*selectItem)(HWND owner, CString& textShortcut);
    // The default macro edited in the item sheet, and stored when it ends with OK.
    void (*editDefaultItem)(HWND owner);
};
extern OptionsPrompts g_optionsPrompts;
void ResetOptionsPrompts();
