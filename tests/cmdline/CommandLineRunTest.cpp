// The command line carried out by the application and the running instance: documents opened,
// items run (what they typed on the simulated desktop), the batch's refusals, the shared settings
// read and the hand-over of a second start.
#include "CommandLineFixture.h"

#include "engine/EngineGlobals.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "tests/support/ProgramFolder.h"
#include "ui/CommandLineRules.h"

#include <algorithm>
#include <cctype>

namespace {

// Each entry is shortcut, name and macro. The single start and the hand-over pick an item by
// shortcut ("hw"), the batch by name ("Hello item"), and the macro is the text that appears on the
// desktop.
const std::vector<MacroEntry> kItemsA = {{"hw", "Hello item", "hello"}, {"bw", "Bye", "bye"}};
const std::vector<MacroEntry> kItemsB = {{"mo", "More item", "more"}};

// Gives a path in another letter case, which still names the same file on Windows.
std::string Upper(std::string text)
{
    // The parameter is an unsigned char because toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Runs a start in its two steps, parsing and then processing, against real document files, and
// keeps the titles seen between the two.
class CommandLineRunTest : public CommandLineFixture {
protected:
    // The application's parse of these arguments (the framework's split already done).
    BOOL Start(const std::vector<std::string>& args)
    {
        g_commandLineParamCount = 0;
        // Documents named after the first are really opened here, during ParseParam, and not
        // merely noted.
        CMyCommandLineInfo info([](LPCSTR path) { return theApp.OpenDocumentFile(path); });
        for (size_t i = 0; i < args.size(); ++i) {
            const char* param = args[i].c_str();
            BOOL flag = param[0] == '-' || param[0] == '/';
            info.ParseParam(flag ? param + 1 : param, flag, i + 1 == args.size());
        }
        // Must be taken before ProcessCommandLine, which opens the first document or makes a new
        // one and so changes the list.
        m_openedWhileParsing = OpenTitles();
        return theApp.ProcessCommandLine(info);
    }

    std::vector<std::string> m_openedWhileParsing;
};

TEST_F(CommandLineRunTest, TheNamedItemRunsInTheDocumentHoweverItsPathIsWritten)
{
    std::string path = WriteDocument("cmdline_a.ujd", kItemsA);
    // The desktop-shortcut form.
    ASSERT_TRUE(Start({"app", path, "m:\"hw\""}));
    // One title shows that "app" was not taken for a document and that the file was opened once.
    EXPECT_EQ(OpenTitles(), std::vector<std::string>{"cmdline_a.ujd"});
    EXPECT_EQ(Typed(), "hello");

    // The document already open, named in other letter case.
    m_desktop->events.clear();
    // The title list stays the same afterwards, so the path in capitals found the open document
    // and did not open a second copy.
    ASSERT_TRUE(Start({Upper(path), "-m:bw"}));
    EXPECT_EQ(OpenTitles(), std::vector<std::string>{"cmdline_a.ujd"});
    EXPECT_EQ(Typed(), "bye");
    EXPECT_EQ(g_appState, StateActive);

    // A bare file name is taken from the program folder.
    WriteDocument("cmdline_bare.ujd", kItemsB, ProgramFolder());
    // Typed gathers everything since the last clear; without this the text of the item before
    // would still stand in front of "more".
    m_desktop->events.clear();
    ASSERT_TRUE(Start({"cmdline_bare.ujd", "run:mo"}));
    EXPECT_EQ(Typed(), "more");
}

// With three documents a, b and c, parsing opens b and c, and processing then opens a. The final
// order is therefore 2, 3, 1.
TEST_F(CommandLineRunTest, LaterDocumentsOpenWhileParsingAndTheFirstAfterThem)
{
    std::string a = WriteDocument("cmdline_1.ujd", kItemsA);
    std::string b = WriteDocument("cmdline_2.ujd", kItemsB);
    std::string c = WriteDocument("cmdline_3.ujd", {});
    ASSERT_TRUE(Start({a, b, c}));
    EXPECT_EQ(m_openedWhileParsing, (std::vector<std::string>{"cmdline_2.ujd", "cmdline_3.ujd"}));
    EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"cmdline_2.ujd", "cmdline_3.ujd", "cmdline_1.ujd"}));
    // No item was named, so opening documents alone must type nothing.
    EXPECT_EQ(Typed(), "");
}

