// Lock mode in the main window: the locked and unlocked layouts of the toolbar and the menu, the
// lockout dialog with its unlock loop, and the refusal of every command the locked layout does
// not carry, so that neither a key nor a stale menu gets past it.
#include "ui/MainFrame.h"

#include "fw/FwPrompt.h"
#include "model/Settings.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/LockAndTraySeam.h"
#include "ui/OrbKeysApp.h"

#include <set>

namespace {

// Every command of the popup and its submenus.
void CollectCommands(HMENU menu, std::set<UINT>& commands)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            CollectCommands(sub, commands);
            continue;
        }
        UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != static_cast<UINT>(-1))
            commands.insert(id);
    }
}

void CollectResourceMenu(UINT resourceId, std::set<UINT>& commands)
{
    HMENU menu = LoadMenuA(ResourceInstance(), MAKEINTRESOURCEA(resourceId));
    if (!menu)
        return;
    CollectCommands(menu, commands);
    DestroyMenu(menu);
}

// What the locked program still does: the locked menu, toolbar, tray menu and list menu, help,
// Hide/Show and the switch between the panes.
const std::set<UINT>& LockedCommands()
{
    static const std::set<UINT> commands = [] {
        std::set<UINT> all = {ID_HELP, ID_CONTEXT_HELP, ID_HELP_CONTENTS, ID_HIDE, ID_NEXT_PANE, ID_PREV_PANE};
        for (UINT menu : {IDR_LOCKED_MENU, IDR_LOCKED_TRAY_MENU, IDR_LIST_LOCKED_MENU})
            CollectResourceMenu(menu, all);
        for (const CToolBar::Button& button : CMainFrame::LockedToolbarButtons()) {
            if (button.id)
                all.insert(button.id);
        }
        return all;
    }();
    return commands;
}

} // namespace

const std::vector<CToolBar::Button>& CMainFrame::LockedToolbarButtons()
{
    static const std::vector<CToolBar::Button> buttons = [] {
        std::vector<CToolBar::Button> locked;
        // Each command's picture is its place in the locked toolbar's bitmap.
        const UINT layout[] = {ID_RUN_MACRO, 0, ID_EDIT_SEARCH, 0, ID_HELP_CONTENTS};
        int picture = 0;
        for (UINT id : layout) {
            if (!id) {
                locked.push_back({0, 0, nullptr});
                continue;
            }
            // The same tooltip as in the unlocked layout.
            for (const CToolBar::Button& button : UnlockedToolbarButtons()) {
                if (button.id == id)
                    locked.push_back({id, picture++, button.text});
            }
        }
        return locked;
    }();
    return buttons;
}

bool CMainFrame::IsCommandAllowed(UINT id) const
{
    return !theApp.IsLocked() || LockedCommands().count(id) != 0;
}

bool CMainFrame::RefuseWhileLocked(UINT id)
{
    if (IsCommandAllowed(id))
        return false;
    g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_PROGRAM_LOCKED), kProgramCaption, MB_OK | MB_ICONWARNING);
    return true;
}

void CMainFrame::SetLockLayout(BOOL locked)
{
    if (locked)
        m_wndToolBar.LoadButtons(IDR_ORBKEYSTYPE, LockedToolbarButtons(), kLockedToolbarPicture);
    else
        m_wndToolBar.LoadButtons(IDR_MAINWND, UnlockedToolbarButtons(), kFullToolbarPicture);
    // The buttons' command states at once, not at the next idle moment.
    m_wndToolBar.UpdateButtons(this);
    m_wndToolBar.Invalidate();
    RecalcLayout();
    SetFrameMenu(locked ? m_lockedMenu : m_normalMenu);
    DrawMenuBar();
}

BOOL CMainFrame::RunLockoutDialog(BOOL cancelAllowed)
{
    return g_lockAndTray.lockoutDialog(m_hWnd, cancelAllowed) == IDOK;
}

void CMainFrame::OnLockMode()
{
    if (!RunLockoutDialog(TRUE))
        return;
    if (GetHideMainScreenWhenLockoutIsOn() && theApp.IsLocked()) {
        ShowWindow(SW_HIDE);
        while (theApp.IsLocked() && RunLockoutDialog(FALSE))
            continue;
    }
    ShowWindow(SW_SHOW);
}
