#pragma once
// A top-level window of the test process that records what reaches it.
#include "tests/support/Pump.h"

#include <windows.h>

#include <vector>

class TestWindow {
public:
    TestWindow(const char* title, int x, int y, int width, int height, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    int closeRequests = 0;
    std::vector<POINT> leftClicks;   // client coordinates of WM_LBUTTONDOWN
    std::vector<POINT> rightClicks;  // client coordinates of WM_RBUTTONDOWN

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd;
};

