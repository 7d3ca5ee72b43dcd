#pragma once
// CMsgWindowDlg: the message window of <msg>, a read-only text at a place of the macro's choosing.
// Modal with OK, or modeless without it until a <msgoff> (of any later macro) closes it.

#include "fw/CDialog.h"
#include "fw/CString.h"
#include "res/resource.h"

#include <vector>

class CMsgWindowDlg : public CDialog {
public:
    enum { IDD = IDD_MSG_WINDOW };

    explicit CMsgWindowDlg(CWnd* parent = nullptr);

    BOOL Create(CWnd* parent = nullptr);  // modeless

    CString m_text;
    CString m_title;
    int m_showOk = 0;
    int m_x = 0;
    int m_y = 0;

    // Sent by <msgoff> from another thread: the window's own thread hides and destroys it before
    // the sender goes on, so the object can be freed right after.
    static constexpr UINT kCloseMessage = WM_APP + 0x165;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The modeless message windows in order of creation. Several playbacks may add and close at once
// (an item with the separate-process flag plays on a thread of its own), so the list guards itself.
void AddMessageWindow(CMsgWindowDlg* window);  // takes ownership
// Hides, destroys and deletes every listed window, in order, and empties the list. A window that
// is gone already (closed by the user, or with the thread that made it) is only deleted; one whose
// thread does not answer stays listed, for a later call.
void CloseMessageWindows();
// How many are listed.
int MessageWindowCount();
