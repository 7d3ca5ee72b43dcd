/*
 * Keeps the main window's place and show state in the profile and uses them when the window is
 * hidden and shown again. Resizing and hiding save the position; showing reads it back, has it
 * checked against the screen and picks a restore mode. Decisions come from helper functions, while
 * the methods here gather the facts and act on them.
 */
#include "ui/MainFrame.h"

#include "engine/WindowMatch.h"
#include "fw/CProfile.h"
#include "model/Settings.h"
#include "res/resource.h"
#include "ui/FrameDialogs.h"
#include "ui/OrbKeysApp.h"
#include "ui/WindowPosition.h"

namespace {

constexpr char kSection[] = "Window Position";

int ReadInt(LPCSTR entry, int defaultValue)
{
    return static_cast<int>(AppProfile().GetProfileInt(kSection, entry, defaultValue));
}

// The system's minimise and restore animation, read and set.
int GetMinimizeAnimation()
{
    // The call needs the structure's size filled in. If it fails, the zero stays and the animation
    // reads as off.
    ANIMATIONINFO info = {sizeof(ANIMATIONINFO), 0};
    SystemParametersInfoA(SPI_GETANIMATION, sizeof(info), &info, 0);
    return info.iMinAnimate;
}

void SetMinimizeAnimation(int on)
{
    ANIMATIONINFO info = {sizeof(ANIMATIONINFO), on};
    SystemParametersInfoA(SPI_SETANIMATION, sizeof(info), &info, 0);
}

} // namespace

BOOL CMainFrame::SaveWindowPosition()
{
    WindowPositionWrite write =
        DecideWindowPositionSave(IsZoomed(), IsIconic(), IsWindowVisible(), GetHideWhenMinimized() != 0);
    CProfile& profile = AppProfile();
    if (write.writeNonRestore && !profile.WriteProfileInt(kSection, "NonRestore", write.nonRestore))
        return FALSE;
    // A state whose rectangle is not to be stored still counts as success, and the edges already
    // in the profile stay.
    if (!write.writeRect)
        return TRUE;
    CRect r;
    GetWindowRect(&r);
    return profile.WriteProfileInt(kSection, "top", r.top) && profile.WriteProfileInt(kSection, "bottom", r.bottom)
           && profile.WriteProfileInt(kSection, "left", r.left) && profile.WriteProfileInt(kSection, "right", r.right);
}

// Sets adjusted only when the values were corrected and never clears it, so the caller must start
// it at FALSE.
void CMainFrame::LoadWindowPosition(CRect& rect, BOOL& adjusted)
{
    const SavedWindowValues& d = kDefaultWindowValues;
    SavedWindowValues values = {ReadInt("top", d.top), ReadInt("bottom", d.bottom), ReadInt("left", d.left),
                                ReadInt("right", d.right)};
    SIZE screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    bool corrected = false;
    rect = CorrectWindowPosition(values, screen, corrected);
    if (corrected)
        adjusted = TRUE;
}

void CMainFrame::OnSize(UINT type, int cx, int cy)
{
    CMDIFrameWnd::OnSize(type, cx, cy);
    SizeReaction reaction = DecideSizeReaction(type, GetHideWhenMinimized() != 0, g_startedByDde != 0);
    // Saving comes before hiding because the save decision looks at whether the window is visible.
    if (reaction.save)
        SaveWindowPosition();
    if (reaction.hide)
        ShowWindow(SW_HIDE);
}

void CMainFrame::OnHideShow()
{
    if (HideShowHides(IsWindowVisible(), IsIconic())) {
        if (!g_startedByDde)
            SaveWindowPosition();
        ShowWindow(SW_HIDE);
        // An open scheduled tasks list goes and comes back with the main window.
        if (g_scheduledTasksDlg && g_scheduledTasksDlg->m_hWnd)
            g_scheduledTasksDlg->ShowWindow(SW_HIDE);
        return;
    }
    ShowAgain();
}

void CMainFrame::ShowAgain()
{
    // The user's own animation setting comes back afterwards, whatever it was.
    int animation = GetMinimizeAnimation();
    SetMinimizeAnimation(0);
    ShowWindow(SW_MINIMIZE);
    // The minimise above runs through OnSize, which may hide the window when this setting is on.
    if (GetHideWhenMinimized())
        ShowWindow(SW_SHOW);
    CRect rect;
    BOOL adjusted = FALSE;
    int nonRestore = static_cast<int>(AppProfile().GetProfileInt(kSection, "NonRestore", 0));
    LoadWindowPosition(rect, adjusted);
    // The loaded rectangle is used only by the default branch; the other two leave the placement
    // to Windows.
    switch (RestoreModeFor(nonRestore, adjusted != FALSE)) {
    case RestoreNormal:
        ShowWindow(SW_RESTORE);
        break;
    case RestoreMaximized:
        ShowWindow(SW_SHOWMAXIMIZED);
        break;
    default: {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        wp.showCmd = SW_SHOWNORMAL;
        wp.rcNormalPosition = rect;
        SetWindowPlacement(&wp);
        break;
    }
    }
    BringWindowToTop();
    // Windows may refuse a program the foreground, hence the second way.
    if (!SetForegroundWindow())
        ForceForegroundWindow(m_hWnd);
    SetMinimizeAnimation(animation);
    if (g_scheduledTasksDlg && g_scheduledTasksDlg->m_hWnd)
        g_scheduledTasksDlg->ShowWindow(SW_RESTORE);
}

void CMainFrame::OnUpdateHideShow(CCmdUI* ui)
{
    // A minimised window still counts as visible to Windows, so it is tested separately and offers
    // "Show".
    ui->SetText(!IsWindowVisible() || IsIconic() ? "Show" : "Hide");
}
