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
    // Shows the window without taking the focus, above every window that is not topmost (the
    // program being recorded comes to the front after it), at its place inside the work area.
    void ShowOnTop();
    // Called while the recording runs: brings the shown window back above the others. Windows keeps
    // a topmost window in front by itself; Wine without a window manager draws a window of another
    // program that was maximised or newly shown over it until it is stacked again.
    void StayOnTop();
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
    void PlaceOnTop(UINT extraFlags);
    void OnPause();

    std::function<void()> m_stop;
    CRecordingDlg** m_holder;
};

// The position of the window: 7 pixels from the desktop's right and 27 from its bottom edge,
// moved inside the work area where that place is not wholly in it.
POINT RecordingWindowPosition(const RECT& desktop, const RECT& workArea, int width, int height);
