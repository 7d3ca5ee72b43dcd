// The <dialup> tag with its real dialogs and a scripted dial-up service: a fake fills the entry's
// stored settings, records the dial, and posts connection states from a worker thread as the
// service does. Timers on the test thread play the person at the dialogs.
#include "engine/DialUpDlg.h"
#include "engine/RasApi.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"

#include <raserror.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Scripted answers come first and the record of the calls last. The result fields hold service
// return codes, where zero means success, so a default FakeRas finds its entry, dials without
// error and reports no states.
struct FakeRas {
    DWORD entryResult = 0;
    std::string user, password, phone;
    DWORD dialResult = 0;
    std::vector<std::pair<DWORD, DWORD>> events;  // state, error
    DWORD errorStringResult = 0;
    std::string errorText;

    // Written by the fake functions and read by the tests after Play returns.
    int dials = 0;
    RASDIALPARAMSA dialled = {};
    std::vector<HRASCONN> hungUp;
};

// The service functions are plain function pointers with no context argument, so the fakes reach
// the running test's data through this global, which SetUp points at the fixture member.
FakeRas* g_fake;
// Only compared, never dereferenced: the tests check that the handle given out by the dial is the
// one hung up.
const HRASCONN kConnection = reinterpret_cast<HRASCONN>(0x1234);

DWORD WINAPI FakeGetEntryDialParams(LPCSTR, LPRASDIALPARAMSA params, LPBOOL hasPassword)
{
    *hasPassword = !g_fake->password.empty();
    // A failed lookup leaves the three strings as the caller prepared them, so a test of a missing
    // entry also shows what the caller's own buffer held.
    if (g_fake->entryResult != 0)
        return g_fake->entryResult;
    lstrcpyA(params->szUserName, g_fake->user.c_str());
    lstrcpyA(params->szPassword, g_fake->password.c_str());
    lstrcpyA(params->szPhoneNumber, g_fake->phone.c_str());
    return 0;
}

DWORD WINAPI FakeDial(LPRASDIALEXTENSIONS, LPCSTR, LPRASDIALPARAMSA params, DWORD notifierType, LPVOID notifier,
                      LPHRASCONN connection)
{
    // Notifier type 0 tells the service that the notifier is a RasDialFunc callback, which is what
    // makes the cast below valid.
    EXPECT_EQ(0u, notifierType);
    g_fake->dials++;
    // Copied whole, because the caller's structure need not outlive the call while the tests look
    // at it after the dialogs have closed.
    g_fake->dialled = *params;
    *connection = kConnection;
    // The handle is already stored at this point, so even a dial that fails at once leaves the
    // caller a connection to hang up. The error test counts on that for its 623 cases.
    if (g_fake->dialResult != 0)
        return g_fake->dialResult;
    auto callback = reinterpret_cast<RASDIALFUNC>(notifier);
    // The worker gets its own copy and never touches g_fake, since the detached thread may still
    // be running when a test replaces the fake or ends.
    std::vector<std::pair<DWORD, DWORD>> events = g_fake->events;
    std::thread([callback, events] {
        for (const auto& event : events) {
            // The pause comes before each event, so three events arrive after roughly 30, 60 and
            // 90 ms, by which time the dial call has normally returned and the dialog is handling
            // messages.
            Sleep(30);
            callback(WM_RASDIALEVENT, static_cast<RASCONNSTATE>(event.first), event.second);
        }
    }).detach();
    return 0;
}

DWORD WINAPI FakeHangUp(HRASCONN connection)
{
    g_fake->hungUp.push_back(connection);
    return 0;
}

DWORD WINAPI FakeGetErrorString(UINT, LPSTR buffer, DWORD)
{
    // On failure the buffer stays untouched and only the code is returned, so the caller has to
    // supply its own fallback text.
    if (g_fake->errorStringResult == 0)
        lstrcpyA(buffer, g_fake->errorText.c_str());
    return g_fake->errorStringResult;
}

struct ShownMessage {
    std::string text, caption;
    UINT type;
};
// The message box replacement is a lambda without captures, so it too finds its list through a
// global.
std::vector<ShownMessage>* g_messages;

// Runs `step` every 20 ms on this thread (inside the dialogs' modal loops) until it returns true.
std::function<bool()> g_step;
void CALLBACK StepTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // A false result leaves the step in place for the next tick, so a step may simply return false
    // while its dialog is not up yet.
    if (g_step && g_step()) {
        g_step = nullptr;
        // The timer belongs to no window, so its id alone identifies it.
        KillTimer(nullptr, id);
    }
}

