#include "engine/MouseGesture.h"

#include "platform/AppState.h"
#include "engine/DuplicateItemsDlg.h"
#include "engine/EngineGlobals.h"
#include "engine/FocusHandBack.h"
#include "engine/HookLibrary.h"
#include "engine/MacroPlayer.h"
#include "engine/QuickListPopupDlg.h"
#include "platform/Seams.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/Settings.h"

#include <algorithm>
#include <cstdlib>

BYTE g_gestureButton = kGestureNone;
BYTE g_gestureDirection = kGestureNone;
POINT g_gestureAnchor = {};
POINT g_gestureLast = {};
int g_gestureDeadZone = 100;
bool g_gestureButtonMatch = false;
bool g_gestureInProgress = false;

namespace {

// The items that had a mouse activation when last looked: a step runs for every mouse move, and
// most items have none. Taken in full at every refresh (an activation was added or changed);
// items that joined GlobalItemList since are looked at when the next step runs. An item that left
// the list since stays here until the next refresh, and is skipped.
std::vector<CItem*> s_activationItems;
unsigned long long s_activationArrivals = 0;   // GlobalItemList's arrivals when last looked

// The item whose macro opened the QuickList on screen; none once that popup was cancelled.
CItem* OpenQuickListItem()
{
    return g_quickListOpen && g_quickListDlg.load() ? g_quickListItem.load() : nullptr;
}

void CancelOpenQuickList()
{
    if (CQuickListPopupDlg* popup = g_quickListDlg)
        popup->OnCancel();
}

CItem* ChooseWithDuplicateItemsDlg()
{
    const HWND main = g_mainFrame.window;
    if (main && !::IsIconic(main))
        ::ShowWindow(main, SW_MINIMIZE);
    CDuplicateItemsDlg dialog;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.m_chosenItem;
}

void ReplyToHook(LRESULT result)
{
    ::ReplyMessage(result);
}

void PlayGestureItem(CItem* item, HWND target)
{
    PlayMacro(item, 0, target);
}

void PumpAndWait(int milliseconds)
{
    WaitWithPump(milliseconds);
}

const GestureHost kProgramHost = {ChangeAppState, ::GetAsyncKeyState, OpenQuickListItem,
                                  CancelOpenQuickList, ChooseWithDuplicateItemsDlg, ReplyToHook,
                                  PlayGestureItem, PumpAndWait};

POINT CursorPos()
{
    POINT point = {};
    g_input.getCursorPos(&point);
    return point;
}

bool IsHeld(int vk)
{
    return (g_gestureHost.asyncKeyState(vk) & 0x8000) != 0;
}

bool ModifiersHeld(DWORD flags)
{
    return (!(flags & HotkeyCtrl) || IsHeld(VK_CONTROL)) && (!(flags & HotkeyShift) || IsHeld(VK_SHIFT)) &&
           (!(flags & HotkeyAlt) || IsHeld(VK_MENU));
}

void TakeActivationItems()
{
    s_activationItems.clear();
    for (CItem* item : GlobalItemList) {
        if (item->m_mouseActivation)
            s_activationItems.push_back(item);
    }
    s_activationArrivals = GlobalItemList.GetArrivals();
}

// Items join at the tail of GlobalItemList, so the ones that arrived since sit among the last
// that many members.
void TakeJoinedActivationItems()
{
    std::vector<CItem*> joined;
    auto at = GlobalItemList.end();
    for (auto n = GlobalItemList.GetArrivals() - s_activationArrivals; n > 0 && at != GlobalItemList.begin(); --n) {
        CItem* item = *--at;
        if (item->m_mouseActivation && std::find(s_activationItems.begin(), s_activationItems.end(), item) ==
                                           s_activationItems.end())
            joined.push_back(item);
    }
    s_activationItems.insert(s_activationItems.end(), joined.rbegin(), joined.rend());
    s_activationArrivals = GlobalItemList.GetArrivals();
}

const std::vector<CItem*>& ActivationItems()
{
    if (s_activationArrivals != GlobalItemList.GetArrivals())
        TakeJoinedActivationItems();
    return s_activationItems;
}

BYTE ButtonOfPress(UINT message)
{
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return GestureButtonRight;
    case WM_MBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return GestureButtonMiddle;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        return GestureButtonLeft;
    default:
        return kGestureNone;
    }
}

