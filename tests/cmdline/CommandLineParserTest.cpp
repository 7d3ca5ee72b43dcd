// The command line read parameter by parameter, and the texts the batch start, the shared
// settings choice and the hand-over take from a whole command line.
#include "fw/CDocument.h"
#include "ui/CommandLineRules.h"
#include "ui/MyCommandLineInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one command line left behind: the first three fields and the count are read after the last
// parameter, while openedWhileParsing fills during parsing, in the order the parser asked for
// documents.
struct Parsed {
    CCommandLineInfo::ShellCommand command;
    std::string fileName;
    std::string extraText;
    std::vector<std::string> openedWhileParsing;
    int counted;
};

// The framework's split: each argument after the program path, a leading '-' or '/' taken off.
Parsed Parse(const std::vector<std::string>& args)
{
    // The count is a global that parsing adds to, so without this reset each case would start from
    // the count of the case before.
    g_commandLineParamCount = 0;
    Parsed parsed{};
    // The parser opens later documents through this callback. Here it only notes the path and
    // returns no document, so the paths in the table need not exist on disk.
    CMyCommandLineInfo info([&parsed](LPCSTR path) -> CDocument* {
        parsed.openedWhileParsing.push_back(path);
        return nullptr;
    });
    for (size_t i = 0; i < args.size(); ++i) {
        const char* param = args[i].c_str();
        // An empty argument has '\0' as its first character and so goes in as a plain parameter.
        BOOL flag = param[0] == '-' || param[0] == '/';
        // For "-run:hw" the parser gets "run:hw" with the flag set; for "run:hw" it gets the same
        // text with the flag clear. The third argument is true for the last parameter only, which
        // is where the framework's parser settles the shell command.
        info.ParseParam(flag ? param + 1 : param, flag, i + 1 == args.size());
    }
    parsed.command = info.m_nShellCommand;
    parsed.fileName = info.m_strFileName.GetString();
    parsed.extraText = info.m_extraText.GetString();
    parsed.counted = g_commandLineParamCount;
    return parsed;
}

// Each row is parsed on its own and compared in all five results. With no arguments ParseParam is
// not called at all, so that row shows the state a new info object starts with.
TEST(CommandLineParser, EachFormGivesItsShellCommandFileAndItem)
{
    using C = CCommandLineInfo;
    struct Case {
        std::vector<std::string> args;
        Parsed expected;
    };
    // Expected values stand in the order of Parsed: command, file, extra text, documents opened
    // while parsing, count. The extra text holds either the item to run or the settings path, and
    // FileNothing marks the second. The "/dde" switch leaves the count at 0, while a document
    // after it still counts as 1.
    const Case cases[] = {
        {{}, {C::FileNew, "", "", {}, 0}},
        {{"C:\\a.ujd"}, {C::FileOpen, "C:\\a.ujd", "", {}, 1}},
        // Three documents: the later two open at once, the first waits for the command line's
        // processing (which turns the framework's new document into its open).
        {{"C:\\a.ujd", "C:\\b.ujd", "C:\\c.ujd"}, {C::FileNew, "C:\\a.ujd", "", {"C:\\b.ujd", "C:\\c.ujd"}, 3}},
        {{"C:\\a.ujd", "m:hw"}, {C::FileOpen, "C:\\a.ujd", "hw", {}, 2}},
        {{"C:\\a.ujd", "-run:hw"}, {C::FileOpen, "C:\\a.ujd", "hw", {}, 2}},
        {{"C:\\a.ujd", "run:hw"}, {C::FileOpen, "C:\\a.ujd", "hw", {}, 2}},
        // The desktop-shortcut form: "app" is not counted, quotes and blanks come off the item.
        {{"app", "C:\\My Items\\a.ujd", "m:\" hw \""}, {C::FileOpen, "C:\\My Items\\a.ujd", "hw", {}, 2}},
        {{"app", "C:\\a.ujd", "m:  two words  "}, {C::FileOpen, "C:\\a.ujd", "two words", {}, 2}},
        // "M:" is no item: a second document.
        {{"C:\\a.ujd", "M:hw"}, {C::FileNew, "C:\\a.ujd", "", {"M:hw"}, 2}},
        // The settings file is never opened; the document before it is left for a new one.
        {{"C:\\a.ujd", "-path:\\\\srv\\s\\orbkeys3.reg"}, {C::FileNothing, "C:\\a.ujd", "\\\\srv\\s\\orbkeys3.reg", {}, 2}},
        {{"/path:\"x.reg\""}, {C::FileNothing, "", "x.reg", {}, 1}},
        {{"/dde"}, {C::FileDDE, "", "", {}, 0}},
        {{"/dde", "C:\\a.ujd"}, {C::FileDDE, "C:\\a.ujd", "", {}, 1}},
    };
    for (const Case& c : cases) {
        // The arguments in brackets, such as "[app][C:\a.ujd]", so that a failure names its row
        // and shows where blanks belong to an argument.
        std::string label;
        for (const std::string& arg : c.args)
            label += "[" + arg + "]";
        Parsed got = Parse(c.args);
        EXPECT_EQ(got.command, c.expected.command) << label;
        EXPECT_EQ(got.fileName, c.expected.fileName) << label;
        EXPECT_EQ(got.extraText, c.expected.extraText) << label;
        EXPECT_EQ(got.openedWhileParsing, c.expected.openedWhileParsing) << label;
        EXPECT_EQ(got.counted, c.expected.counted) << label;
    }
}

