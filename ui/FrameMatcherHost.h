#pragma once
// The matcher's effects in the running program: replies to the hook library, the main frame's
// commands, the duplicate chooser, keystroke output and playback.

#include "engine/ShortcutMatcher.h"

class CMainFrame;

// The recorder's auto-add start, set when the main frame is built (ui/MainFrameRecording.cpp).
extern void (*g_startAutoAddRecording)(CMainFrame& frame);

class FrameMatcherHost : public MatcherHost {
public:
    explicit FrameMatcherHost(CMainFrame& frame) : m_frame(frame) {}

    void ReplyToHook(LRESULT result) override;
    bool IsActivated() override;
    void RunProgramHotkey(ProgramHotkey hotkey) override;
    HWND TakeTarget() override;
    CItem* ChooseDuplicate(HWND parent) override;
    void RestoreTarget(HWND target) override;
    void ReleaseHotkeyKeys(DWORD code) override;
    void EraseAbbreviation(CItem* item) override;
    void ReleaseModifiers() override;
    void SetAppState(int state) override;
    void SetDllExpanding(int on) override;
    void WaitWithPump(int milliseconds) override;
    void PlayItem(CItem* item, HWND target) override;
    bool StartItemThread(CItem* item) override;
    CItem* GetFocusedListItem() override;
    ItemFilter GetFolderFilter() override;
    bool InsideOwnInput() override;
    void DeferHits(DeferredHits hits) override;
    void DeferProgramHotkey(ProgramHotkey hotkey) override;

private:
    void SendCommandToActiveDocument(UINT command);

    CMainFrame& m_frame;
    HWND m_focusBeforeChooser = nullptr;   // the target's control that had the keyboard, in a window of ours
};
