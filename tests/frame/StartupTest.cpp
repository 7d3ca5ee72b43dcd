// Start-up steps of the application object: single-instance hand-over, column order, start-up
// documents, help topics.
#include "FrameFixture.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CView.h"
#include "platform/HelpSeam.h"
#include "tests/support/PlainWindow.h"

#include <fstream>

namespace {

// A bare document class. The dynamic creation macros give it the runtime class that the template
// needs to create documents by itself.
class StartupDoc : public CDocument {
    DECLARE_DYNCREATE(StartupDoc)
};
IMPLEMENT_DYNCREATE(StartupDoc, CDocument)

class StartupView : public CView {
    DECLARE_DYNCREATE(StartupView)
};
IMPLEMENT_DYNCREATE(StartupView, CView)

void StoreInstance(HWND hwnd)
{
    // The profile holds integers, so the handle is stored as an int. Windows handles have only 32
    // significant bits, even in a 64-bit process, so the cast loses nothing.
    AppProfile().WriteProfileInt("Settings", "ThisInstance", static_cast<int>(reinterpret_cast<INT_PTR>(hwnd)));
}

// Makes the template on the first call and returns the same one afterwards, so the tests that use
// it do not register the document type twice. Its document count therefore carries over from test
// to test, and each test that opens documents has to close them again.
CDocTemplate* StartupTemplate()
{
    static CDocTemplate* docTemplate = nullptr;
    if (!docTemplate) {
        docTemplate = new CMultiDocTemplate(IDR_ORBKEYSTYPE, RUNTIME_CLASS(StartupDoc), RUNTIME_CLASS(CMDIChildWnd),
                                            RUNTIME_CLASS(StartupView));
        theApp.AddDocTemplate(docTemplate);
    }
    return docTemplate;
}

// Creates the file, or cuts an existing one to zero length. The stream is a temporary that closes
// at the end of its statement, so the application can open the file at once. The caller deletes
// it.
std::string EmptyTempFile(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string path = std::string(dir) + name;
    std::ofstream(path, std::ios::binary).flush();
    return path;
}

using StartupTest = FrameFixture;

TEST_F(StartupTest, ARunningInstanceOfOursGetsTheCommandLine)
{
    // The title has more after "ORB Keys" and the window must still be recognised.
    HWND running = CreatePlainWindow("OrbFrame130", "ORB Keys - x");
    StoreInstance(running);
    ASSERT_EQ(COrbKeysApp::FindRunningInstance(), running);
    COrbKeysApp::HandOver(running, "\"C:\\ORBKeys.exe\" /run:abc C:\\doc.ujd");
    EXPECT_EQ(AppProfile().GetProfileString("Settings", "CommandLine", ""), "\"C:\\ORBKeys.exe\" /run:abc C:\\doc.ujd");
    MSG msg;
    // PeekMessage returns posted messages, so this also shows that the hand-over posts its message
    // and does not wait for the other window. The message carries no data: both parameters are
    // zero and the command line travels through the profile entry checked above.
    ASSERT_TRUE(PeekMessageA(&msg, running, WM_SECOND_INSTANCE, WM_SECOND_INSTANCE, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(msg.lParam, 0);
    DestroyWindow(running);
}

// Each window here fails in one way: the right class with a foreign title, a foreign class with
// the right title, and a handle whose window is gone. A null result means that no running instance
// was found.
TEST_F(StartupTest, OtherWindowsAndDeadHandlesLetTheStartGoOn)
{
    EXPECT_EQ(COrbKeysApp::FindRunningInstance(), nullptr);   // nothing stored
    HWND otherTitle = CreatePlainWindow("OrbFrame130", "Notepad");
    HWND otherClass = CreatePlainWindow("OrbKeysLookalike", "ORB Keys");
    for (HWND hwnd : {otherTitle, otherClass}) {
        StoreInstance(hwnd);
        EXPECT_EQ(COrbKeysApp::FindRunningInstance(), nullptr);
    }
    DestroyWindow(otherTitle);
    HWND dead = CreatePlainWindow("OrbFrame130", "ORB Keys");
    DestroyWindow(dead);
    StoreInstance(dead);
    EXPECT_EQ(COrbKeysApp::FindRunningInstance(), nullptr);
    DestroyWindow(otherClass);
}

TEST_F(StartupTest, ColumnPositionsOutsideTheSevenColumnsAreNotShown)
{
    // The index is the column id and the value its wanted position, while g_columnOrder is the
    // reverse, position to id. Column 0 asks for position 2, column 2 for 0 and column 4 for 1,
    // which gives 2, 4, 0 at the front. The values -1, 9, 7 and -3 lie outside 0 to 6, so those
    // columns appear nowhere and the free positions hold -1.
    const int stored[7] = {2, -1, 0, 9, 1, 7, -3};
    for (int id = 0; id < 7; ++id) {
        CString entry;
        entry.Format("%d", id);
        AppProfile().WriteProfileInt("Columns", entry, stored[id]);
    }
    COrbKeysApp::LoadColumnOrder();
    const int expected[7] = {2, 4, 0, -1, -1, -1, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g_columnOrder[i], expected[i]) << i;
}

TEST_F(StartupTest, StartupDocumentsOpenEachNonBlankPart)
{
    CDocTemplate* docTemplate = StartupTemplate();
    std::string a = EmptyTempFile("startup_a.ujd"), b = EmptyTempFile("startup_b.ujd");
    ASSERT_TRUE(CreateFrame());

    // The list is split at the bars. The blanks before the first path are dropped, and the middle
    // part holds only blanks, so three parts give two documents.
    theApp.OpenStartupDocuments(CString("  ") + a.c_str() + "|  |" + b.c_str(), "");
    ASSERT_EQ(docTemplate->GetDocumentCount(), 2);
    POSITION pos = docTemplate->GetFirstDocPosition();
    EXPECT_EQ(docTemplate->GetNextDoc(pos)->GetTitle(), "startup_a.ujd");
    EXPECT_EQ(docTemplate->GetNextDoc(pos)->GetTitle(), "startup_b.ujd");
    m_frame->BuildWindowList();
    HMENU windowMenu = GetSubMenu(m_frame->m_normalMenu, 5);
    char text[100] = {};
    // List entries are numbered from kWindowListBase + 1. The file startup_b.ujd was opened last
    // and is therefore the active window, so it takes the first entry although it is second in the
    // template's list.
    GetMenuStringA(windowMenu, kWindowListBase + 1, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "&1 startup_b.ujd");   // the active window comes first
    Pump();
    ASSERT_EQ(m_frame->m_wndTabs.GetTabCount(), 2);
    EXPECT_EQ(m_frame->m_wndTabs.GetTabText(m_frame->m_wndTabs.GetCurSel()), "startup_b.ujd");

    // The template outlives this test, and the hand-over test expects it to start with no
    // documents. The files are deleted after their documents are closed.
    theApp.CloseAllDocuments(TRUE);
    DeleteFileA(a.c_str());
    DeleteFileA(b.c_str());
}

TEST_F(StartupTest, TheRunningInstanceOpensTheDocumentOfARunHandOverOnly)
{
    CDocTemplate* docTemplate = StartupTemplate();
    std::string path = EmptyTempFile("handover.ujd");
    ASSERT_TRUE(CreateFrame());
    const std::string exe = "\"C:\\ORB\\ORBKeys.exe\"";
    // None of these lines may open anything: a document without /run:, a /run: without a document,
    // and an empty line. The line further down has both parts and opens one document.
    for (std::string commandLine : {exe + " " + path, exe + " /run:abc", std::string()}) {
        AppProfile().WriteProfileString("Settings", "CommandLine", commandLine.c_str());
        // SendMessage returns after the frame has handled the message, so the document count can
        // be checked right away.
        m_frame->SendMessage(WM_SECOND_INSTANCE);
        EXPECT_EQ(docTemplate->GetDocumentCount(), 0) << commandLine;
    }
    g_appState = StateDialog;   // a hand-over is served in any state
    AppProfile().WriteProfileString("Settings", "CommandLine", (exe + " /run:abc " + path).c_str());
    m_frame->SendMessage(WM_SECOND_INSTANCE);
    EXPECT_EQ(docTemplate->GetDocumentCount(), 1);
    g_appState = StateActive;
    theApp.CloseAllDocuments(TRUE);
    DeleteFileA(path.c_str());
}

// One recorded help call. The file name is kept as a string of its own, so it stays valid after
// the call that passed the pointer.
struct HelpCall {
    UINT command;
    DWORD_PTR data;
    std::string file;
};
// Global because the lambda that fills it captures nothing. The test clears it first, so that the
// indexes below count from its own first call.
std::vector<HelpCall> g_helpCalls;

TEST_F(StartupTest, HelpRequestsFindTheirTopicInTheTable)
{
    g_helpCalls.clear();
    HelpSeam saved = g_help;
    g_help.htmlHelp = [](HWND, const char* file, UINT command, DWORD_PTR data) -> HWND {
        g_helpCalls.push_back({command, data, file});
        return nullptr;
    };
    g_helpFilePath = "C:\\ORB\\orbkeys3.chm";
    // Six requests leave five records, because HELP_QUIT makes no call. 57601 finds topic 2, and
    // 0x30000 + 460 is looked up as 460 and finds topic 41, while 566 finds topic 60. 12345 has no
    // topic, so it opens the help file with kHelpDisplayTopic, just as HELP_FINDER does.
    theApp.WinHelp(57601, HELP_CONTEXT);
    theApp.WinHelp(0x30000 + 460, HELP_CONTEXT);   // only the low 16 bits count
    theApp.WinHelp(566, HELP_CONTEXT);
    theApp.WinHelp(12345, HELP_CONTEXT);
    theApp.WinHelp(0, HELP_FINDER);
    theApp.WinHelp(0, HELP_QUIT);
    ASSERT_EQ(g_helpCalls.size(), 5u);
    EXPECT_EQ(g_helpCalls[0].command, kHelpContext);
    EXPECT_EQ(g_helpCalls[0].data, 2u);
    EXPECT_EQ(g_helpCalls[0].file, "C:\\ORB\\orbkeys3.chm");
    EXPECT_EQ(g_helpCalls[1].data, 41u);
    EXPECT_EQ(g_helpCalls[2].data, 60u);
    EXPECT_EQ(g_helpCalls[3].command, kHelpDisplayTopic);
    EXPECT_EQ(g_helpCalls[4].command, kHelpDisplayTopic);
    // The whole seam is put back, so later help requests do not reach the recording lambda.
    g_help = saved;
}

} // namespace
