#pragma once
// A matcher host that does nothing: it accepts every item, plays none and chooses none. Tests and
// benchmarks derive from it and override only the effects they watch.
#include "engine/ShortcutMatcher.h"

class NullMatcherHost : public MatcherHost {
public:
    void ReplyToHook(LRESULT) override {}
    bool IsActivated() override { return true; }
    void RunProgramHotkey(ProgramHotkey) override {}
    HWND TakeTarget() override { return nullptr; }
    CItem* ChooseDuplicate(HWND) override { return nullptr; }
    void RestoreTarget(HWND) override {}
    void ReleaseHotkeyKeys(DWORD) override {}
    void EraseAbbreviation(CItem*) override {}
    void ReleaseModifiers() override {}
    void SetAppState(int) override {}
    void SetDllExpanding(int) override {}
    void WaitWithPump(int) override {}
    void PlayItem(CItem*, HWND) override {}
    bool StartItemThread(CItem*) override { return false; }
    CItem* GetFocusedListItem() override { return nullptr; }
    ItemFilter GetFolderFilter() override
    {
        return [](const CItem*) -> BOOL { return TRUE; };
    }
    bool InsideOwnInput() override { return false; }
    void DeferHits(DeferredHits) override {}
    void DeferProgramHotkey(ProgramHotkey) override {}
};