// The settings path takes the place of opening the named document: parsing ends with FileNothing,
// and the start is left with one new, unnamed document.
TEST_F(CommandLineRunTest, ASettingsFileMakesANewDocumentInPlaceOfTheNamedOne)
{
    std::string a = WriteDocument("cmdline_kept.ujd", kItemsA);
    ASSERT_TRUE(Start({a, "-path:C:\\cfg\\orbkeys3.reg"}));
    ASSERT_EQ(OpenTitles().size(), 1u);
    EXPECT_NE(OpenTitles()[0], "cmdline_kept.ujd");
    POSITION pos = s_template->GetFirstDocPosition();
    // An empty path name shows that the document was not loaded from a file, which its title alone
    // would not prove.
    EXPECT_TRUE(s_template->GetNextDoc(pos)->GetPathName().IsEmpty());
}

// The two failures differ: an item without a document still starts the program and types nothing,
// while a document that cannot be opened makes ProcessCommandLine return FALSE.
TEST_F(CommandLineRunTest, AnItemWithoutADocumentMakesANewDocumentAndAMissingDocumentEndsTheStart)
{
    EXPECT_TRUE(Start({"m:hw"}));
    EXPECT_EQ(OpenTitles().size(), 1u);
    EXPECT_EQ(Typed(), "");
    EXPECT_FALSE(Start({"C:\\nowhere\\missing.ujd", "m:hw"}));
}

// The batch has to open its documents before running anything, because an item may stand in any of
// them.
TEST_F(CommandLineRunTest, ABatchOpensAllItsDocumentsThenRunsItsItemsInOrder)
{
    std::string a = WriteDocument("batch_a.ujd", kItemsA);
    std::string b = WriteDocument("batch_b.ujd", kItemsB);
    const std::string exe = "\"C:\\ORB\\ORBKeys.exe\" ";
    // The document list is no item: name an item after it to be sure.
    std::string list = a + ", " + b;
    // This item's name is the exact text of the document list. Were the list also looked up as an
    // item, "wrong" would be typed.
    std::string withListItem = WriteDocument("batch_c.ujd", {{"zz", list, "wrong"}});
    ASSERT_TRUE(theApp.OpenDocumentFile(withListItem.c_str()));

    EXPECT_TRUE(theApp.RunBatchCommandLine((exe + "/run:More item;Hello item;" + list).c_str()));
    EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"batch_c.ujd", "batch_a.ujd", "batch_b.ujd"}));
    // The order is that of the names on the command line, not of the documents: "More item" comes
    // from the second document and still types first.
    EXPECT_EQ(Typed(), "morehello");
    EXPECT_TRUE(Messages().empty());

    m_desktop->events.clear();
    // The form without a semicolon, where the blank after "Bye" ends the item name. The document
    // is already open from the batch before.
    EXPECT_TRUE(theApp.RunBatchCommandLine((exe + "/run:Bye " + a).c_str()));
    EXPECT_EQ(Typed(), "bye");
}

// Both kinds of failure are covered: a command line without a proper "/run:", and documents that
// are missing or cannot be opened. In the first row one document is good and one is not, and the
// item in the good one must still not run.
TEST_F(CommandLineRunTest, ABatchThatCannotStartSaysWhyAndRunsNothing)
{
    std::string a = WriteDocument("batch_ok.ujd", kItemsA);
    const std::string exe = "\"C:\\ORB\\ORBKeys.exe\" ";
    const std::string runMissing =
        "The command line for batch processing must be /run:macro_name1;macro_name2; file name 1,file name 2 - The "
        "/run is missing";
    const std::string notFound = "The file could not be found";
    struct Case {
        std::string commandLine;
        std::string message;
    };
    const Case cases[] = {
        {exe + "/run:Hello item;" + a + ",C:\\nowhere\\missing.ujd", notFound},
        {exe + "/run:Hello item C:\\nowhere\\missing.ujd", notFound},
        {exe + "/run:Hello item", notFound},
        {exe + "/run Hello item " + a, runMissing},
        {exe + a, runMissing},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the checks below look at the last box and would otherwise
        // accept one from the case before.
        m_desktop->messages.clear();
        EXPECT_FALSE(theApp.RunBatchCommandLine(c.commandLine.c_str())) << c.commandLine;
        // A document that does not open has the framework's own box before ours.
        ASSERT_FALSE(Messages().empty()) << c.commandLine;
        EXPECT_EQ(Messages().back(), c.message) << c.commandLine;
        // The low four bits of a message box type hold its buttons, so an icon flag does not
        // disturb the comparison.
        EXPECT_EQ(m_desktop->messages.back().type & 0xF, static_cast<UINT>(MB_OK));
        // The typed text is not cleared between the cases, so this covers the earlier ones as
        // well.
        EXPECT_EQ(Typed(), "") << c.commandLine;
    }
}

