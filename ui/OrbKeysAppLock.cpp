// Lock mode's state and password in the registry. Both are scrambled as folder and item
// passwords are: lock mode keeps editing away from casual users and is no security boundary.
#include "ui/OrbKeysApp.h"

#include "fw/CProfile.h"
#include "model/Scramble.h"
#include "model/Settings.h"
#include "ui/MainFrame.h"

namespace {

constexpr char kLockedMarker[] = "Locked";
constexpr char kUnlockedMarker[] = "Unlocked";

} // namespace

BOOL COrbKeysApp::ReadLockState()
{
    CString stored = AppProfile().GetProfileString("Settings", "Locked", "");
    return !stored.IsEmpty() && UnscrambleText(stored) == kLockedMarker;
}

void COrbKeysApp::SetLocked(BOOL locked)
{
    locked = locked ? TRUE : FALSE;
    CMainFrame* frame = GetMainFrame();
    bool changed = locked != m_locked;
    m_locked = locked;
    if (frame && frame->m_hWnd && changed)
        frame->SetLockLayout(locked);
    AppProfile().WriteProfileString("Settings", "Locked", ScrambleText(locked ? kLockedMarker : kUnlockedMarker));
}

BOOL COrbKeysApp::HidesWhileLocked() const
{
    return IsLocked() && GetHideMainScreenWhenLockoutIsOn();
}

void COrbKeysApp::RunStartupUnlock()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || !HidesWhileLocked())
        return;
    while (frame->RunLockoutDialog(FALSE) && IsLocked())
        continue;
    frame->ShowWindow(SW_SHOW);
}

CString COrbKeysApp::GetLockoutPassword()
{
    return UnscrambleText(AppProfile().GetProfileString("Settings", "Lockout", ""));
}

void COrbKeysApp::SetLockoutPassword(const CString& password)
{
    AppProfile().WriteProfileString("Settings", "Lockout", ScrambleText(password));
}