bool IsRelease(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP ||
           message == WM_NCLBUTTONUP || message == WM_NCRBUTTONUP || message == WM_NCMBUTTONUP;
}

// The anchor follows each reversal, so the dead zone is measured from where the motion turned.
void MoveAnchorOnReversal(POINT cursor)
{
    if ((g_gestureLast.x > g_gestureAnchor.x && cursor.x < g_gestureLast.x) ||
        (g_gestureLast.x < g_gestureAnchor.x && cursor.x > g_gestureLast.x))
        g_gestureAnchor.x = g_gestureLast.x;
    if ((g_gestureLast.y > g_gestureAnchor.y && cursor.y < g_gestureLast.y) ||
        (g_gestureLast.y < g_gestureAnchor.y && cursor.y > g_gestureLast.y))
        g_gestureAnchor.y = g_gestureLast.y;
}

bool InDeadZone(POINT cursor)
{
    return std::abs(cursor.x - g_gestureAnchor.x) < g_gestureDeadZone &&
           std::abs(cursor.y - g_gestureAnchor.y) < g_gestureDeadZone;
}

BYTE DirectionOfMove(int dx, int dy, BYTE previous)
{
    if (std::abs(dx) > std::abs(dy)) {
        if (dx < 0)
            return previous == GestureRight ? GestureHorizontalZigZag : GestureLeft;
        return previous == GestureLeft ? GestureHorizontalZigZag : GestureRight;
    }
    if (dy > 0)
        return previous == GestureUp ? GestureVerticalZigZag : GestureDown;
    return previous == GestureDown ? GestureVerticalZigZag : GestureUp;
}

void UpdateCandidates()
{
    std::vector<CItem*> stale;
    for (CItem* item : g_gestureCandidates) {
        // An item that left the open documents may be gone: never look into it.
        if (!GlobalItemList.Contains(item) || !MatchesMouseActivation(item))
            stale.push_back(item);
    }
    for (CItem* item : stale)
        g_gestureCandidates.Remove(item);
    for (CItem* item : ActivationItems()) {
        if (GlobalItemList.Contains(item) && MatchesMouseActivation(item))
            g_gestureCandidates.AddTail(item);
    }
}

void MarkGestureInProgress()
{
    if (!g_gestureButtonMatch) {
        g_gestureInProgress = false;
        return;
    }
    if (g_gestureInProgress)
        return;
    g_gestureInProgress = true;
    SetMAState(1);
}

bool IsCandidate(CItem* item)
{
    return item && g_gestureCandidates.Contains(item);
}

void CloseQuickListByGesture()
{
    if (!IsCandidate(g_gestureHost.quickListItem()))
        return;
    g_gestureHost.cancelQuickList();
    g_gestureHost.setAppState(StateActive);
    ResetMouseGesture();
    SetMAExpand(1);
}

CItem* PickCandidate()
{
    if (g_gestureCandidates.GetCount() == 1)
        return g_gestureCandidates.GetHead();
    g_gestureHost.setAppState(StatePlaying);
    CItem* chosen = g_gestureHost.chooseCandidate();
    g_gestureHost.setAppState(StateActive);
    SetDllExpanding(0);
    return chosen;
}

void PlayGesture(CItem* item, HWND target)
{
    SetDllExpanding(1);
    g_gestureHost.setAppState(StatePlaying);
    g_gestureHost.replyToHook(0);
    SetMAState(0);
    // A QuickList that the macro opens follows the mouse as a left-button gesture.
    g_gestureButton = GestureButtonLeft;
    SetMAExpand(1);
    g_gestureHost.playItem(item, target);
    ResetMouseGesture();
    g_gestureHost.waitWithPump(100);
    g_gestureHost.setAppState(StateActive);
    SetDllExpanding(0);
}

