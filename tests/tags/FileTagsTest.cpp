/*
 * Runs the file and folder tag executors on real files in a temporary tree and checks what is left
 * on disk, the code thrown and the messages shown. SetUp builds the tree afresh for each test and
 * points g_prompts.messageBox at a lambda that records into g_prompted and answers with g_answer,
 * so no test waits for a user. Run is the way into an executor: it expands ROOT, makes the call
 * and turns a thrown code into a return value. A failure can therefore show in two places, as a
 * nonzero result of Run or as a recorded message with a result of 0.
 */
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "fw/CString.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Prompt {
    std::string text;
    std::string caption;
    UINT type;
};

// At namespace scope because the lambda in SetUp captures nothing; both must be set again before
// each test, or one test's messages and answer would reach the next.
std::vector<Prompt> g_prompted;
int g_answer = IDOK;

bool Exists(const CString& path)
{
    // True for folders as well as files, since both have attributes.
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// "<missing>" tells a file that is not there from an empty one.
std::string ReadBytes(const CString& path)
{
    return Exists(path) ? ReadFileBytes(path) : "<missing>";
}

// Works depth first, because RemoveDirectoryA removes only an empty folder. A folder that does not
// exist is no problem: the search fails and so does the removal, quietly, and SetUp relies on
// that.
void RemoveTree(const CString& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(folder + "\\*", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const CString name = found.cFileName;
            // Following "." would recurse into the same folder without end, and ".." would climb
            // out of the tree and delete what lies beside it.
            if (name == "." || name == "..")
                continue;
            const CString path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path);
        } while (FindNextFileA(search, &found));
        // The search is closed before the folder is removed, because an open search handle can
        // keep the folder in place.
        FindClose(search);
    }
    RemoveDirectoryA(folder);
}

// A folder tree of its own under the temporary folder; messages go to a script.
class FileTagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_temp = temp;
        // The process id keeps test programs that run side by side apart. The format has no
        // separator because GetTempPathA returns a path that ends in a backslash.
        m_root.Format("%sorbtags_%lu", temp, GetCurrentProcessId());
        // All tests of one process use the same name, so remains of an earlier tree have to go
        // first.
        RemoveTree(m_root);
        CreateDirectoryA(m_root, nullptr);
        CreateDirectoryA(P("src"), nullptr);
        // Two .txt files and one .log, so that a *.txt pattern has something to take and something
        // to leave.
        WriteFileBytes(P("src\\a.txt"), "a");
        WriteFileBytes(P("src\\b.txt"), "b");
        WriteFileBytes(P("src\\c.log"), "c");
        g_prompted.clear();
        g_answer = IDOK;
        g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT type) {
            g_prompted.push_back({text, caption, type});
            return g_answer;
        };
    }
    void TearDown() override
    {
        ResetSeams();
        RemoveTree(m_root);
    }

    CString P(const char* relative) const { return m_root + "\\" + relative; }

    // Runs the tag with its argument text, ROOT standing for the test's folder; the thrown code or 0.
    int Run(TagHandler handler, const std::string& arguments)
    {
        CString text = arguments.c_str();
        // The paths of a copy or move both begin with ROOT, so each occurrence has to be replaced.
        text.Replace("ROOT", m_root);
        char output[kTagOutputSize];
        int outputLength = 0;
        int position = 0;
        try {
            handler(text, position, output, outputLength, 0);
        } catch (int code) {
            return code;
        }
        EXPECT_EQ(position, text.GetLength());
        EXPECT_EQ(outputLength, 0);
        return 0;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const Prompt& prompt : g_prompted)
            texts.push_back(prompt.text);
        return texts;
    }

    CString m_temp;
    CString m_root;
};

using Texts = std::vector<std::string>;

