// FTP tags: the address split and argument errors, then each tag against a loopback server
// started by run_test.sh (ORB_FTP_PORT, ORB_FTP_ROOT, ORB_FTP_USER, ORB_FTP_PASSWORD).
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "engine/tags/FtpTags.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One address and the parts expected from it. Host and path are compared only when valid is TRUE.
struct SplitCase {
    const char* address;
    BOOL valid;
    const char* host;
    const char* path;
};

// The host lies between the double slash and the next slash, and the path starts with that slash.
// The scheme is not checked, so "http:" and even "x" will do, but something must stand before the
// double slash. Without a slash after the host the address still counts as valid: the host comes
// back empty and the path is the whole address.
TEST(FtpAddress, SplitsHostAndPath)
{
    const SplitCase cases[] = {
        {"ftp://host/dir/file.txt", TRUE, "host", "/dir/file.txt"},
        {"ftp://host/", TRUE, "host", "/"},
        {"http://127.0.0.1/a", TRUE, "127.0.0.1", "/a"},
        {"x//h/p", TRUE, "h", "/p"},
        {"ftp://hostonly", TRUE, "", "ftp://hostonly"},
        {"", FALSE, "", ""},
        {"ftp:host/path", FALSE, "", ""},
        {"//host/path", FALSE, "", ""},
    };
    for (const SplitCase& c : cases) {
        CString host = "unchanged", path = "unchanged";
        EXPECT_EQ(c.valid, SplitFtpAddress(c.address, host, path)) << c.address;
        if (c.valid) {
            EXPECT_STREQ(c.host, host) << c.address;
            EXPECT_STREQ(c.path, path) << c.address;
        }
    }
}

// Executors report bad arguments by throwing an int, which would otherwise end the test. This
// turns it into a return value, with 0 for a handler that did not throw.
int TagErrorOf(TagHandler handler, const std::string& arguments)
{
    int position = 0;
    char output[4000];
    int length = 0;
    try {
        handler(arguments.c_str(), position, output, length, 0);
    } catch (int code) {
        return code;
    }
    return 0;
}

TEST(FtpArguments, MalformedArgumentsAreTagErrors)
{
    // The two lengths stand on either side of the limit: 259 characters are accepted and 260 are
    // refused. The accepted case has an empty address, so it needs no server.
    std::string tooLong = "(\"" + std::string(260, 'a') + "\",\"ftp://h/p\",\"u\",\"p\")";
    std::string longest = "(\"" + std::string(259, 'a') + "\",\"\",\"u\",\"p\")";
    // This text lacks the opening bracket and the next one the closing bracket; both are syntax
    // errors. In the last check the brackets are right but b has no quotes, which gives a
    // different code.
    EXPECT_EQ(TagErrorSyntax, TagErrorOf(ExecFtpGetFile, "\"a\",\"b\",\"c\",\"d\")"));
    EXPECT_EQ(TagErrorSyntax, TagErrorOf(ExecFtpGetFile, "(\"a\",\"b\",\"c\",\"d\""));
    EXPECT_EQ(TagErrorStringTooLong, TagErrorOf(ExecFtpPutFile, tooLong));
    EXPECT_EQ(0, TagErrorOf(ExecFtpPutFile, longest));  // empty address: nothing happens
    EXPECT_EQ(TagErrorStringExpected, TagErrorOf(ExecFtpDelFile, "(\"a\",b,\"c\",\"d\")"));
}

