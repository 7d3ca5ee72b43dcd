// The open tags for real under Wine: programs start, become ready and take the macro's next keys.
#include <gtest/gtest.h>

#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/WindowMatch.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TargetProcess.h"

#include <string>
#include <vector>

namespace {

// GetTempPathA ends its result with a backslash, so the name is appended without a separator.
std::string TempPath(const char* name)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

// Posting WM_CLOSE instead of sending it keeps a busy target from blocking the test. The wait's
// result is dropped, so a window that stays open does not fail the test here.
void CloseAndWait(HWND window)
{
    PostMessageA(window, WM_CLOSE, 0, 0);
    WaitUntil([&] { return !IsWindow(window); }, 5000);
}

// Kept at namespace scope because the message box lambda in SetUp captures nothing and still has
// to reach it.
std::vector<std::string> s_boxes;

// Replaces just the message box; the tags start programs for real, so these tests need a working
// desktop.
class OpenOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_boxes.clear();
        // Answers OK at once. A real modal box would hold the test until somebody clicked it.
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) -> int {
            s_boxes.push_back(text);
            return IDOK;
        };
    }
    void TearDown() override
    {
        ResetSeams();
        ResetMainFrameLink();
        g_openFailed = 0;
    }

    // Calls a tag handler as if the macro stood right at the tag's opening parenthesis. The
    // handler reports through the length: 0 when the tag succeeded without output, -1 when the
    // repetition has to end.
    int Run(TagHandler handler, const std::string& arguments)
    {
        char output[kTagOutputSize];
        int position = 0;
        int length = 0;
        handler(arguments.c_str(), position, output, length, 0);
        return length;
    }
};

} // namespace

TEST_F(OpenOnScreen, OpenedProgramTakesTheNextText)
{
    // The tag language has no escapes, so the report path goes bare: the temporary folder has no blanks.
    std::string report = TempPath("orb-open-target.txt");
    // An assertion, so the test stops before starting a program whose parameters would be split in
    // the wrong place.
    ASSERT_EQ(std::string::npos, report.find(' '));
    // A report left by an earlier run could satisfy the wait for "ready" before anything was
    // typed.
    DeleteFileA(report.c_str());
    std::string program = TargetProcess::Program();
    // The second argument carries two parameters for the target, split at the blank: the report
    // file and the window title searched for below.
    EXPECT_EQ(0, Run(ExecOpen, "(\"" + program + "\", \"" + report + " OrbOpenTarget4417\", \"\", 0, 0)"));
    EXPECT_TRUE(s_boxes.empty());
    EXPECT_EQ(0, g_openFailed.load());
    HWND target = nullptr;
    // The assignment inside the condition keeps the handle of the window found for the steps that
    // follow.
    ASSERT_TRUE(WaitUntil([&] { return (target = FindWindowByTitle("OrbOpenTarget4417", TRUE)) != nullptr; }, 15000));

    ChangeAppState(4);
    // Not asserted: if the target does not come to the front, the text misses it and the report
    // check below fails.
    WaitUntil([&] { return GetForegroundWindow() == target; }, 5000);
    TypeText("ready", 5);
    // Compares the whole content, so lost, doubled or extra characters fail as well. The report is
    // read again when the check fails, to show what did arrive.
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(report.c_str()) == "ready"; }, 15000)) << ReadFileBytes(report.c_str());
    CloseAndWait(target);
    DeleteFileA(report.c_str());
}

TEST_F(OpenOnScreen, FileOpenOfATextFileOpensNotepad)
{
    std::string document = TempPath("orb-fileopen-4418.txt");
    WriteFileBytes(document.c_str(), "hello");
    EXPECT_EQ(0, Run(ExecFileOpen, "(\"" + document + "\", 0)"));
    // The message guards the index, since s_boxes[0] does not exist when the check passes.
    EXPECT_TRUE(s_boxes.empty()) << (s_boxes.empty() ? "" : s_boxes[0]);
    HWND notepad = nullptr;
    // Expects rather than asserts, so the document is still deleted when the window does not
    // appear.
    EXPECT_TRUE(WaitUntil([&] { return (notepad = FindWindowByTitle("orb-fileopen-4418", FALSE)) != nullptr; }, 15000));
    if (notepad)
        CloseAndWait(notepad);
    DeleteFileA(document.c_str());
}

TEST_F(OpenOnScreen, MissingProgramEndsTheRepetition)
{
    std::string missing = ProgramFolder() + "no-such-program-4419.exe";
    // The file name is unique to this test, and ProgramFolder() ends in a separator as it is used
    // here.
    EXPECT_EQ(-1, Run(ExecOpen, "(\"" + missing + "\", \"\", \"\", 0, 0)"));
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_EQ("Error executing file " + missing + ". \r\nThe specified file was not found.", s_boxes[0]);
    EXPECT_EQ(1, g_openFailed.load());
}

TEST_F(OpenOnScreen, MissingFolderEndsTheRepetition)
{
    std::string missing = TempPath("no-such-folder-4420");
    EXPECT_EQ(-1, Run(ExecFldOpen, "(\"" + missing + "\", 0)"));
    ASSERT_EQ(1u, s_boxes.size());
    // Compares just the beginning: the texts for error 2 (file) and error 3 (path) both start with
    // "The specified ", and either one is accepted for a missing folder.
    EXPECT_EQ(0u, s_boxes[0].find("Error openning folder " + missing + ". \r\nThe specified "));
}