TEST_F(FileTagsTest, CopyMoveAndDeleteFilesWithWildcards)
{
    // SetUp makes no copy folder, so the tag has to create the destination as well, and without a
    // message.
    EXPECT_EQ(Run(ExecFileCopy, R"(("ROOT\src\*.txt", "ROOT\copy", 1, 0))"), 0);
    EXPECT_EQ(ReadBytes(P("copy\\a.txt")), "a");
    EXPECT_EQ(ReadBytes(P("copy\\b.txt")), "b");
    EXPECT_FALSE(Exists(P("copy\\c.log")));

    // The blanks inside the parentheses and before the comma are deliberate: they must not count
    // as a syntax error.
    EXPECT_EQ(Run(ExecFileMove, R"(( "ROOT\src\*.txt" ,"ROOT\moved",0,0 ))"), 0);
    EXPECT_EQ(ReadBytes(P("moved\\a.txt")), "a");
    EXPECT_EQ(ReadBytes(P("moved\\b.txt")), "b");
    EXPECT_FALSE(Exists(P("src\\a.txt")));
    EXPECT_TRUE(Exists(P("src\\c.log")));

    // Deletes what the first step copied, so the order of the three steps matters.
    EXPECT_EQ(Run(ExecFileDel, R"(("ROOT\copy\*.txt", 0, 0))"), 0);
    EXPECT_FALSE(Exists(P("copy\\a.txt")));
    EXPECT_FALSE(Exists(P("copy\\b.txt")));
    EXPECT_EQ(Messages(), Texts());
}

TEST_F(FileTagsTest, CopyMoveAndDeleteFolders)
{
    // The destination does not exist yet, so the files land directly in copy and not in copy\src.
    // The move then takes this copy, and the deletion takes the moved folder.
    EXPECT_EQ(Run(ExecFldCopy, R"(("ROOT\src", "ROOT\copy", 0, 0))"), 0);
    EXPECT_EQ(ReadBytes(P("copy\\c.log")), "c");
    EXPECT_EQ(Run(ExecFldMove, R"(("ROOT\copy", "ROOT\moved", 0, 0))"), 0);
    EXPECT_EQ(ReadBytes(P("moved\\c.log")), "c");
    EXPECT_FALSE(Exists(P("copy")));
    EXPECT_EQ(Run(ExecFldDel, R"(("ROOT\mov*", 0))"), 0);   // a wildcard is passed to the shell
    EXPECT_FALSE(Exists(P("moved")));
    EXPECT_EQ(Messages(), Texts());
}

TEST_F(FileTagsTest, FolderCopyAndMoveRefuseWildcardsBeforeActing)
{
    // One pattern has a question mark and the other an asterisk; either is refused by a throw,
    // before anything is created or moved.
    EXPECT_EQ(Run(ExecFldCopy, R"(("ROOT\sr?", "ROOT\copy", 0, 0))"), TagErrorFolderWildcard);
    EXPECT_EQ(Run(ExecFldMove, R"(("ROOT\*", "ROOT\moved", 0, 0))"), TagErrorFolderWildcard);
    EXPECT_FALSE(Exists(P("copy")));
    EXPECT_FALSE(Exists(P("moved")));
    EXPECT_TRUE(Exists(P("src\\a.txt")));
}

TEST_F(FileTagsTest, MalformedArgumentsDoNothing)
{
    // These calls leave out, in turn, the closing parenthesis, the opening one and the comma; then
    // come a path that is too long and a missing second argument. The files named exist, so a tag
    // that acted before it had read all its arguments would be noticed.
    EXPECT_EQ(Run(ExecFileDel, R"(("ROOT\src\a.txt", 0, 0)"), TagErrorSyntax);
    EXPECT_EQ(Run(ExecFileDel, R"("ROOT\src\a.txt", 0, 0))"), TagErrorSyntax);
    EXPECT_EQ(Run(ExecFileCopy, R"(("ROOT\src\a.txt" "ROOT\copy", 0, 0))"), TagErrorSyntax);
    EXPECT_EQ(Run(ExecFileCreate, "(\"" + std::string(300, 'x') + "\", 0)"), TagErrorStringTooLong);
    EXPECT_EQ(Run(ExecFldCreate, R"(("ROOT\new"))"), TagErrorSyntax);
    EXPECT_TRUE(Exists(P("src\\a.txt")));
    EXPECT_FALSE(Exists(P("new")));
    EXPECT_EQ(Messages(), Texts());
}

TEST_F(FileTagsTest, EmptyDeletePathsAreRefused)
{
    // The arguments are well formed, so nothing is thrown and the refusal appears only as a
    // message.
    EXPECT_EQ(Run(ExecFileDel, R"(("", 0, 0))"), 0);
    EXPECT_EQ(Run(ExecFldDel, R"(("", 0))"), 0);
    EXPECT_EQ(Messages(), (Texts{"Error deleting files.", "Error deleting folder."}));
    EXPECT_EQ(g_prompted[0].caption, "ORB Keys 3");
    EXPECT_EQ(g_prompted[0].type, static_cast<UINT>(MB_OK));
}

