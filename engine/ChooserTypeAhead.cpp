#include "engine/ChooserTypeAhead.h"

#include "platform/Seams.h"

namespace {

constexpr int kShift = 1;

// As if the key were typed into the list: the dialog's message loop sees it, so a letter picks its
// row and Enter and Escape work the dialog's buttons.
void PostKeyToList(HWND list, UINT vk)
{
    PostMessageA(list, WM_KEYDOWN, vk, 1);
}

}  // namespace

void ChooserTypeAhead::Open()
{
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

void ChooserTypeAhead::Attach(HWND dialog, HWND list)
{
    if (!m_open)
        return;
    m_dialog = dialog;
    m_list = list;
    for (UINT vk : m_pending)
        m_post(m_list, vk);
    m_pending.clear();
}

bool ChooserTypeAhead::IsChoiceKey(UINT vk, int modifiers)
{
    if (modifiers & ~kShift)
        return false;
    return (vk >= 'A' && vk <= 'Z') || vk == VK_RETURN || vk == VK_ESCAPE;
}

bool ChooserTypeAhead::Take(UINT vk, int modifiers, HWND foreground)
{
    if (!m_open)
        return false;
    if (m_dialog && foreground == m_dialog)
        m_wasInFront = true;
    else if (m_wasInFront)
        return false;
    if (!IsChoiceKey(vk, modifiers))
        return false;
    if (m_list)
        m_post(m_list, vk);
    else
        m_pending.push_back(vk);
    return true;
}

ChooserTypeAhead& TheChooserTypeAhead()
{
    static ChooserTypeAhead typeAhead(PostKeyToList);
    return typeAhead;
}

bool TakeChooserTypeAhead(UINT vk, int modifiers)
{
    return TheChooserTypeAhead().Take(vk, modifiers, g_input.getForegroundWindow());
}
