#pragma once
// CPlaybackPausedDlg: "Macro playback is paused", the small topmost window of <pause> (Enter
// anywhere continues, "Cancel Macro" ends the repetition). The recorder uses it in capture mode
// as a marker the user drags to where a <pause> window shall later appear; its caption then shows
// the position.

#include "fw/CDialog.h"
#include "res/resource.h"

#include <atomic>

class CPlaybackPausedDlg : public CDialog {
public:
    enum { IDD = IDD_PLAYBACK_PAUSED };
    // Distance of the default place from the desktop's right and bottom edges.
    static constexpr int kRightMargin = 7;
    static constexpr int kBottomMargin = 27;

    explicit CPlaybackPausedDlg(int captureMode = 0, CWnd* parent = nullptr);

    // Modeless, at m_x, m_y (set them first), not yet shown.
    BOOL Create(CWnd* parent = nullptr);

    int m_captureMode;
    int m_x;
    int m_y;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Esc reach the pause through the key handler; the window itself never closes.
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceWindow();
    void CapturePosition(const WINDOWPOS& position);
};

// "Cancel Macro": ends the <pause> wait and marks the playback cancelled.
void CancelPausedMacro();

// The pause window of the running <pause> (null when none).
extern std::atomic<CPlaybackPausedDlg*> g_pauseDlg;
