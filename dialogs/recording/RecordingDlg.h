#pragma once
// CRecordingDlg: "Recording", the small topmost window at the desktop's bottom right that stays
// up while a recording runs, with its Stop button (and a Pause button that the template keeps
// hidden and disabled). Modeless: the main frame creates it once at start-up and shows and hides
// it; the object deletes itself when its window is destroyed, and clears the holder's pointer
// first, so the one pointer of the frame is never left dangling.

#include "fw/CDialog.h"

#include <functional>

class CRecordingDlg : public CDialog {
public:
    // `stop` ends the recording (the frame's StopRecording); `holder` is cleared at destruction.
    CRecordingDlg(std::function<void()> stop, CRecordingDlg** holder);

    BOOL Create(CWnd* parent = nullptr);
    // Called for each recorded mouse event: the window that had it, brought back on Resume.
    void NoteTargetWindow(HWND window) { m_lastTargetWindow = window; }
    // The text of the Pause button ("Pause" when a recording starts).
    void SetPauseText(const char* text);

    HWND m_lastTargetWindow = nullptr;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Esc must not close the window while it waits for Stop.
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

private:
    void OnPause();

    std::function<void()> m_stop;
    CRecordingDlg** m_holder;
};

// The desktop position of the window: 7 pixels from the right and 27 from the bottom edge.
POINT RecordingWindowPosition(const RECT& desktop, int width, int height);