HWND FindDialog(const char* caption)
{
    // #32770 is the window class of standard Windows dialogs. The visibility check keeps steps
    // from acting on a dialog that exists but is still being set up.
    HWND window = FindWindowA("#32770", caption);
    return window && IsWindowVisible(window) ? window : nullptr;
}

std::string ItemText(HWND dialog, int id)
{
    char text[300] = "";
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

void Click(HWND dialog, int id)
{
    // Posted rather than sent, so the dialog handles the click from its own message loop after the
    // timer callback has returned, not in the middle of a step.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class DialUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fake = &m_fake;
        g_messages = &m_messages;
        // The order of the initialisers is that of the seam's members: lookup, dial, hang-up,
        // error text, Windows version, library loader. Version 6 is one on which the tag shows its
        // dialogs; version 8 is tested as one on which it does not.
        g_ras = {FakeGetEntryDialParams, FakeDial, FakeHangUp, FakeGetErrorString, [] { return DWORD(6); },
                 [](const char*) { return GetModuleHandleA(nullptr); }};
        g_hRasApi32 = GetModuleHandleA(nullptr);  // loaded already: the fake stays in place
        g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT type) {
            g_messages->push_back({text, caption, type});
            return IDOK;
        };
        m_fake.user = "alice";
        m_fake.password = "s3cret";
        m_fake.phone = "555-0100";
    }

    void TearDown() override
    {
        // A step may hold references to locals of the test body, so it must not survive the test.
        g_step = nullptr;
        // Cleared so that a later test does not take this module's handle for a loaded service
        // library.
        g_hRasApi32 = nullptr;
        ResetSeams();
    }

    // Plays `<dialup>` with the given arguments while `step` acts at the dialogs. Returns where the
    // executor stopped reading.
    int Play(const std::string& arguments, std::function<bool()> step)
    {
        g_step = std::move(step);
        // The timer has to exist before the tag runs, because ExecDialUp returns only when its
        // dialogs are done and their message loops are what deliver the ticks.
        UINT_PTR timer = SetTimer(nullptr, 0, 20, StepTimer);
        int position = 0;
        char output[4000];
        int length = 0;
        ExecDialUp(arguments.c_str(), position, output, length, 0);
        // Still needed when the step never returned true, as in the tests where no dialog should
        // appear. If StepTimer has already stopped the timer, this call has nothing to do.
        KillTimer(nullptr, timer);
        // The tag adds nothing to the output text, and once it is over no window may remain
        // registered to receive dial events.
        EXPECT_EQ(0, length);
        EXPECT_EQ(nullptr, g_dialWindow);
        return position;
    }

    // Connect at once, then wait for the Calling dialog to end by itself.
    static std::function<bool()> ConnectNow()
    {
        return [] {
            HWND connect = FindDialog("Connect to");
            if (!connect)
                return false;
            Click(connect, IDOK);
            return true;
        };
    }

    FakeRas m_fake;
    std::vector<ShownMessage> m_messages;
};

TEST(DialStateTexts, KnownAndUnknownStates)
{
    EXPECT_STREQ("Opening Port", DialStateText(0));
    // The codes are sparse: the low ones count up from 0, while 4099 is 0x1003 and 8192 is 0x2000.
    // A code without a text of its own gets the fallback string, never null.
    EXPECT_STREQ("Connecting Device", DialStateText(2));
    EXPECT_STREQ("Reauthenticatation Started", DialStateText(13));
    EXPECT_STREQ("Password Expired", DialStateText(4099));
    EXPECT_STREQ("Connected", DialStateText(8192));
    EXPECT_STREQ("Disconnected", DialStateText(8193));
    EXPECT_STREQ("Undefine Error Code", DialStateText(18));
    EXPECT_STREQ("Undefine Error Code", DialStateText(0x10000));
}

