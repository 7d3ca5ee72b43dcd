#include "platform/AppState.h"
#include "engine/ItemFinders.h"
#include "engine/ShortcutMatcher.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"

namespace {

// The item to play: the only hit, or the user's choice among several (null when none was chosen).
CItem* PickHit(MatcherHost& host, HWND target)
{
    if (FoundItemList.GetCount() == 1)
        return FoundItemList.GetHead();
    host.SetAppState(StatePlaying);
    CItem* chosen = host.ChooseDuplicate(target);
    host.SetDllExpanding(0);
    host.RestoreTarget(target);
    host.WaitWithPump(20);
    host.SetAppState(StateActive);
    return chosen;
}

// Erases the abbreviation (or lets go of the shortcut's keys) and plays the item. FALSE when the
// item went to a thread of its own, which returns the state to active when it ends: setting it
// here would stop that playback at once.
bool Play(MatcherHost& host, CItem* item, HWND target, bool keyHit, DWORD code)
{
    if (keyHit)
        host.ReleaseHotkeyKeys(code);
    else
        host.EraseAbbreviation(item);
    host.ReleaseModifiers();
    host.SetAppState(StatePlaying);
    host.SetDllExpanding(1);
    if (item->m_runInSeparateProcess && host.StartItemThread(item))
        return false;
    host.PlayItem(item, target);
    return true;
}

// The hits in FoundItemList, from the choice on: the thread's message loop is free to read input.
int RunHits(MatcherHost& host, TypedTextBuffer& buffer, HWND target, bool keyHit, DWORD code)
{
    CItem* item = PickHit(host, target);
    FoundItemList.RemoveAll();
    const bool backToActive = !item || Play(host, item, target, keyHit, code);
    host.WaitWithPump(100);
    if (backToActive) {
        host.SetAppState(StateActive);
        host.SetDllExpanding(0);
    }
    if (!keyHit)
        buffer.Clear();
    return keyHit ? 1 : 0;
}

int DispatchHits(MatcherHost& host, TypedTextBuffer& buffer, bool keyHit, DWORD code)
{
    HWND target = host.TakeTarget();
    buffer.Clear();
    if (!host.InsideOwnInput())
        return RunHits(host, buffer, target, keyHit, code);
    // The state is playing from now on, so no other key fires meanwhile.
    host.SetAppState(StatePlaying);
    host.DeferHits({FoundItemList.Snapshot(), target, keyHit, code});
    FoundItemList.RemoveAll();
    return keyHit ? 1 : 0;
}

bool IsKnownItem(const CItem* item)
{
    return item && (item == DefaultItem || GlobalItemList.Contains(item));
}

// The item list's own run of its selected item: played as it stands, nothing typed to erase.
void PlayListItem(MatcherHost& host, CItem* item)
{
    host.SetAppState(StatePlaying);
    host.SetDllExpanding(1);
    host.PlayItem(item, nullptr);
    host.SetAppState(StateActive);
    host.SetDllExpanding(0);
    host.WaitWithPump(100);
}

// The expand-after key matched nothing: in the program's own item list it runs the selected item.
// That list is ours, so the key normally arrives inside our own reading of input: the run waits
// for the message loop, as a hit does.
void PlayListItemOrStayActive(MatcherHost& host, const MatcherKey& key)
{
    CItem* item = key.expandAfterFlag ? host.GetFocusedListItem() : nullptr;
    if (!item) {
        host.SetAppState(StateActive);
        return;
    }
    if (!host.InsideOwnInput()) {
        PlayListItem(host, item);
        return;
    }
    host.SetAppState(StatePlaying);
    DeferredHits hits;
    hits.items = {item};
    hits.listItem = true;
    host.DeferHits(std::move(hits));
}

int RunHotkey(MatcherHost& host, ProgramHotkey hotkey)
{
    host.ReplyToHook(1);
    if (host.InsideOwnInput())
        host.DeferProgramHotkey(hotkey);
    else
        host.RunProgramHotkey(hotkey);
    return 1;
}

}  // namespace

int MatchKeyEvent(MatcherHost& host, TypedTextBuffer& buffer, const MatcherKey& key, const MatcherSettings& settings)
{
    if (ProgramHotkey hotkey = MatchLeadingHotkey(key.code, settings); hotkey != ProgramHotkey::None)
        return RunHotkey(host, hotkey);
    if (!host.IsActivated())
        return 0;
    if (ProgramHotkey hotkey = MatchRecorderHotkey(key.code, settings); hotkey != ProgramHotkey::None)
        return RunHotkey(host, hotkey);

    // Whatever an earlier user left behind is no part of this search.
    FoundItemList.RemoveAll();
    if (FindItemsByKeyShortcut(key.code, host.GetFolderFilter()) > 0) {
        host.ReplyToHook(1);
        return DispatchHits(host, buffer, true, key.code);
    }

    const char expandAfter = ExpandAfterChar(settings.expandAfterPressing);
    const TypedKeyStep step = ApplyTypedKey(buffer, key, expandAfter);
    if (step.passNow)
        host.ReplyToHook(0);
    if (step.outcome != TypedKeyOutcome::Lookup)
        return 0;
    if (!LookupTypedText(buffer, expandAfter, host.GetFolderFilter(), FoundItemList))
        return 0;
    if (FoundItemList.IsEmpty()) {
        PlayListItemOrStayActive(host, key);
        return 0;
    }
    return DispatchHits(host, buffer, false, key.code);
}

void DispatchDeferredHits(MatcherHost& host, TypedTextBuffer& buffer, const DeferredHits& hits)
{
    FoundItemList.RemoveAll();
    for (CItem* item : hits.items) {
        if (IsKnownItem(item))
            FoundItemList.AddTail(item);
    }
    if (FoundItemList.IsEmpty()) {
        host.SetAppState(StateActive);
        return;
    }
    if (hits.listItem) {
        CItem* item = FoundItemList.GetHead();
        FoundItemList.RemoveAll();
        PlayListItem(host, item);
        return;
    }
    RunHits(host, buffer, hits.target, hits.keyHit, hits.code);
}
