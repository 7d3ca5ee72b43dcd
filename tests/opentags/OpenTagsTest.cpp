// The open, web and mail tags on the process-start and shell seams.
#include <gtest/gtest.h>

#include "engine/EngineGlobals.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "fw/CProfile.h"
#include "model/Settings.h"

#include <shellapi.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One message box the tags would have shown; the type is kept because the failures differ in their
// icon and modality flags.
struct Box {
    std::string text;
    UINT type;
};

// Holds calls of both shell seams. Null parameters and folders are stored as "(null)" to tell them
// from empty strings, and mask stays 0 for the plain shellExecute seam, which has none.
struct ShellCall {
    std::string verb, file, parameters, directory;
    int show;
    ULONG mask;
};

// Both directions in one place: a test sets the results the fake system calls are to give, runs a
// tag, then reads what the calls recorded. The defaults describe a system on which every start
// succeeds.
struct Fakes {
    // findExecutable
    std::string program;  // "" when no program is found
    // One entry for each search, in order; it is not emptied between runs within a test.
    std::vector<std::string> searchFolders;
    // shellExecuteEx
    BOOL shellResult = TRUE;
    // Handed back in hInstApp when shellResult is FALSE; the tags turn it into the error text.
    int shellError = 0;
    // A made-up value that is compared but not used as a handle. Null plays a shell that opened
    // the file without starting a process.
    HANDLE process = reinterpret_cast<HANDLE>(0x4321);
    std::vector<ShellCall> shellCalls;
    std::string shortcutContent;  // the file <www> opened, as it was when opened
    // createProcess
    BOOL createResult = TRUE;
    std::string application, commandLine;
    DWORD creationFlags = 0;
    WORD startShow = 0;
    // waits and handles
    DWORD waitResult = 0;
    // The timeout of each idle wait; an empty list proves that no wait took place.
    std::vector<DWORD> waitTimeouts;
    std::vector<HANDLE> closed;
    // shellExecute
    std::vector<ShellCall> shellOpens;
    // ShellExecute reports success with a value above 32, so 42 is a success and 2 or 3 an error
    // code.
    int shellOpenResult = 42;
    std::vector<Box> boxes;
};

// Points to the fixture's m_fakes, because the seam lambdas capture nothing. SetUp has to set it
// before a tag runs.
Fakes* s_fakes;

// Binary mode keeps the "\r\n" that the shortcut test compares. A file that cannot be opened gives
// an empty string, as for the made-up paths most tests use.
std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Replaces the calls through which the tags reach the system, so no program starts and no box
// appears. TearDown restores the seams and the two engine globals the tags change.
class OpenTags : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_fakes = &m_fakes;
        g_openFailed = 0;
        // A recognizable value: tests see from it whether a tag cleared the last activated window
        // or left it alone.
        g_lastActivatedWindow = reinterpret_cast<HWND>(0x77);
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) -> int {
            s_fakes->boxes.push_back({text, type});
            return IDOK;
        };
        g_tagSystem.findExecutable = [](const char*, const char* directory, char* result) -> HINSTANCE {
            s_fakes->searchFolders.push_back(directory ? directory : "(null)");
            lstrcpyA(result, s_fakes->program.c_str());
            // Follows FindExecutable's convention: 31 means that no program is associated, and a
            // value above 32 means one was found.
            return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(s_fakes->program.empty() ? 31 : 42));
        };
        g_tagSystem.shellExecuteEx = [](SHELLEXECUTEINFOA* info) -> BOOL {
            s_fakes->shellCalls.push_back({info->lpVerb ? info->lpVerb : "", info->lpFile ? info->lpFile : "",
                                           info->lpParameters ? info->lpParameters : "(null)",
                                           info->lpDirectory ? info->lpDirectory : "(null)", info->nShow, info->fMask});
            // Read during the call, because ExecWww has deleted the shortcut again by the time it
            // returns.
            s_fakes->shortcutContent = ReadFile(info->lpFile);
            // On failure just the error code is filled in; hProcess stays as the caller left it.
            if (!s_fakes->shellResult) {
                info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(s_fakes->shellError));
                return FALSE;
            }
            info->hInstApp = reinterpret_cast<HINSTANCE>(42);
            info->hProcess = s_fakes->process;
            return TRUE;
        };
        g_tagSystem.createProcess = [](const char* application, char* commandLine, DWORD flags, STARTUPINFOA* startup,
                                       PROCESS_INFORMATION* info) -> BOOL {
            s_fakes->application = application;
            s_fakes->commandLine = commandLine;
            s_fakes->creationFlags = flags;
            // 0xFFFF marks a start whose STARTF_USESHOWWINDOW flag is missing. Windows would
            // ignore wShowWindow then, so recording it would hide the mistake.
            s_fakes->startShow = (startup->dwFlags & STARTF_USESHOWWINDOW) ? startup->wShowWindow : 0xFFFF;
            // Checked after the recording, so a test of a failed start can still look at the
            // command line.
            if (!s_fakes->createResult)
                return FALSE;
            // Two different handles, since the caller owns both and has to close both.
            info->hProcess = reinterpret_cast<HANDLE>(0x1111);
            info->hThread = reinterpret_cast<HANDLE>(0x2222);
            return TRUE;
        };
        g_tagSystem.waitForInputIdle = [](HANDLE, DWORD timeout) -> DWORD {
            s_fakes->waitTimeouts.push_back(timeout);
            return s_fakes->waitResult;
        };
        // Records the handle without closing it, so a test that supplies a real handle has to
        // close it itself.
        g_tagSystem.closeHandle = [](HANDLE handle) -> BOOL {
            s_fakes->closed.push_back(handle);
            return TRUE;
        };
        g_system.shellExecute = [](HWND, const char* verb, const char* file, const char* parameters,
                                   const char* directory, int show) -> HINSTANCE {
            s_fakes->shellOpens.push_back({verb, file, parameters ? parameters : "(null)",
                                           directory ? directory : "(null)", show, 0});
            return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(s_fakes->shellOpenResult));
        };
    }
    void TearDown() override
    {
        ResetSeams();
        g_openFailed = 0;
        g_lastActivatedWindow = nullptr;
    }

    // Runs one tag from position 0 and returns the length it reports. It also checks that the
    // handler moved the position to the end of the text, so that a macro would go on right behind
    // the closing parenthesis.
    int Run(TagHandler handler, const std::string& arguments)
    {
        char output[kTagOutputSize];
        int position = 0;
        int length = 0;
        handler(arguments.c_str(), position, output, length, 0);
        EXPECT_EQ(static_cast<int>(arguments.size()), position);
        return length;
    }

    Fakes m_fakes;
};

} // namespace