// The loopback server's side: its folders seen from Windows (Z: is the host's root).
class FtpServer : public ::testing::Test {
protected:
    // Points the FTP code at the test server and records message boxes instead of showing them. A
    // skip here also skips the test body, so a run without the server does not count as a failure.
    void SetUp() override
    {
        const char* port = std::getenv("ORB_FTP_PORT");
        const char* root = std::getenv("ORB_FTP_ROOT");
        if (!port || !root)
            GTEST_SKIP() << "no FTP server (run through run_test.sh)";
        g_ftpPort = static_cast<INTERNET_PORT>(std::atoi(port));
        // Turns the host's path into a Windows one: /srv/ftp becomes Z:\srv\ftp. The tests can
        // then prepare and inspect the server's files directly.
        m_root = std::string("Z:") + root;
        for (char& ch : m_root)
            if (ch == '/')
                ch = '\\';
        m_user = std::getenv("ORB_FTP_USER");
        m_password = std::getenv("ORB_FTP_PASSWORD");
        m_messages.clear();
        // The lambda captures nothing and finds the current fixture's list through this static
        // pointer. It has to be set anew for each test, because each test has its own fixture
        // object.
        s_messages = &m_messages;
        g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT type) {
            s_messages->push_back({text, caption, type});
            return IDOK;
        };
    }

    void TearDown() override
    {
        // Removes the recording message box before the fixture and its list go away. The port is
        // put back separately.
        ResetSeams();
        g_ftpPort = INTERNET_DEFAULT_FTP_PORT;
    }

    struct Message {
        std::string text, caption;
        UINT type;
    };

    std::string Address(const std::string& path) const { return "ftp://127.0.0.1" + path; }
    std::string UserFile(const std::string& name) const { return m_root + "\\user\\" + name; }

    // Plays one tag's arguments the way the player calls an executor; returns where parsing ended.
    int Run(TagHandler handler, const std::string& first, const std::string& address, const std::string& user,
            const std::string& password)
    {
        // Builds the four quoted arguments as they stand after a tag's name. The word "rest"
        // stands for the macro text that follows, so a caller can check that the returned position
        // is just past the closing bracket.
        std::string text = "(\"" + first + "\",\"" + address + "\",\"" + user + "\",\"" + password + "\")rest";
        int position = 0;
        char output[4000];
        int length = 0;
        handler(text.c_str(), position, output, length, 0);
        EXPECT_EQ(0, length);  // no text, and the macro goes on
        return position;
    }

    // Binary mode keeps line ends as given, so contents can be compared byte for byte. The
    // temporary stream closes the file before the function returns, and the tag can then open it.
    static void WriteFile(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // content mismatch.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    void ExpectNoMessage()
    {
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(m_messages.empty()) << m_messages.front().text;
        m_messages.clear();
    }

    // Clears the list at the end so that the next tag in the same test starts from none. A wrong
    // number of messages leaves only this helper early: the test goes on and the list keeps its
    // contents.
    void ExpectMessage(const char* text, UINT icon)
    {
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ(text, m_messages[0].text);
        EXPECT_EQ(icon, m_messages[0].type);
        EXPECT_EQ("ORB Keys", m_messages[0].caption);
        EXPECT_EQ(std::string::npos, m_messages[0].text.find(m_password));
        m_messages.clear();
    }

    std::string m_root, m_user, m_password;
    std::vector<Message> m_messages;
    static std::vector<Message>* s_messages;
};

std::vector<FtpServer::Message>* FtpServer::s_messages;