// Checks how the text after "/run:" splits into item names and documents. Semicolons separate the
// items and the last part is the document list, split at commas. Without a semicolon, a blank
// separates the one item from its document.
TEST(CommandLineParser, TheBatchTakesItemsAsTheyStandAndAtMostSevenDocuments)
{
    struct Case {
        std::string commandLine;
        BatchCommand::Refusal refusal;
        std::vector<std::string> items;
        std::vector<std::string> documents;
    };
    const std::string exe = "\"C:\\ORB\\ORBKeys.exe\" ";
    // In the first row the blank and tab before "C:\b.ujd" are dropped, while the blank inside
    // "First one" stays. A list ending in a semicolon, as in "a;b;", has an empty document part
    // and is refused. "/run" without its colon counts as missing. Nine documents are no refusal:
    // the list is cut after "7".
    const Case cases[] = {
        {exe + "/run:First one;Second;C:\\a.ujd, \tC:\\b.ujd", BatchCommand::None, {"First one", "Second"},
         {"C:\\a.ujd", "C:\\b.ujd"}},
        // The whole argument in double quotes, as a shell passes one with blanks inside.
        {exe + "\"/run:a b;c;C:\\a.ujd,C:\\b.ujd\"", BatchCommand::None, {"a b", "c"}, {"C:\\a.ujd", "C:\\b.ujd"}},
        {exe + "/run:Name C:\\a.ujd", BatchCommand::None, {"Name"}, {"C:\\a.ujd"}},
        {exe + "/run:Name \"C:\\My Items\\a.ujd\"", BatchCommand::None, {"Name"}, {"C:\\My Items\\a.ujd"}},
        {exe + "/run:Name", BatchCommand::NoDocument, {}, {}},
        {exe + "/run: C:\\a.ujd", BatchCommand::NoDocument, {}, {}},
        {exe + "/run:a;b;", BatchCommand::NoDocument, {"a", "b"}, {}},
        {exe + "/run Name C:\\a.ujd", BatchCommand::RunMissing, {}, {}},
        {exe + "C:\\a.ujd", BatchCommand::RunMissing, {}, {}},
        {exe + "/run:x;1,2,3,4,5,6,7,8,9", BatchCommand::None, {"x"}, {"1", "2", "3", "4", "5", "6", "7"}},
        // Sixteen parts: the fifteenth is the document list, the rest is dropped.
        {exe + "/run:1;2;3;4;5;6;7;8;9;10;11;12;13;14;doc;16", BatchCommand::None,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}, {"doc"}},
    };
    for (const Case& c : cases) {
        BatchCommand batch = ParseBatchCommandLine(c.commandLine.c_str());
        EXPECT_EQ(batch.refusal, c.refusal) << c.commandLine;
        // A refused batch is judged by its refusal alone; the items and documents of those rows
        // are not compared.
        if (batch.refusal != BatchCommand::None)
            continue;
        // Copied into vectors of std::string so that they compare with the expected lists and
        // print readably on failure.
        std::vector<std::string> items(batch.items.begin(), batch.items.end());
        std::vector<std::string> documents(batch.documents.begin(), batch.documents.end());
        EXPECT_EQ(items, c.items) << c.commandLine;
        EXPECT_EQ(documents, c.documents) << c.commandLine;
    }
    EXPECT_TRUE(IsBatchCommandLine("ORBKeys.exe /run:x"));
    EXPECT_FALSE(IsBatchCommandLine("/run:x"));   // only after the first character
    EXPECT_FALSE(IsBatchCommandLine("ORBKeys.exe C:\\a.ujd"));
}