TEST_F(FileTagsTest, ShellFailuresShowTheTagMessage)
{
    EXPECT_EQ(Run(ExecFileCopy, R"(("ROOT\none\x.txt", "ROOT\copy", 0, 0))"), 0);
    EXPECT_EQ(Run(ExecFileDel, R"(("ROOT\none\x.txt", 0, 0))"), 0);
    // The src folder exists here, but a pattern that matches no file counts as a failure too.
    EXPECT_EQ(Run(ExecFileMove, R"(("ROOT\src\*.none", "ROOT\moved", 0, 0))"), 0);
    EXPECT_EQ(Messages(), (Texts{"Error copying files.", "Error deleting files.", "Error moving files."}));
}

TEST_F(FileTagsTest, FileCreate)
{
    EXPECT_EQ(Run(ExecFileCreate, R"(("ROOT\new.txt", 0))"), 0);
    EXPECT_EQ(ReadBytes(P("new.txt")), "");
    EXPECT_EQ(Messages(), Texts());

    // Answering No keeps the contents, but the tag still reports that it could not create the
    // file, so two messages are expected.
    g_answer = IDNO;
    EXPECT_EQ(Run(ExecFileCreate, R"(("ROOT\src\a.txt", 0))"), 0);
    EXPECT_EQ(ReadBytes(P("src\\a.txt")), "a");
    const std::string path(P("src\\a.txt"));
    EXPECT_EQ(Messages(), (Texts{"File " + path + " already exists. Overwrite ?", "Error creating " + path + ". Code 80 "}));
    EXPECT_EQ(g_prompted[0].type, static_cast<UINT>(MB_YESNO));

    // Cleared so that the count below covers this call alone: one question, and no error after a
    // Yes.
    g_prompted.clear();
    g_answer = IDYES;
    EXPECT_EQ(Run(ExecFileCreate, R"(("ROOT\src\a.txt", 0))"), 0);
    EXPECT_EQ(ReadBytes(P("src\\a.txt")), "");
    EXPECT_EQ(Messages().size(), 1u);

    g_prompted.clear();
    // With its folder missing the file cannot exist, so no question comes first, only the error.
    EXPECT_EQ(Run(ExecFileCreate, R"(("ROOT\none\x.txt", 0))"), 0);
    EXPECT_EQ(Messages(), Texts{"Error creating " + std::string(P("none\\x.txt")) + ". Code 3 "});
}

TEST_F(FileTagsTest, FolderCreateMakesEveryLevel)
{
    EXPECT_EQ(Run(ExecFldCreate, R"(("ROOT\a\b\c", 0))"), 0);
    EXPECT_TRUE(Exists(P("a\\b\\c")));
    EXPECT_FALSE(Exists(P("a\\b\\c\\ORBDirFile.tmp")));
    EXPECT_EQ(Run(ExecFldCreate, R"(("ROOT\a\b\", 0))"), 0);   // an existing folder is no error
    EXPECT_EQ(Messages(), Texts());
}

TEST_F(FileTagsTest, FolderCreateFailures)
{
    // A name without any folder part is refused and not created in the current folder, which is
    // where the next check looks.
    EXPECT_EQ(Run(ExecFldCreate, R"(("plainname", 0))"), 0);
    EXPECT_FALSE(Exists("plainname"));
    EXPECT_EQ(Run(ExecFldCreate, R"(("ROOT\src\a.txt\sub", 0))"), 0);   // a file stands in the way
    // The second path is shown with a closing backslash that the argument did not have.
    EXPECT_EQ(Messages(), (Texts{"Error creating folder plainname ",
                                 "Error creating folder " + std::string(P("src\\a.txt\\sub\\")) + " "}));
}

// A file of the user's that has the name the shell-based folder creation once used is left alone.
TEST_F(FileTagsTest, FolderCreateLeavesTheUsersFilesAlone)
{
    const CString userFile = m_temp + "ORBDirFile.tmp";
    // This file lies outside the test's tree, so TearDown does not remove it. The test deletes it
    // only if it made it.
    const bool hadOne = Exists(userFile);
    const std::string before = hadOne ? ReadBytes(userFile) : "the user's own";
    if (!hadOne)
        WriteFileBytes(userFile, before);
    EXPECT_EQ(Run(ExecFldCreate, R"(("ROOT\x\y", 0))"), 0);
    EXPECT_TRUE(Exists(P("x\\y")));
    EXPECT_EQ(ReadBytes(userFile), before);
    if (!hadOne)
        DeleteFileA(userFile);
}

}  // namespace