// A long item name that matches nothing is passed over, and the items and the document behind it
// must still be reached.
TEST_F(CommandLineRunTest, ALongBatchCommandLineRunsWhole)
{
    std::string a = WriteDocument("batch_long.ujd", kItemsA);
    // The fixed parts give 26 + 1950 + 16 characters, and the file name adds 14. That makes 2006
    // even before the temporary folder, so the check below holds on any machine.
    std::string commandLine = "\"C:\\ORB\\ORBKeys.exe\" /run:" + std::string(1950, 'x') + ";Bye;Hello item;" + a;
    ASSERT_GT(commandLine.size(), 2000u);
    EXPECT_TRUE(theApp.RunBatchCommandLine(commandLine.c_str()));
    EXPECT_EQ(Typed(), "byehello");
}

// ---- Shared settings ----

std::vector<std::string> g_reads;
std::string g_readable;   // the one path the reader succeeds on

class SharedSettingsTest : public CommandLineRunTest {
protected:
    void SetUp() override
    {
        CommandLineRunTest::SetUp();
        g_reads.clear();
        g_readable.clear();
        m_savedReader = g_readSharedOptions;
        // The reader is a plain function pointer, so the lambda cannot capture anything; that is
        // why the record and the readable path are globals.
        g_readSharedOptions = [](LPCSTR path) -> BOOL {
            g_reads.push_back(path);
            return g_readable == path;
        };
    }
    void TearDown() override
    {
        // The reader and the option flag are process-wide and must be put back, or later tests
        // would run with the fake.
        g_readSharedOptions = m_savedReader;
        g_sharedOptions = 0;
        CommandLineRunTest::TearDown();
    }
    BOOL (*m_savedReader)(LPCSTR) = nullptr;
};

// An accepted path from the command line is tried first and the file in the program folder second.
// If neither can be read, a network start ends with a warning, while a local start goes on without
// shared options.
TEST_F(SharedSettingsTest, TheChosenFileIsReadAndANetworkStartWithoutOneEnds)
{
    const std::string programFile = std::string(GetProgramDirectory()) + "orbkeys3.reg";
    const std::string network = "\"\\\\srv\\orb\\ORBKeys.exe\"";
    const std::string sameServer = "\\\\srv\\cfg\\orbkeys3.reg";
    struct Case {
        std::string commandLine;
        std::string readable;
        std::vector<std::string> reads;
        BOOL started;
        int sharedOptions;
        bool message61450;
    };
    // In the first row the named file can be read, so the program folder is not asked. In the
    // second it fails and both paths are recorded in order. A path from another server or in
    // quotes is not tried at all. The last row names no settings file, so nothing is read although
    // the program folder's file could be.
    const Case cases[] = {
        {network + " -path:" + sameServer, sameServer, {sameServer}, TRUE, 1, false},
        {network + " -path:" + sameServer, programFile, {sameServer, programFile}, TRUE, 1, false},
        {network + " -path:\\\\srv2\\cfg\\orbkeys3.reg", programFile, {programFile}, TRUE, 1, false},
        {network + " -path:\"" + sameServer + "\"", programFile, {programFile}, TRUE, 1, false},
        {network, "", {programFile}, FALSE, 0, true},
        {"\"C:\\ORB\\ORBKeys.exe\" -path:C:\\cfg\\orbkeys3.reg", "", {programFile}, TRUE, 0, false},
        {"\"C:\\ORB\\ORBKeys.exe\" -path:C:\\cfg\\orbkeys3.reg", programFile, {programFile}, TRUE, 1, false},
        {"\"C:\\ORB\\ORBKeys.exe\" C:\\a.ujd", programFile, {}, TRUE, 0, false},
    };
    for (const Case& c : cases) {
        g_reads.clear();
        g_readable = c.readable;
        // A successful read sets this to 1, which would carry over into the cases that expect 0.
        g_sharedOptions = 0;
        m_desktop->messages.clear();
        EXPECT_EQ(theApp.ApplySharedSettings(c.commandLine.c_str()), c.started) << c.commandLine;
        EXPECT_EQ(g_reads, c.reads) << c.commandLine;
        EXPECT_EQ(g_sharedOptions, c.sharedOptions) << c.commandLine;
        if (c.message61450) {
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], "ORB Keys could not be launched due to no shared options found. Please contact "
                                     "your network administrator.");
            // The mask picks the icon out of the box type, leaving buttons and other flags aside.
            EXPECT_EQ(m_desktop->messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
        } else {
            EXPECT_TRUE(Messages().empty()) << c.commandLine;
        }
    }
}

// ---- Second start ----