// Runs the same tag with each show index. Indexes 5 and -1 are out of range and have to act like
// 0, giving SW_SHOWNORMAL.
TEST_F(OpenTags, OpenPassesArgumentsAndShowState)
{
    m_fakes.program = "C:\\tools\\app.exe";
    struct Case {
        int index, show;
    };
    for (Case c : {Case{0, SW_SHOWNORMAL}, Case{1, SW_SHOWMAXIMIZED}, Case{2, SW_MINIMIZE}, Case{5, SW_SHOWNORMAL},
                   Case{-1, SW_SHOWNORMAL}}) {
        // Emptied in each round, so that exactly one call is expected and index 0 is the call of
        // this round.
        m_fakes.shellCalls.clear();
        EXPECT_EQ(0, Run(ExecOpen, "(\"C:\\tools\\app.exe\", \"-x 1\", \"C:\\work\", " + std::to_string(c.index) + ", 0)"));
        ASSERT_EQ(1u, m_fakes.shellCalls.size());
        const ShellCall& call = m_fakes.shellCalls[0];
        EXPECT_EQ("Open", call.verb);
        EXPECT_EQ("C:\\tools\\app.exe", call.file);
        EXPECT_EQ("-x 1", call.parameters);
        EXPECT_EQ("C:\\work", call.directory);
        EXPECT_EQ(c.show, call.show) << c.index;
        // Without this flag the shell returns no process handle, and there would be nothing to
        // wait for or close.
        EXPECT_NE(0u, call.mask & SEE_MASK_NOCLOSEPROCESS);
    }
    // The list has grown over all rounds; its first entry belongs to index 0.
    EXPECT_EQ("C:\\work", m_fakes.searchFolders[0]);
}

// A working folder that names the file itself, in different case, is left out of the program
// search, which gets an empty folder. The shell still receives it exactly as written.
TEST_F(OpenTags, WorkingFolderEqualToTheFileIsNotSearched)
{
    Run(ExecOpen, "(\"C:\\Tools\\App.exe\", \"\", \"c:\\tools\\app.exe\", 0, 0)");
    ASSERT_EQ(1u, m_fakes.searchFolders.size());
    EXPECT_EQ("", m_fakes.searchFolders[0]);
    EXPECT_EQ("c:\\tools\\app.exe", m_fakes.shellCalls[0].directory);
    // The empty parameters argument reaches the shell as a null pointer, not as an empty string.
    EXPECT_EQ("(null)", m_fakes.shellCalls[0].parameters);
}