TEST_F(DialUp, ConnectDialogShowsTheStoredSettings)
{
    // Set inside the step, so the test fails if the dialog went by without being examined.
    bool checked = false;
    Play("(\"Office\")", [&] {
        HWND connect = FindDialog("Connect to");
        if (!connect)
            return false;
        EXPECT_EQ("Office", ItemText(connect, 1006));
        EXPECT_EQ("alice", ItemText(connect, 267));
        EXPECT_EQ("555-0100", ItemText(connect, 327));
        EXPECT_TRUE(GetWindowLongA(GetDlgItem(connect, 323), GWL_STYLE) & ES_PASSWORD);
        // While box 219 is ticked the saved settings apply and the edit fields are locked.
        // Unticking it unlocks them.
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(connect, 219));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(connect, 267)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(connect, 206)));
        CheckDlgButton(connect, 219, BST_UNCHECKED);
        // CheckDlgButton changes the box without notifying the dialog, so the click notification
        // is delivered by hand. It is sent, not posted, so the fields are already enabled when the
        // next line looks.
        SendMessageA(connect, WM_COMMAND, MAKEWPARAM(219, BN_CLICKED), 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(connect, 267)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(connect, 323)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(connect, 327)));
        checked = true;
        Click(connect, IDCANCEL);
        return true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(0, m_fake.dials);
}

TEST_F(DialUp, ConnectedEndsBothDialogsAndTheMacroGoesOn)
{
    m_fake.events = {{0, 0}, {2, 0}, {8192, 0}};
    std::string arguments = "(\"Office\")done";
    int position = Play(arguments, ConnectNow());
    // The closing bracket is the tenth character, so reading stops at position 10 and the text
    // after the tag is left for the macro.
    EXPECT_EQ("done", arguments.substr(position));
    ASSERT_EQ(1, m_fake.dials);
    // Default settings: the saved credentials, the phone book's number and domain.
    EXPECT_STREQ("Office", m_fake.dialled.szEntryName);
    EXPECT_STREQ("alice", m_fake.dialled.szUserName);
    EXPECT_STREQ("s3cret", m_fake.dialled.szPassword);
    EXPECT_STREQ("", m_fake.dialled.szPhoneNumber);
    EXPECT_STREQ("*", m_fake.dialled.szDomain);
    EXPECT_EQ(sizeof(RASDIALPARAMSA), m_fake.dialled.dwSize);
    EXPECT_TRUE(m_messages.empty());
    // A successful connection has to outlive the dialog, so closing it must not hang up.
    EXPECT_TRUE(m_fake.hungUp.empty());
}

TEST_F(DialUp, EditedSettingsAreDialled)
{
    m_fake.events = {{8192, 0}};
    Play("(\"Office\")", [] {
        HWND connect = FindDialog("Connect to");
        if (!connect)
            return false;
        // The box decides which values are dialled. With it ticked the phone number goes out
        // empty, as the previous test shows; unticked, the typed number is passed on.
        CheckDlgButton(connect, 219, BST_UNCHECKED);
        SendMessageA(connect, WM_COMMAND, MAKEWPARAM(219, BN_CLICKED), 0);
        SetDlgItemTextA(connect, 267, "bob");
        SetDlgItemTextA(connect, 323, "other");
        SetDlgItemTextA(connect, 327, "555-0199");
        Click(connect, IDOK);
        return true;
    });
    EXPECT_STREQ("bob", m_fake.dialled.szUserName);
    EXPECT_STREQ("other", m_fake.dialled.szPassword);
    EXPECT_STREQ("555-0199", m_fake.dialled.szPhoneNumber);
    EXPECT_STREQ("*", m_fake.dialled.szDomain);
}

// One way for a dial to fail: dialResult is returned by the dial call itself, eventError arrives
// later with a state, and a nonzero errorStringResult means the service has no text for the error.
struct ErrorCase {
    const char* name;
    DWORD dialResult;
    DWORD eventError;
    DWORD errorStringResult;
    const char* expected;
};

TEST_F(DialUp, ErrorsAreShownAndTheDialIsHungUp)
{
    // Both fallback texts differ on purpose: only a failure of the dial call itself adds the code,
    // here 623.
    const ErrorCase cases[] = {
        {"event error with text", 0, 678, 0, "The remote computer did not respond."},
        {"event error without text", 0, 678, 1, "Undefined RAS Dial Error."},
        {"dial fails with text", 623, 0, 0, "The remote computer did not respond."},
        {"dial fails without text", 623, 0, 1, "Undefined RAS Dial Error (623)."},
    };
    for (const ErrorCase& c : cases) {
        // Each case starts with empty records, so the counts of one below are per case. Assigning
        // to the member keeps its address, and g_fake stays valid.
        m_fake = FakeRas();
        m_fake.dialResult = c.dialResult;
        // These events play only when dialResult is 0. The first is harmless, and the second
        // carries the error that must end the dial.
        m_fake.events = {{0, 0}, {2, c.eventError}};
        m_fake.errorStringResult = c.errorStringResult;
        m_fake.errorText = "The remote computer did not respond.";
        m_messages.clear();
        Play("(\"Office\")", ConnectNow());
        ASSERT_EQ(1u, m_messages.size()) << c.name;
        EXPECT_EQ(c.expected, m_messages[0].text) << c.name;
        EXPECT_EQ("Error...", m_messages[0].caption) << c.name;
        EXPECT_EQ(UINT(MB_ICONERROR), m_messages[0].type) << c.name;
        ASSERT_EQ(1u, m_fake.hungUp.size()) << c.name;
        EXPECT_EQ(kConnection, m_fake.hungUp[0]) << c.name;
    }
}

