/*
 * Creates a real top-level window whose procedure counts close requests and records the points of
 * mouse presses in the object that made it. The constructor passes the object as the creation
 * parameter, WM_NCCREATE stores it in the window's user data, and later messages find it there.
 * The constructor then pumps briefly, so start-up messages are handled before a test goes on.
 */
#include "TestWindow.h"

#include <windowsx.h>

namespace {

const char kClassName[] = "OrbWinTagsTestWindow";

void RegisterOnce(WNDPROC proc)
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    registered = RegisterClassA(&wc) != 0;
}

} // namespace

TestWindow::TestWindow(const char* title, int x, int y, int width, int height, DWORD style)
{
    RegisterOnce(Proc);
    m_hwnd = CreateWindowA(kClassName, title, style, x, y, width, height, nullptr, nullptr, nullptr, this);
    PumpFor(50);
}

TestWindow::~TestWindow()
{
    DestroyWindow(m_hwnd);
}

LRESULT CALLBACK TestWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE)
        SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self) {
        switch (msg) {
        // Returning before DefWindowProc keeps the window alive, so a test can count requests; the
        // destructor destroys it.
        case WM_CLOSE:
            ++self->closeRequests;
            return 0;
        case WM_LBUTTONDOWN:
            self->leftClicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case WM_RBUTTONDOWN:
            self->rightClicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