// Three results are checked: whether shared settings are to be read, whether the program was
// started from a network path, and which settings file was accepted. An empty path with read set
// means that no file named on the command line was accepted.
TEST(CommandLineParser, SharedSettingsComeFromTheProgramsOwnServer)
{
    struct Case {
        std::string commandLine;
        bool read;
        bool network;
        std::string path;
    };
    // The server names must match whole and in the same letter case: "srv" against "srv2" fails in
    // both directions, and so does "SRV". A settings path in quotes is not accepted either, while
    // the program path needs its quotes to count as a network start. A local program given a
    // network settings path reads nothing.
    const Case cases[] = {
        {"\"\\\\srv\\orb\\ORBKeys.exe\" -path:\\\\srv\\cfg\\orbkeys3.reg", true, true, "\\\\srv\\cfg\\orbkeys3.reg"},
        {"\"\\\\srv\\orb\\ORBKeys.exe\" /path:\\\\srv\\cfg\\o.reg C:\\a.ujd", true, true, "\\\\srv\\cfg\\o.reg"},
        {"\"\\\\srv\\orb\\ORBKeys.exe\" -path:\\\\other\\cfg\\orbkeys3.reg", true, true, ""},
        {"\"\\\\srv\\orb\\ORBKeys.exe\" -path:\\\\srv2\\cfg\\orbkeys3.reg", true, true, ""},
        {"\"\\\\srv2\\orb\\ORBKeys.exe\" -path:\\\\srv\\cfg\\orbkeys3.reg", true, true, ""},
        {"\"\\\\srv\\orb\\ORBKeys.exe\" -path:\\\\SRV\\cfg\\orbkeys3.reg", true, true, ""},
        {"\"\\\\srv\\orb\\ORBKeys.exe\" -path:\"\\\\srv\\cfg\\orbkeys3.reg\"", true, true, ""},
        {"\"\\\\srv\\orb\\ORBKeys.exe\"", true, true, ""},
        {"\"C:\\ORB\\ORBKeys.exe\" -path:C:\\cfg\\orbkeys3.reg", true, false, ""},
        {"\"C:\\ORB\\ORBKeys.exe\" -path:\\\\srv\\cfg\\orbkeys3.reg", false, false, ""},
        {"\\\\srv\\orb\\ORBKeys.exe -path:\\\\srv\\cfg\\orbkeys3.reg", false, false, ""},
        {"\"C:\\ORB\\ORBKeys.exe\" C:\\a.ujd", false, false, ""},
    };
    for (const Case& c : cases) {
        SharedSettingsChoice choice = ChooseSharedSettings(c.commandLine.c_str());
        EXPECT_EQ(choice.read, c.read) << c.commandLine;
        EXPECT_EQ(choice.network, c.network) << c.commandLine;
        EXPECT_EQ(std::string(choice.path), c.path) << c.commandLine;
    }
}

// Checks the three outcomes of a second start. "/run:" with a shortcut and a document runs the
// item, "/run:" without a document does nothing, and a command line without "/run:" brings the
// window to the front.
TEST(CommandLineParser, AHandOverRunsAnItemOnlyWithBothShortcutAndDocument)
{
    struct Case {
        std::string commandLine;
        HandOverRequest::Kind kind;
        std::string shortcut;
        std::string document;
    };
    // No blank follows the closing quote here, so each row adds its own and the program path can
    // also be tested alone.
    const std::string exe = "\"C:\\ORB\\ORBKeys.exe\"";
    const Case cases[] = {
        {exe + " /run:hw C:\\a.ujd", HandOverRequest::RunItem, "hw", "C:\\a.ujd"},
        {exe + " /run:hw   \"C:\\My Items\\a.ujd\"  ", HandOverRequest::RunItem, "hw", "C:\\My Items\\a.ujd"},
        {exe + " /run:hw", HandOverRequest::Nothing, "", ""},
        {exe + " /run:hw ", HandOverRequest::Nothing, "", ""},
        {exe + " C:\\a.ujd", HandOverRequest::BringToFront, "", ""},
        {exe, HandOverRequest::BringToFront, "", ""},
        {"", HandOverRequest::Nothing, "", ""},
    };
    for (const Case& c : cases) {
        HandOverRequest request = ParseHandOver(c.commandLine.c_str());
        EXPECT_EQ(request.kind, c.kind) << c.commandLine;
        // The shortcut and the document are compared only for a request that runs an item.
        if (request.kind != HandOverRequest::RunItem)
            continue;
        EXPECT_EQ(std::string(request.shortcut), c.shortcut) << c.commandLine;
        EXPECT_EQ(std::string(request.document), c.document) << c.commandLine;
    }
}

} // namespace
