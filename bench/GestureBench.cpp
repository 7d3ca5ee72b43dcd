// Cost of one gesture step (TrackMouseGesture for one mouse move outside the dead zone) with
// 100,000 items of which 100 have mouse activations, beside the same step with no items at all,
// measured in the same run. Every mouse move of a gesture runs the step on the user-interface
// thread, so it must stay small whatever the number of items without an activation.
//
// The activations use every button, direction and a Ctrl requirement, but none is "left without
// Ctrl on the right button", the gesture measured: every step checks every activation and none
// fires. Opening a document takes the items with an activation (RefreshMouseActivationHook); an
// item that joins the list otherwise (a paste, a merge) makes the next step take them again: both
// first steps are printed apart from the steady cost.
//
// Run: bench/run.sh GestureBench   (or wine build/bin/GestureBench.exe)

#include "bench/BuildLine.h"
#include "platform/AppState.h"
#include "engine/MouseGesture.h"
#include "platform/Seams.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

POINT s_cursor = {};
long s_plays = 0;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void QuietSeams()
{
    g_input.getCursorPos = [](POINT* point) -> BOOL {
        *point = s_cursor;
        return TRUE;
    };
    g_gestureHost.setAppState = [](int state) { g_appState = state; };
    g_gestureHost.asyncKeyState = [](int) -> SHORT { return 0; };
    g_gestureHost.quickListItem = []() -> CItem* { return nullptr; };
    g_gestureHost.cancelQuickList = [] {};
    g_gestureHost.chooseCandidate = []() -> CItem* { return nullptr; };
    g_gestureHost.replyToHook = [](LRESULT) {};
    g_gestureHost.playItem = [](CItem*, HWND) { ++s_plays; };
    g_gestureHost.waitWithPump = [](int) {};
    g_appState = StateActive;
    g_gestureDeadZone = 100;
}

// count items; every (count / activations)-th has an activation other than the measured gesture.
std::vector<std::unique_ptr<CItem>> MakeItems(int count, int activations)
{
    static const BYTE kDirections[] = {GestureHorizontalZigZag, GestureVerticalZigZag, GestureLeft,
                                       GestureRight, GestureUp, GestureDown};
    std::vector<std::unique_ptr<CItem>> items;
    const int every = activations ? count / activations : 0;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CItem>();
        if (every && i % every == 0) {
            const int n = i / every;
            auto* activation = new CMouseActiveItem;
            activation->m_button = static_cast<BYTE>(n % 3);
            activation->m_direction = kDirections[(n / 3) % 6];
            const bool measured = activation->m_button == GestureButtonRight && activation->m_direction == GestureLeft;
            activation->m_keys = static_cast<int>(MakeHotkey(measured || n % 4 == 0 ? DWORD(HotkeyCtrl) : 0, 0));
            item->m_mouseActivation = activation;
        }
        GlobalItemList.AddTail(item.get());
        items.push_back(std::move(item));
    }
    return items;
}

void PressRight()
{
    s_cursor = {1'000'000, 500};
    FeedMouseGestureMessage(WM_RBUTTONUP);
    FeedMouseGestureMessage(WM_RBUTTONDOWN);
    s_cursor.x -= 149;   // out of the dead zone to the left; every step goes one pixel further
}

// Microseconds per step, each step one pixel further left.
double MicrosecondsPerStep(int steps)
{
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < steps; ++i) {
        --s_cursor.x;
        TrackMouseGesture();
    }
    QueryPerformanceCounter(&end);
    return Seconds(start, end) * 1e6 / steps;
}

double MicrosecondsOfOneStep()
{
    --s_cursor.x;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    TrackMouseGesture();
    QueryPerformanceCounter(&end);
    return Seconds(start, end) * 1e6;
}

}  // namespace

int main()
{
    bench::PrintBuildLine();
    constexpr int kSteps = 200'000;
    QuietSeams();
    std::printf("%-30s %12s %16s %16s %6s %6s\n", "items", "us per step", "first after open", "first after join",
                "cands", "plays");
    struct Setup {
        const char* what;
        int items;
        int activations;
    } const setups[] = {
        {"none", 0, 0},
        {"10,000 (100 with activation)", 10'000, 100},
        {"100,000 (100 with activation)", 100'000, 100},
    };
    double baseline = 0;
    for (const Setup& setup : setups) {
        auto items = MakeItems(setup.items, setup.activations);
        RefreshMouseActivationHook();   // as opening the document does
        PressRight();
        const double afterOpen = MicrosecondsOfOneStep();
        const double perStep = MicrosecondsPerStep(kSteps);
        CItem pasted;
        GlobalItemList.AddTail(&pasted);
        const double afterJoin = MicrosecondsOfOneStep();
        GlobalItemList.Remove(&pasted);
        if (setup.items == 0)
            baseline = perStep;
        std::printf("%-30s %12.3f %16.1f %16.1f %6d %6ld", setup.what, perStep, afterOpen, afterJoin,
                    g_gestureCandidates.GetCount(), s_plays);
        if (setup.items)
            std::printf("   ratio to none %.1f", perStep / baseline);
        std::printf("\n");
        ResetMouseGesture();
        GlobalItemList.RemoveAll();
        items.clear();
    }
    return 0;
}