class HandOverTest : public CommandLineRunTest {
protected:
    // Plays the second instance: it leaves its command line in the profile and then notifies the
    // frame. SendMessage returns only after the frame has handled the message, so a run that is
    // not held back can be checked straight away. The arguments must begin with a blank, since
    // they follow the closing quote directly.
    void HandOver(const std::string& arguments)
    {
        AppProfile().WriteProfileString("Settings", "CommandLine", ("\"C:\\ORB\\ORBKeys.exe\"" + arguments).c_str());
        m_frame->SendMessage(WM_SECOND_INSTANCE);
    }
};

TEST_F(HandOverTest, ARunOpensTheDocumentAndRunsItsItemAlsoUnderADialog)
{
    std::string a = WriteDocument("handover_a.ujd", kItemsA);
    HandOver(" /run:hw " + a);
    EXPECT_EQ(OpenTitles(), std::vector<std::string>{"handover_a.ujd"});
    EXPECT_EQ(Typed(), "hello");
    EXPECT_EQ(g_appState, StateActive);

    m_desktop->events.clear();
    // An open dialog does not hold the run back, unlike a playback, and the state must be the
    // dialog's again afterwards.
    m_frame->SetAppState(StateDialog);
    HandOver(" /run:bw " + a);
    EXPECT_EQ(Typed(), "bye");
    EXPECT_EQ(g_appState, StateDialog) << "the dialog is still open";
}

// In each busy state the request is kept, carried out once the state is active again, and then
// forgotten.
TEST_F(HandOverTest, ARunDuringAPlaybackWaitsUntilTheProgramIsIdleAndRunsOnce)
{
    std::string a = WriteDocument("handover_held.ujd", kItemsA);
    for (int busy : {StatePlaying, StateRecording, StatePaused}) {
        m_desktop->events.clear();
        g_appState = busy;
        HandOver(" /run:hw " + a);
        // Messages are pumped before the check so that a run posted too early would show up here.
        Pump();
        EXPECT_EQ(Typed(), "") << busy;
        // Only the first round can show that the document stays closed while the program is busy;
        // from the second round on it is still open from the round before.
        EXPECT_TRUE(OpenTitles().empty() || busy != StatePlaying);
        m_frame->SetAppState(StateActive);
        Pump();
        EXPECT_EQ(Typed(), "hello") << busy;
        // Becoming active a second time must not repeat the request: the text stays "hello" and
        // does not turn into "hellohello".
        m_frame->SetAppState(StateActive);
        Pump();
        EXPECT_EQ(Typed(), "hello") << "run once";
    }
}

TEST_F(HandOverTest, ADocumentAloneBringsTheWindowToTheFrontAndOpensNothing)
{
    std::string a = WriteDocument("handover_none.ujd", kItemsA);
    m_frame->ShowWindow(SW_SHOW);
    HWND other = CreatePlainWindow("OrbCommandLineOther", "other");
    ShowWindow(other, SW_SHOW);
    // Another window has to be in front first, or the check after the hand-over would prove
    // nothing.
    SetForegroundWindow(other);
    ASSERT_EQ(GetForegroundWindow(), other);
    HandOver(" " + a);
    EXPECT_EQ(GetForegroundWindow(), m_frameHwnd);
    EXPECT_TRUE(OpenTitles().empty());
    DestroyWindow(other);
}

TEST_F(HandOverTest, ADocumentAloneRestoresAMinimisedWindow)
{
    std::string a = WriteDocument("handover_minimised.ujd", kItemsA);
    m_frame->ShowWindow(SW_SHOW);
    m_frame->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(m_frameHwnd));
    // The document is named without "/run:", so the request only brings up the window; here that
    // also means restoring it from its icon.
    HandOver(" " + a);
    EXPECT_FALSE(IsIconic(m_frameHwnd));
    EXPECT_TRUE(IsWindowVisible(m_frameHwnd));
    EXPECT_EQ(GetForegroundWindow(), m_frameHwnd);
    EXPECT_TRUE(OpenTitles().empty());
}

// Covers the requests that must leave everything as it is, including the foreground window. The
// two forms of "/run:hw" differ only in the blank after the shortcut.
TEST_F(HandOverTest, ARunWithoutDocumentOrAnEmptyValueDoesNothing)
{
    SetForegroundWindow(m_target);
    HWND before = GetForegroundWindow();
    for (const std::string& arguments : {std::string(" /run:hw"), std::string(" /run:hw ")}) {
        HandOver(arguments);
        EXPECT_TRUE(OpenTitles().empty()) << arguments;
    }
    // Written directly because HandOver puts the program path in front, and a program path alone
    // would bring the window to the front.
    AppProfile().WriteProfileString("Settings", "CommandLine", "");
    m_frame->SendMessage(WM_SECOND_INSTANCE);
    EXPECT_TRUE(OpenTitles().empty());
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(GetForegroundWindow(), before);
}

} // namespace