// The wait time comes from the settings: a registry key of this test, removed afterwards.
class ScopedTestProfile {
public:
    // The old names are saved in the initializer list, before the body replaces them. The process
    // id in the key keeps test processes running side by side apart.
    ScopedTestProfile()
        : m_savedKey(AppProfile().GetRegistryKey()), m_savedName(AppProfile().GetProfileName())
    {
        m_root.Format("OrbOpenTagsTest%lu", GetCurrentProcessId());
        AppProfile().SetRegistryKey(m_root);
        AppProfile().SetProfileName("ORB Keys 3");
    }
    ~ScopedTestProfile()
    {
        // The key's name comes from m_root, not from the profile, so it can go before the old
        // names return.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

private:
    CString m_root, m_savedKey, m_savedName;
};

// Goes through the tag rather than the rule alone: whether it waits, for how long, what it closes
// and what it reports. A wait needs a process handle as well as a file that qualifies.
TEST_F(OpenTags, WaitDecisions)
{
    ScopedTestProfile profile;
    ASSERT_TRUE(SetWaitAppOpenTimeout(1234));
    // Kept aside because the loop overwrites m_fakes.process, at times with null.
    const HANDLE process = m_fakes.process;
    struct Case {
        const char* args;
        std::string program;
        HANDLE process;
        DWORD waitResult;
        bool waited;
        int length;
        const char* message;
    };
    // In the second row an .exe is waited for although no program was found. In the notes.txt row
    // with a null process the program is found, but there is nothing to wait on. The rows with two
    // arguments belong to ExecFileOpen.
    const Case cases[] = {
        {"(\"C:\\a\\app.exe\", \"\", \"\", 0, 0)", "C:\\a\\app.exe", process, 0, true, 0, nullptr},
        {"(\"C:\\a\\app.exe\", \"\", \"\", 0, 0)", "", process, 0, true, 0, nullptr},
        {"(\"C:\\a\\app.exe\", \"\", \"\", 0, 0)", "C:\\a\\app.exe", process, WAIT_TIMEOUT, true, -1,
         "Error executing file C:\\a\\app.exe. \r\nTimeout"},
        {"(\"C:\\a\\app.exe\", \"\", \"\", 0, 0)", "C:\\a\\app.exe", process, WAIT_FAILED, true, -1,
         "Error executing file C:\\a\\app.exe. \r\nInitialization failed."},
        {"(\"C:\\a\\notes.txt\", \"\", \"\", 0, 0)", "C:\\windows\\notepad.exe", nullptr, 0, false, 0, nullptr},
        {"(\"C:\\a\\job.bat\", \"\", \"\", 0, 0)", "C:\\a\\job.bat", process, 0, false, 0, nullptr},
        {"(\"C:\\a\\job.CMD\", \"\", \"\", 0, 0)", "C:\\a\\job.cmd", process, 0, false, 0, nullptr},
        {"(\"C:\\a\\readme\", \"\", \"\", 0, 0)", "", process, 0, false, 0, nullptr},
        {"(\"C:\\a\\notes.txt\", 0)", "C:\\windows\\notepad.exe", process, 0, true, 0, nullptr},
        {"(\"C:\\a\\notes.xyz\", 0)", "", process, 0, false, 0, nullptr},
        {"(\"C:\\a\\run.bat\", 0)", "C:\\a\\run.bat", process, 0, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        m_fakes.program = c.program;
        m_fakes.process = c.process;
        m_fakes.waitResult = c.waitResult;
        m_fakes.waitTimeouts.clear();
        m_fakes.closed.clear();
        m_fakes.boxes.clear();
        g_lastActivatedWindow = reinterpret_cast<HWND>(0x77);
        // The ExecOpen rows all contain two empty arguments, written "\"\"", and the ExecFileOpen
        // rows have none, so the text itself tells which handler to run.
        bool fileOpen = std::string(c.args).find("\"\"") == std::string::npos;
        int length = Run(fileOpen ? ExecFileOpen : ExecOpen, c.args);
        EXPECT_EQ(c.length, length) << c.args;
        // Exactly one wait with 1234 shows that the timeout comes from the stored setting.
        EXPECT_EQ(c.waited ? std::vector<DWORD>{1234} : std::vector<DWORD>{}, m_fakes.waitTimeouts) << c.args;
        // The process handle is closed once whether the wait succeeded, failed or was skipped; a
        // null handle is not closed.
        EXPECT_EQ(c.process ? std::vector<HANDLE>{c.process} : std::vector<HANDLE>{}, m_fakes.closed) << c.args;
        if (c.message) {
            ASSERT_EQ(1u, m_fakes.boxes.size()) << c.args;
            EXPECT_EQ(c.message, m_fakes.boxes[0].text);
            EXPECT_EQ(static_cast<UINT>(MB_SYSTEMMODAL | MB_ICONERROR), m_fakes.boxes[0].type);
            // A failed wait clears the last activated window, while a successful start leaves the
            // 0x77 from above.
            EXPECT_EQ(nullptr, g_lastActivatedWindow.load());
        } else {
            EXPECT_TRUE(m_fakes.boxes.empty()) << c.args;
            EXPECT_EQ(reinterpret_cast<HWND>(0x77), g_lastActivatedWindow.load());
        }
        // The flag stays 0 even after a timeout: the program did start, and just a failed start
        // raises it.
        EXPECT_EQ(0, g_openFailed.load());
    }
}

// A failed start is reported with the shell's reason, here code 2, and ends the repetition without
// a wait. Index 1 is a visible start, so the failure flag goes up.
TEST_F(OpenTags, FailedShellStart)
{
    m_fakes.shellResult = FALSE;
    m_fakes.shellError = 2;
    EXPECT_EQ(-1, Run(ExecOpen, "(\"C:\\missing\\app.exe\", \"\", \"\", 1, 0)"));
    ASSERT_EQ(1u, m_fakes.boxes.size());
    EXPECT_EQ("Error executing file C:\\missing\\app.exe. \r\nThe specified file was not found.", m_fakes.boxes[0].text);
    EXPECT_EQ(1, g_openFailed.load());
    EXPECT_EQ(nullptr, g_lastActivatedWindow.load());
    EXPECT_TRUE(m_fakes.waitTimeouts.empty());

    // The flag is still 1 from the first run. Index 2 asks for a minimized start, so this failure
    // sets it back to 0 rather than leaving it alone.
    EXPECT_EQ(-1, Run(ExecFileOpen, "(\"C:\\missing\\doc.txt\", 2)"));
    EXPECT_EQ(0, g_openFailed.load());
}

// With Excel or Word found for the document, the tag bypasses the shell and creates the process
// itself.
TEST_F(OpenTags, SpreadsheetDocumentsStartTheProgramDirectly)
{
    m_fakes.program = "C:\\Office\\EXCEL.EXE";
    EXPECT_EQ(0, Run(ExecOpen, "(\"C:\\data\\sheet.xls\", \"\", \"\", 1, 0)"));
    EXPECT_TRUE(m_fakes.shellCalls.empty());
    EXPECT_EQ("C:\\Office\\EXCEL.EXE", m_fakes.application);
    // The program goes in as the application name, so the command line begins with the switch; the
    // quotes keep a path with blanks together.
    EXPECT_EQ("/e \"C:\\data\\sheet.xls\"", m_fakes.commandLine);
    EXPECT_EQ(static_cast<DWORD>(CREATE_DEFAULT_ERROR_MODE | HIGH_PRIORITY_CLASS), m_fakes.creationFlags);
    EXPECT_EQ(SW_SHOWMAXIMIZED, m_fakes.startShow);
    // A direct start goes through the same idle wait as a start by the shell.
    EXPECT_EQ(1u, m_fakes.waitTimeouts.size());
    // The process handle and the thread handle.
    EXPECT_EQ(2u, m_fakes.closed.size());

    m_fakes.program = "C:\\Office\\winword.exe";
    m_fakes.createResult = FALSE;
    EXPECT_EQ(-1, Run(ExecFileOpen, "(\"C:\\data\\letter.doc\", 0)"));
    EXPECT_EQ("/n \"C:\\data\\letter.doc\"", m_fakes.commandLine);
    ASSERT_EQ(1u, m_fakes.boxes.size());
    // A failed direct start has no shell error code, so the message ends after the file name and
    // the box is a plain MB_OK one.
    EXPECT_EQ("Error executing file C:\\data\\letter.doc.", m_fakes.boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), m_fakes.boxes[0].type);
    // ExecFileOpen raises the flag here because index 0 is a visible start.
    EXPECT_EQ(1, g_openFailed.load());
}

// Folders go through the plain shellExecute seam, which returns no process, so its result alone
// decides.
TEST_F(OpenTags, FolderOpen)
{
    EXPECT_EQ(0, Run(ExecFldOpen, "(\"C:\\data\", 1)"));
    ASSERT_EQ(1u, m_fakes.shellOpens.size());
    EXPECT_EQ("C:\\data", m_fakes.shellOpens[0].file);
    EXPECT_EQ(SW_SHOWMAXIMIZED, m_fakes.shellOpens[0].show);
    EXPECT_TRUE(m_fakes.boxes.empty());

    // 3 is not above 32, so it counts as a failure and also selects the error text.
    m_fakes.shellOpenResult = 3;
    EXPECT_EQ(-1, Run(ExecFldOpen, "(\"C:\\missing\", 0)"));
    ASSERT_EQ(1u, m_fakes.boxes.size());
    EXPECT_EQ("Error openning folder C:\\missing. \r\nThe specified path was not found.", m_fakes.boxes[0].text);
    // Entry 1 is the second call, as the list was not emptied. Index 0 gives SW_SHOW here, not the
    // SW_SHOWNORMAL of a program start.
    EXPECT_EQ(SW_SHOW, m_fakes.shellOpens[1].show);
}

// The address is written to a shortcut file in the temporary folder, the shell opens that file,
// and the file is removed. The null process leaves nothing to wait for in between.
TEST_F(OpenTags, WwwOpensAnInternetShortcutAndRemovesIt)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string shortcut = std::string(temp) + "ORBTmpExpWWW.url";
    m_fakes.process = nullptr;
    EXPECT_EQ(0, Run(ExecWww, "(\"http://example.test/page?q=1&r=2\", 2)"));
    ASSERT_EQ(1u, m_fakes.shellCalls.size());
    EXPECT_EQ(shortcut, m_fakes.shellCalls[0].file);
    EXPECT_EQ(SW_MINIMIZE, m_fakes.shellCalls[0].show);
    // Compares the copy taken during the call, as the file itself is gone.
    EXPECT_EQ("[InternetShortcut]\r\nURL=http://example.test/page?q=1&r=2", m_fakes.shortcutContent);
    // GetFileAttributesA gives this value when the file does not exist.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(shortcut.c_str()));
    // The direct opening of the address is a fallback and must not happen as well.
    EXPECT_TRUE(m_fakes.shellOpens.empty());
}

