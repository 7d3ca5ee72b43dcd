#pragma once
// CFolderBrowser: the shell's folder dialog for the "..." buttons of the command dialogs. Made on
// the caller's stack for one use: Browse shows the dialog, GetSelectedPath gives the chosen folder.
//
// The object keeps the chosen item until it ends, and initialises COM for the thread while it lives
// (the shell's dialog needs it).

#include "fw/CWnd.h"

struct _ITEMIDLIST;

// The dialog's option flags for Browse's five switches, in their order.
UINT FolderBrowserFlags(BOOL fileSystemOnly, BOOL includeFiles, BOOL editBox, BOOL statusText, BOOL validate);

class CFolderBrowser : public CWnd {
public:
    // Without an owner the desktop window owns the dialog.
    explicit CFolderBrowser(CWnd* owner = nullptr);
    ~CFolderBrowser() override;

    // TRUE when the user chose an item.
    BOOL Browse(LPCSTR title, BOOL fileSystemOnly = FALSE, BOOL includeFiles = FALSE, BOOL editBox = FALSE,
                BOOL statusText = FALSE, BOOL validate = FALSE);
    // The chosen item's file-system path; empty when nothing was chosen or the item has none
    // (a virtual folder such as the printers).
    CString GetSelectedPath() const;

private:
    _ITEMIDLIST* m_selected = nullptr;
    HWND m_owner = nullptr;
    bool m_comInitialised = false;
};
