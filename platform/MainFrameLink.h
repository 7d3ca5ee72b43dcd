#pragma once
// The link through which code below the user-interface layer (documents, the player, also on a
// playback thread) reaches the main frame, and the start-up facts the documents read.
//
// The frame fills the link when its window is created. Until then, and in tests, a state change is
// only stored in g_appState and a change of the open documents goes nowhere.

#include "fw/CString.h"

#include <windows.h>

struct MainFrameLink {
    HWND window;                     // the main window
    void (*setAppState)(int state);  // CMainFrame::SetAppState
    void (*documentsChanged)();      // a document was opened or closed (the frame refreshes the hooks)
    void (*saveColumnLayout)();      // stores the item list's column layout (before a document save)
    void (*showStatusText)(const char* text);   // the status bar's message pane
};
extern MainFrameLink g_mainFrame;
void ResetMainFrameLink();

int CurrentAppState();            // g_appState
void ChangeAppState(int state);  // through the main frame
void StoreAppState(int state);   // g_appState only: the link's setAppState while there is no frame
void DocumentsChanged();         // through the main frame
void SaveListColumnLayout();     // through the main frame
void ShowStatusText(const CString& text);   // in the main frame's status bar; nowhere without one

// Program-wide values set up at start.
extern CString g_lastDirectory;    // folder of the document open and save dialogs
extern int g_startedByDde;         // the shell started the program for a DDE open
