// Command routing through a real MDI frame: active view, its document, the child frame, the
// main frame, then the application.
#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CMDIFrameWnd.h"
#include "fw/CView.h"
#include "fw/CWinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two-name ids are each claimed by two targets, so the name that lands in the trace shows
// which of them was asked first. kNobody is in no target's list.
constexpr UINT kOnlyApp = 30001, kAppAndMain = 30002, kMainAndChild = 30003, kChildAndDoc = 30004,
               kDocAndView = 30005, kNobody = 30006;

// Names of the targets that executed a command, in order. It is global because the framework
// creates the document, view and child frame itself, and they hold no pointer to the fixture.
std::vector<std::string> g_trace;

class RoutingApp : public CWinApp {
public:
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override { return Take("app", id, ui, {kOnlyApp, kAppAndMain}); }

    // Shared answer of all targets. A null ui means the command is being executed and leaves a
    // trace; with a ui the caller asks only about the entry's state, so the answer is TRUE without
    // a trace and the ui stays untouched.
    static BOOL Take(const char* who, UINT id, CCmdUI* ui, std::initializer_list<UINT> ids)
    {
        for (UINT mine : ids) {
            if (mine != id)
                continue;
            if (!ui)
                g_trace.push_back(who);
            return TRUE;
        }
        return FALSE;
    }
};

class RoutingDoc : public CDocument {
    DECLARE_DYNCREATE(RoutingDoc)
public:
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override
    {
        return RoutingApp::Take("doc", id, ui, {kChildAndDoc, kDocAndView}) || CDocument::OnCmdMsg(id, ui);
    }
};
IMPLEMENT_DYNCREATE(RoutingDoc, CDocument)

class RoutingView : public CView {
    DECLARE_DYNCREATE(RoutingView)
public:
    // The base class is not called, so a command the view refuses reaches the document only if the
    // routing outside the view asks the document.
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override { return RoutingApp::Take("view", id, ui, {kDocAndView}); }
};
IMPLEMENT_DYNCREATE(RoutingView, CView)

class RoutingChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(RoutingChild)
public:
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override
    {
        return RoutingApp::Take("child", id, ui, {kMainAndChild, kChildAndDoc}) || CMDIChildWnd::OnCmdMsg(id, ui);
    }
};
IMPLEMENT_DYNCREATE(RoutingChild, CMDIChildWnd)

class RoutingMain : public CMDIFrameWnd {
public:
    BOOL OnCmdMsg(UINT id, CCmdUI* ui) override
    {
        // Own ids come before the base class here. For kMainAndChild to end at "child", the active
        // view, document and child frame must have been asked before this override is called.
        return RoutingApp::Take("main", id, ui, {kAppAndMain, kMainAndChild}) || CMDIFrameWnd::OnCmdMsg(id, ui);
    }
};

class CommandRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_trace.clear();
        m_main = new RoutingMain;
        ASSERT_TRUE(m_main->LoadFrame(130, WS_OVERLAPPEDWINDOW));
        m_app.m_pMainWnd = m_main;
        m_template = new CMultiDocTemplate(131, RUNTIME_CLASS(RoutingDoc), RUNTIME_CLASS(RoutingChild),
                                           RUNTIME_CLASS(RoutingView));
        m_app.AddDocTemplate(m_template);
    }
    void TearDown() override
    {
        // Documents are closed while the main frame still exists, because their child frames live
        // inside it.
        m_app.CloseAllDocuments(TRUE);
        m_main->DestroyWindow();
    }

    std::string Route(UINT id)
    {
        g_trace.clear();
        // SendMessage returns after the command has been handled, so the trace is complete on the
        // next line. A zero high word and a zero lParam make it look like a menu choice.
        m_main->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        // A second taker adds "+", so "view+" fails against "view": the test catches a command
        // delivered twice as well as one delivered wrongly.
        return g_trace.empty() ? std::string("nobody") : g_trace.front() + (g_trace.size() > 1 ? "+" : "");
    }

    RoutingApp m_app;
    RoutingMain* m_main = nullptr;
    CDocTemplate* m_template = nullptr;
};

TEST_F(CommandRoutingTest, EachCommandGoesToTheFirstTargetInRoutingOrder)
{
    // A null path asks for a new, untitled document.
    CDocument* doc = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Untitled1");
    ASSERT_NE(m_main->MDIGetActive(), nullptr);
    struct Case {
        UINT id;
        const char* target;
    } cases[] = {
        {kDocAndView, "view"}, {kChildAndDoc, "doc"}, {kMainAndChild, "child"},
        {kAppAndMain, "main"}, {kOnlyApp, "app"},     {kNobody, "nobody"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Route(c.id), c.target) << c.id;
}

TEST_F(CommandRoutingTest, WithoutDocumentsTheMainFrameAndApplicationRemain)
{
    EXPECT_EQ(Route(kDocAndView), "nobody");
    // With no child frame open, the main frame is the next target that claims this id.
    EXPECT_EQ(Route(kMainAndChild), "main");
    EXPECT_EQ(Route(kOnlyApp), "app");
}

TEST_F(CommandRoutingTest, ClosingTheChildFrameClosesItsDocument)
{
    CDocument* doc = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(m_template->GetDocumentCount(), 1);
    m_main->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_template->GetDocumentCount(), 0);
    EXPECT_EQ(m_main->MDIGetActive(), nullptr);
}

TEST_F(CommandRoutingTest, MenuUpdateAsksTheTargetsAndLeavesUnhandledEntriesAlone)
{
    m_app.OpenDocumentFile(nullptr);
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, kNobody, "nobody");
    AppendMenuA(popup, MF_STRING, ID_WINDOW_CASCADE, "cascade");
    // The pass without automatic greying comes first, while both entries are still fresh; after
    // the other pass kNobody is already grey and would prove nothing.
    m_main->m_bAutoMenuEnable = FALSE;
    m_main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_FALSE(GetMenuState(popup, kNobody, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(popup, ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED);
    m_main->m_bAutoMenuEnable = TRUE;
    m_main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    EXPECT_TRUE(GetMenuState(popup, kNobody, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(popup);
}

} // namespace
