#include "engine/ChooserTypeAhead.h"

#include "engine/HookEventRouting.h"
#include "engine/MacroPlayer.h"
#include "hookdll/HookProtocol.h"
#include "platform/Seams.h"

void ChooserTypeAhead::Open(PostKey post)
{
    m_post = post;
    m_open = true;
    m_wasInFront = false;
    m_dialog = m_list = nullptr;
    m_pending.clear();
}

void ChooserTypeAhead::Close()
{
    m_open = false;
    m_dialog = m_list = nullptr;
    m_pending.clear();
}

void ChooserTypeAhead::Attach(HWND dialog, HWND list, HWND foreground)
{
    if (!m_open)
        return;
    m_dialog = dialog;
    m_list = list;
    if (foreground == dialog)
        m_wasInFront = true;
    for (const TypeAheadKey& key : m_pending)
        m_post(m_list, key);
    m_pending.clear();
}

bool ChooserTypeAhead::Take(const TypeAheadKey& key, int modifiers, HWND foreground, bool kept)
{
    if (!m_open)
        return false;
    if (m_dialog && foreground == m_dialog)
        m_wasInFront = true;
    else if (m_wasInFront && !kept)
        return false;
    if (!kept && !IsTypeAheadKey(key.vk, modifiers))
        return false;
    if (m_list)
        m_post(m_list, key);
    else
        m_pending.push_back(key);
    return true;
}

ChooserTypeAhead& TheChooserTypeAhead()
{
    static ChooserTypeAhead typeAhead;
    return typeAhead;
}

// As if the key were typed into the list: the dialog's message loop sees it, so a letter picks its
// row and Enter and Escape work the dialog's buttons.
void PostTypeAheadKeyDown(HWND list, const TypeAheadKey& key)
{
    PostMessageA(list, WM_KEYDOWN, key.vk, 1);
}

// The popup picks rows by the character typed, which only the layout of the moment tells: a key
// press posted now would be translated with whatever Shift state the thread last saw.
void PostTypeAheadCharacter(HWND list, const TypeAheadKey& key)
{
    if (static_cast<unsigned char>(key.ch) >= ' ')
        PostMessageA(list, WM_CHAR, static_cast<unsigned char>(key.ch), 1);
    else
        PostMessageA(list, WM_KEYDOWN, key.vk, 1);
}

TypeAheadScope::TypeAheadScope(ChooserTypeAhead::PostKey post) : m_outer(TheChooserTypeAhead())
{
    TheChooserTypeAhead().Open(post);
    PublishKeyWaitMode();
}

TypeAheadScope::~TypeAheadScope()
{
    TheChooserTypeAhead() = m_outer;
    PublishKeyWaitMode();
}

void AttachTypeAhead(HWND dialog, HWND list)
{
    TheChooserTypeAhead().Attach(dialog, list, g_input.getForegroundWindow());
    PublishKeyWaitMode();
}

bool TakeChooserTypeAhead(const TypeAheadKey& key, int modifiers, bool kept)
{
    ChooserTypeAhead& typeAhead = TheChooserTypeAhead();
    bool taken = false;
    if (typeAhead.IsOpen()) {
        const bool holding = typeAhead.Holding();
        taken = typeAhead.Take(key, modifiers, g_input.getForegroundWindow(), kept);
        if (holding != typeAhead.Holding())
            PublishKeyWaitMode();
    }
    // The hook swallowed it for a window that is gone by now: it goes to the window in front.
    if (kept && !taken) {
        SendKeyEvent(static_cast<BYTE>(key.vk), 0);
        SendKeyEvent(static_cast<BYTE>(key.vk), KEYEVENTF_KEYUP);
    }
    return taken;
}