void FireCandidates()
{
    const HWND target = g_input.getForegroundWindow();
    const bool choosing = g_gestureCandidates.GetCount() > 1;
    CItem* item = PickCandidate();
    // Only the chooser took the keyboard: with the mouse event still unanswered, a nudge to the
    // window in front would wait on the hook for nothing.
    if (choosing)
        HandFocusBack(target);
    else
        g_input.setForegroundWindow(target);
    g_gestureCandidates.RemoveAll();
    if (!item) {
        // The button was released while the chooser was open: without this the next move would
        // find the same candidates and open the chooser again.
        ResetMouseGesture();
        return;
    }
    PlayGesture(item, target);
}

}  // namespace

GestureHost g_gestureHost = kProgramHost;

void ResetGestureHost()
{
    g_gestureHost = kProgramHost;
}

void LoadGestureDeadZone()
{
    g_gestureDeadZone = GetMADeadZone();
}

BOOL MatchesMouseActivation(CItem* item)
{
    if (!item || !item->m_mouseActivation || item->m_mouseActivation->m_disabled)
        return FALSE;
    const CMouseActiveItem& activation = *item->m_mouseActivation;
    if (activation.m_button != g_gestureButton)
        return FALSE;
    g_gestureButtonMatch = true;
    return ModifiersHeld(HotkeyFlags(activation.m_keys)) && activation.m_direction == g_gestureDirection;
}

void ResetMouseGesture()
{
    g_gestureButton = kGestureNone;
    g_gestureDirection = kGestureNone;
    g_gestureAnchor = g_gestureLast = CursorPos();
    g_gestureCandidates.RemoveAll();
    g_gestureInProgress = false;
}

void TrackMouseGesture()
{
    g_gestureButtonMatch = false;
    if (g_gestureButton == kGestureNone)
        return;
    const POINT cursor = CursorPos();
    MoveAnchorOnReversal(cursor);
    if (InDeadZone(cursor)) {
        g_gestureLast = cursor;
        return;
    }
    const int dx = cursor.x - g_gestureLast.x;
    const int dy = cursor.y - g_gestureLast.y;
    // A wheel turn, the other button or a repeated position says nothing about the direction.
    if (dx == 0 && dy == 0)
        return;
    g_gestureDirection = DirectionOfMove(dx, dy, g_gestureDirection);
    g_gestureLast = cursor;
    UpdateCandidates();
    MarkGestureInProgress();
    if (g_appState == StateQuickList) {
        CloseQuickListByGesture();
        return;
    }
    if (g_appState == StateActive && !g_gestureCandidates.IsEmpty())
        FireCandidates();
}

void FeedMouseGestureMessage(UINT mouseMessage)
{
    const BYTE pressed = ButtonOfPress(mouseMessage);
    if (pressed != kGestureNone) {
        g_gestureCandidates.RemoveAll();
        g_gestureButton = pressed;
        g_gestureAnchor = g_gestureLast = CursorPos();
    } else if (IsRelease(mouseMessage)) {
        ResetMouseGesture();
    }
    TrackMouseGesture();
}

void RefreshMouseActivationHook()
{
    // Activations may have been added to items already listed.
    TakeActivationItems();
    if (!IsEnableMA())
        return;
    EnableMA(0);
    EnableRMouseMA(0);
    EnableMMouseMA(0);
    for (CItem* item : s_activationItems) {
        const CMouseActiveItem* activation = item->m_mouseActivation;
        if (activation->m_disabled)
            continue;
        EnableMA(1);
        if (activation->m_button == GestureButtonRight)
            EnableRMouseMA(1);
        else if (activation->m_button == GestureButtonMiddle)
            EnableMMouseMA(1);
    }
}
