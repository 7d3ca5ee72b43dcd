#pragma once
// A simulated keyboard, pointer, clock and message box behind the engine's seams: what the player
// sends is recorded and fed back into a 256-key state array, so tests assert the keys held and the
// text a US-layout application would have received.

#include "platform/Seams.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct FakeEvent {
    enum Kind { Key, Unicode, Mouse } kind;
    WORD vk;            // Key: the virtual key; Unicode: the character
    bool up;
    ULONG_PTR extraInfo;
    int batch;          // number of the SendInput call, 0 for keybd_event and mouse_event
    DWORD flags;        // keybd_event and mouse_event flags
};

struct FakeMessageBox {
    std::string text;
    UINT type;
};

class FakeDesktop {
public:
    FakeDesktop();   // installs itself into the seams
    ~FakeDesktop();  // puts the real functions back

    // What an application with a US layout would show, key tags as {enter}, {tab}, {back}, {XX}.
    std::string Typed() const;
    std::vector<FakeEvent> KeyEvents(WORD vk) const;
    int BatchCount() const { return m_batches; }

    std::vector<FakeEvent> events;
    std::vector<FakeMessageBox> messages;
    std::vector<HWND> foregroundCalls;
    std::vector<POINT> cursorMoves;
    BYTE keyState[256] = {};
    DWORD tick = 0;
    HWND foreground = nullptr;
    POINT cursor = {10, 20};
    BOOL buttonsSwapped = FALSE;
    int vkScanCalls = 0;
    std::function<void()> onSleep;  // runs on every 1 ms sleep of a pumped wait

    static FakeDesktop* current;

private:
    void Record(FakeEvent event);
    int m_batches = 0;
};