TEST_F(OpenTags, WwwWaitsForTheProgramThatReadsTheShortcut)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string shortcut = std::string(temp) + "ORBTmpExpWWW.url";
    // A manual-reset event created signalled looks to a wait like a process that has already
    // ended, so waiting returns at once. The made-up default handle could not be waited on.
    HANDLE ended = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    m_fakes.process = ended;
    Run(ExecWww, "(\"http://example.test/\", 0)");
    EXPECT_EQ(std::vector<HANDLE>{ended}, m_fakes.closed);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(shortcut.c_str()));
    // The closeHandle fake just recorded the handle, so the real event is still open.
    CloseHandle(ended);
}

// When the shortcut cannot be opened, here for lack of an associated program (31), the address
// itself goes to the shell. The tag still returns 0 and shows no box.
TEST_F(OpenTags, WwwFallsBackToTheAddress)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string shortcut = std::string(temp) + "ORBTmpExpWWW.url";
    m_fakes.shellResult = FALSE;
    m_fakes.shellError = 31;
    EXPECT_EQ(0, Run(ExecWww, "(\"http://example.test/\", 0)"));
    ASSERT_EQ(1u, m_fakes.shellOpens.size());
    EXPECT_EQ("http://example.test/", m_fakes.shellOpens[0].file);
    EXPECT_EQ(SW_SHOW, m_fakes.shellOpens[0].show);
    EXPECT_TRUE(m_fakes.boxes.empty());
    // On this way the shortcut stays on disk, so the test removes it itself.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(shortcut.c_str()));
    DeleteFileA(shortcut.c_str());
}

// Everything after "mailto:" is passed on unchanged, including the "?" and "&" parts. Result 2
// would be an error for a folder, but here the tag still returns 0 and shows no box.
TEST_F(OpenTags, EmailPassesTheWholeAddress)
{
    m_fakes.shellOpenResult = 2;
    EXPECT_EQ(0, Run(ExecEmail, "(\"someone@example.test?subject=Hi&body=x\", 1)"));
    ASSERT_EQ(1u, m_fakes.shellOpens.size());
    EXPECT_EQ("mailto:someone@example.test?subject=Hi&body=x", m_fakes.shellOpens[0].file);
    EXPECT_EQ(SW_SHOWMAXIMIZED, m_fakes.shellOpens[0].show);
    EXPECT_TRUE(m_fakes.boxes.empty());
}