TEST_F(DialUp, CancelWhileConnectingHangsUp)
{
    // No final state follows, so the Calling dialog stays open until the step cancels it.
    m_fake.events = {{0, 0}, {2, 0}};
    bool connected = false;
    Play("(\"Office\")", [&] {
        // The step works in two phases. After pressing connect it returns false to keep the timer
        // alive, then waits for the text of state 2, which proves that events are reaching the
        // dialog before it cancels.
        if (!connected) {
            HWND connect = FindDialog("Connect to");
            if (connect) {
                Click(connect, IDOK);
                connected = true;
            }
            return false;
        }
        HWND calling = FindDialog("Calling...");
        if (!calling || ItemText(calling, 1007) != "Connecting Device")
            return false;
        Click(calling, IDCANCEL);
        return true;
    });
    ASSERT_EQ(1u, m_fake.hungUp.size());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DialUp, LateEventsAfterTheDialogClosedAreDropped)
{
    m_fake.events = {{8192, 0}};
    Play("(\"Office\")", ConnectNow());
    // Called directly on the test thread with no dialog left, as a slow service thread might do.
    RasDialCallback(WM_RASDIALEVENT, RASCS_Connected, 0);
    MSG msg;
    // A null window filter also matches messages posted to the thread itself, so an event posted
    // without a target window would be found here.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_RASDIALEVENT, WM_RASDIALEVENT, PM_REMOVE));
}

TEST_F(DialUp, MissingEntryShowsEmptyFieldsThenTheServiceError)
{
    m_fake.entryResult = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
    m_fake.dialResult = ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
    m_fake.errorText = "The phone book entry was not found.";
    Play("(\"Nowhere\")", [] {
        HWND connect = FindDialog("Connect to");
        if (!connect)
            return false;
        EXPECT_EQ("", ItemText(connect, 267));
        EXPECT_EQ("", ItemText(connect, 323));
        EXPECT_EQ("", ItemText(connect, 327));
        Click(connect, IDOK);
        return true;
    });
    // The failed lookup shows only as empty fields. The single message comes from the dial that
    // follows.
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("The phone book entry was not found.", m_messages[0].text);
}

TEST_F(DialUp, NothingHappensWithoutTheServiceOrOnNewerWindows)
{
    int position = 0;
    char output[4000];
    int length = 0;
    try {
        // Without the opening bracket the tag throws its syntax code as an int.
        ExecDialUp("\"Office\")", position, output, length, 0);
        ADD_FAILURE() << "no error";
    } catch (int code) {
        EXPECT_EQ(TagErrorSyntax, code);
    }

    g_ras.windowsMajorVersion = [] { return DWORD(8); };
    // The step never acts, so a dialog opened here by mistake would keep Play from returning. On
    // version 8 the tag ends without any message.
    Play("(\"Office\")", [] { return false; });
    EXPECT_TRUE(m_messages.empty());

    g_ras.windowsMajorVersion = [] { return DWORD(6); };
    g_ras.loadLibrary = [](const char*) { return HMODULE(nullptr); };
    // The handle must be null for the tag to try loading the library at all. The loader then
    // fails, which produces the warning.
    g_hRasApi32 = nullptr;
    Play("(\"Office\")", [] { return false; });
    ASSERT_EQ(1u, m_messages.size());
    EXPECT_EQ("Unable to launch dial-up dialog. There is no Remote Access Service (RAS) installed.",
              m_messages[0].text);
    EXPECT_EQ(UINT(MB_ICONWARNING), m_messages[0].type);
    EXPECT_EQ(0, m_fake.dials);
}

} // namespace
