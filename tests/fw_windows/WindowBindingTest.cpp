// Binding of window objects: our procedure from the first message, system controls kept working,
// self-deletion after WM_NCDESTROY, and refused creations.
#include "fw/CView.h"
#include "fw/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each message is noted before the base class handles it, so the list keeps arrival order and also
// holds messages the base consumes. The object lives on the test's stack, so PostNcDestroy just
// counts and must not delete it.
class RecordingEdit : public CWnd {
public:
    std::vector<UINT> m_messages;
    int m_postNcDestroy = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { ++m_postNcDestroy; }
};

class RefusingWnd : public CWnd {
protected:
    // Answering WM_CREATE with -1 makes Windows destroy the window and CreateWindowExA return
    // null.
    int OnCreate(LPCREATESTRUCTA) override { return -1; }
};

TEST(WindowBindingTest, ASystemControlIsBoundFromItsFirstMessageAndStillWorks)
{
    RecordingEdit edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "start", WS_POPUP, CRect(0, 0, 100, 20), nullptr, 0));
    ASSERT_FALSE(edit.m_messages.empty());
    EXPECT_EQ(edit.m_messages.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
    edit.SetWindowText("changed");
    EXPECT_EQ(edit.GetWindowText(), "changed");   // the edit control's own procedure kept the text

    // The handle is copied because m_hWnd is null once the window is destroyed, and the last check
    // needs the old value.
    HWND hwnd = edit.m_hWnd;
    edit.DestroyWindow();
    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_EQ(edit.m_postNcDestroy, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST(WindowBindingTest, AnExistingWindowJoinsBySubclassing)
{
    HWND hwnd = CreateWindowExA(0, "EDIT", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    RecordingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hwnd));
    SetWindowTextA(hwnd, "abc");
    // SetWindowTextA on a window of the same thread calls its procedure directly, so WM_SETTEXT is
    // already recorded here.
    EXPECT_NE(std::find(edit.m_messages.begin(), edit.m_messages.end(), static_cast<UINT>(WM_SETTEXT)),
              edit.m_messages.end());
    EXPECT_EQ(edit.GetWindowText(), "abc");
    // Subclassing is undone before the window goes, so the raw DestroyWindow no longer passes
    // through the object.
    EXPECT_EQ(edit.UnsubclassWindow(), hwnd);
    DestroyWindow(hwnd);
}

TEST(WindowBindingTest, ARefusedCreationLeavesNoWindowBehind)
{
    RefusingWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, RegisterPlainWindowClass(), "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // This tells a refusal by OnCreate from a creation that never reached the object.
    EXPECT_TRUE(CWnd::LastCreationWasBound());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(WindowBindingTest, ForeignWindowsGetAStandInThatCarriesTheHandle)
{
    HWND hwnd = CreateWindowExA(0, "STATIC", "foreign", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // No permanent object belongs to this window, so FromHandle has to supply one.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    CWnd* standIn = CWnd::FromHandle(hwnd);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->m_hWnd, hwnd);
    EXPECT_EQ(standIn->GetWindowText(), "foreign");
    DestroyWindow(hwnd);
}

} // namespace