// The steps build on each other: the uploaded up.txt is downloaded, renamed and then deleted under
// its new name, and the directory removed at the end is the one created just before. An early
// failure therefore brings later ones with it.
TEST_F(FtpServer, EachTagDoesItsOperation)
{
    std::string local = m_root + "\\local.txt";
    WriteFile(local, "uploaded bytes\r\n");
    Run(ExecFtpPutFile, local, Address("/up.txt"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_EQ("uploaded bytes\r\n", ReadFile(UserFile("up.txt")));

    std::string download = m_root + "\\down.txt";
    // The old text has 26 bytes and the download 16, so a tail left from the old file would show
    // in the comparison.
    WriteFile(download, "old content that is longer");
    Run(ExecFtpGetFile, download, Address("/up.txt"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_EQ("uploaded bytes\r\n", ReadFile(download));  // an existing local file is replaced

    // For this tag the first argument is an address too, the old name, and the second is the new
    // one. The delete and directory tags below get an empty first argument and act on the second.
    Run(ExecFtpRenameFile, Address("/up.txt"), Address("/renamed.txt"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_FALSE(Exists(UserFile("up.txt")));
    EXPECT_TRUE(Exists(UserFile("renamed.txt")));

    Run(ExecFtpDelFile, "", Address("/renamed.txt"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_FALSE(Exists(UserFile("renamed.txt")));

    Run(ExecFtpCreateDir, "", Address("/newdir"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_TRUE(Exists(UserFile("newdir")));

    Run(ExecFtpDelDir, "", Address("/newdir"), m_user, m_password);
    ExpectNoMessage();
    EXPECT_FALSE(Exists(UserFile("newdir")));
}

TEST_F(FtpServer, FailuresAreShownAndTheMacroGoesOn)
{
    std::string local = m_root + "\\x.txt";
    int position = Run(ExecFtpGetFile, local, Address("/missing.txt"), m_user, m_password);
    ExpectMessage("FTP transfer failed !", MB_ICONINFORMATION);
    // Rebuilds the text that Run passed and looks up the character at the returned position. It
    // must be the r of "rest", so a failed transfer still uses up all its arguments.
    EXPECT_EQ('r', ("(\"" + local + "\",\"" + Address("/missing.txt") + "\",\"" + m_user + "\",\"" + m_password +
                    "\")rest")[position]);

    // The login works but the server's root is not a file that can be deleted, so this counts as a
    // failed transfer and not as a failed connection.
    Run(ExecFtpDelFile, "", Address("/"), m_user, m_password);
    ExpectMessage("FTP transfer failed !", MB_ICONINFORMATION);

    // The file is missing here as well, but the wrong password is met first, so the connection
    // error is shown, with the error icon.
    Run(ExecFtpGetFile, local, Address("/missing.txt"), m_user, "wrong password");
    ExpectMessage("Error connecting to FTP Server !", MB_ICONERROR);
}

// The rename has a bad first address and a good second one, so both must be valid before anything
// is done. The deletes use the two forms that the split refuses: no double slash, and nothing in
// front of it. No message is shown in these cases.
TEST_F(FtpServer, MalformedAddressesDoNothing)
{
    WriteFile(UserFile("keep.txt"), "k");
    Run(ExecFtpRenameFile, "/keep.txt", Address("/moved.txt"), m_user, m_password);
    Run(ExecFtpDelFile, "", "ftp:127.0.0.1/keep.txt", m_user, m_password);
    Run(ExecFtpDelFile, "", "//127.0.0.1/keep.txt", m_user, m_password);
    ExpectNoMessage();
    EXPECT_TRUE(Exists(UserFile("keep.txt")));
    EXPECT_FALSE(Exists(UserFile("moved.txt")));
}

TEST_F(FtpServer, OtherSchemesAndAnonymousLogin)
{
    WriteFile(UserFile("web.txt"), "via http");
    std::string local = m_root + "\\web-copy.txt";
    // The transfer still runs over FTP on the test port; the http scheme is simply not looked at.
    Run(ExecFtpGetFile, local, "http://127.0.0.1/web.txt", m_user, m_password);
    ExpectNoMessage();
    EXPECT_EQ("via http", ReadFile(local));

    WriteFile(m_root + "\\anon\\public.txt", "for everyone");
    std::string anonymousCopy = m_root + "\\public-copy.txt";
    // An empty user and password log in anonymously. The server then shows its anon folder instead
    // of user, which is why the file was placed there.
    Run(ExecFtpGetFile, anonymousCopy, Address("/public.txt"), "", "");
    ExpectNoMessage();
    EXPECT_EQ("for everyone", ReadFile(anonymousCopy));
}

TEST_F(FtpServer, ClosedPortFailsToConnect)
{
    // Nothing listens on port 1 of the loopback: refused at once, no hang.
    g_ftpPort = 1;
    // The address and login are good, so the refused port alone causes the error. TearDown puts
    // the usual port back.
    Run(ExecFtpDelFile, "", Address("/x"), m_user, m_password);
    ExpectMessage("Error connecting to FTP Server !", MB_ICONERROR);
}

} // namespace
