#pragma once
// CFindReplaceDialog: the system's modeless find (or find-and-replace) dialog.
//
// Create shows it and returns at once; the dialog then sends its owner the registered message
// FindReplaceMessage ("commdlg_FindReplace", lParam the FINDREPLACEA block) for every Find Next
// and once more, with IsTerminating, as it closes. GetNotifier gives the object of such a message.
//
// The object is bound to the dialog window, so the program's message loop offers the dialog
// its keys first (IsDialogMessage): typing into it never reaches the main window's
// accelerators. The object deletes itself when the window is gone (PostNcDestroy); a derived
// class hears of that there.

#include "fw/CWnd.h"

#include <commdlg.h>

// <commdlg.h> maps FindText to FindTextA, which would rename the editors' member of that name.
#undef FindText

class CFindReplaceDialog : public CWnd {
    DECLARE_DYNAMIC(CFindReplaceDialog)

public:
    CFindReplaceDialog();

    static UINT FindReplaceMessage();
    static CFindReplaceDialog* GetNotifier(LPARAM lParam);

    // `flags` are FR_ flags (FR_DOWN, FR_MATCHCASE, FR_WHOLEWORD...); `owner` receives the
    // messages. FALSE when the system could not show the dialog (the object is then still here).
    BOOL Create(BOOL findOnly, LPCSTR findWhat, LPCSTR replaceWith, DWORD flags, CWnd* owner);

    CString GetFindString() const { return CString(m_findWhat); }
    DWORD GetFlags() const { return m_fr.Flags; }
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PostNcDestroy() override;

    FINDREPLACEA m_fr = {};
    char m_findWhat[256] = {};
    char m_replaceWith[256] = {};
};
