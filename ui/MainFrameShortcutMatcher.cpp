/*
 * Hands key events and postponed hits from the main frame to the shortcut matcher. Each entry
 * point wraps the frame in a host made for that one call; the two that work with typed text also
 * wrap the frame's typed-text members.
 */
#include "ui/FrameMatcherHost.h"
#include "engine/ShortcutMatcher.h"
#include "ui/MainFrame.h"

int CMainFrame::OnKeyEventActive(BOOL expandAfter, UINT virtualKey, int charCount, const char* chars, DWORD code,
                                 DWORD hookCode)
{
    MatcherKey key;
    key.expandAfterFlag = expandAfter;
    key.vk = virtualKey;
    key.charCount = charCount;
    key.chars = chars;
    key.code = code;
    key.hookCode = static_cast<int>(hookCode);
    TypedTextBuffer buffer(m_typedText, m_typedLength, m_typedCapacity);
    FrameMatcherHost host(*this);
    return MatchKeyEvent(host, buffer, key, ReadMatcherSettings());
}

void CMainFrame::DispatchDeferredHits()
{
    if (m_deferredHits.empty())
        return;
    // Taken off the queue before it is dispatched, so a nested call meets the next batch and not
    // this one again.
    DeferredHits hits = std::move(m_deferredHits.front());
    m_deferredHits.erase(m_deferredHits.begin());
    TypedTextBuffer buffer(m_typedText, m_typedLength, m_typedCapacity);
    FrameMatcherHost host(*this);
    ::DispatchDeferredHits(host, buffer, hits);
}

void CMainFrame::RunDeferredProgramHotkey(ProgramHotkey hotkey)
{
    FrameMatcherHost host(*this);
    host.RunProgramHotkey(hotkey);
}
