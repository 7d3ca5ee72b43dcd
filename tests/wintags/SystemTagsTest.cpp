// The system tags on the seams: nothing here shuts down, empties a bin or changes the clock.
#include <gtest/gtest.h>

#include "tests/support/TagRun.h"
#include "engine/EngineGlobals.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Box {
    std::string text, caption;
    UINT type;
};

// Everything the replaced system calls were asked to do, together with the answers some of them
// give.
struct Recorded {
    std::vector<UINT> exitFlags;
    std::vector<DWORD> exitReasons;
    int privilegeCalls = 0;
    std::vector<SYSTEMTIME> timesSet;
    // SYSTEMTIME lists the weekday before the day, so this is 29 March 2026, 01:30:00, with the
    // weekday left at 0.
    SYSTEMTIME now = {2026, 3, 0, 29, 1, 30, 0, 0};
    std::vector<DWORD> zoneIds;  // answers of getTimeZoneId, in order; the last one repeats
    size_t zoneCalls = 0;
    std::vector<Box> boxes;
    // A call to the hook overwrites this, with "(null)" for a null root, so "unset" means that the
    // bin was never touched.
    std::string recycleRoot = "unset";
    DWORD recycleFlags = 0;
    HRESULT recycleResult = S_OK;
    std::string application, commandLine;
    int handlesClosed = 0;
    // Guards the two vectors below, since sounds may be played on a thread other than the test's.
    std::mutex soundLock;
    std::vector<std::string> sounds;
    std::vector<DWORD> soundFlags;
    std::atomic<int> soundsPlaying{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> pumpedDuringSound{0};
    std::atomic<int> stops{0};
};

// The hooks capture nothing and reach the running test's record through this pointer; SetUp must
// set it before a hook is called.
Recorded* s_rec;
std::atomic<int> s_messagesHandled{0};

LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Counts the message the beep test posts and the broadcast of a clock change; the rest takes
    // the default road.
    if (msg == WM_USER + 7 || msg == WM_TIMECHANGE) {
        ++s_messagesHandled;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class SystemTags : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_rec = &m_rec;
        s_messagesHandled = 0;
        // A flag left set would make ExecBeep play nothing.
        g_stopFlag = 0;
        g_prompts.messageBox = [](HWND, const char* text, const char* caption, UINT type) -> int {
            s_rec->boxes.push_back({text, caption ? caption : "", type});
            return IDOK;
        };
        g_system.exitWindows = [](UINT flags, DWORD reason) -> BOOL {
            s_rec->exitFlags.push_back(flags);
            s_rec->exitReasons.push_back(reason);
            return TRUE;
        };
        g_system.setLocalTime = [](const SYSTEMTIME* time) -> BOOL {
            s_rec->timesSet.push_back(*time);
            // The pretended clock takes the new time, so a tag that reads it back and sets it
            // again works from its own first change.
            s_rec->now = *time;
            return TRUE;
        };
        g_system.emptyRecycleBin = [](HWND, const char* root, DWORD flags) -> HRESULT {
            s_rec->recycleRoot = root ? root : "(null)";
            s_rec->recycleFlags = flags;
            return s_rec->recycleResult;
        };
        g_system.playSound = [](const char* sound, DWORD flags) -> BOOL {
            // PlaySound with a null name stops the current sound; it is counted apart and must not
            // count as a sound.
            if (!sound) {
                ++s_rec->stops;
                return TRUE;
            }
            // The increment returns the old count, so anything above zero means that another sound
            // was still playing.
            if (s_rec->soundsPlaying++ > 0)
                ++s_rec->overlaps;
            {
                std::lock_guard<std::mutex> lock(s_rec->soundLock);
                s_rec->sounds.push_back(sound);
                s_rec->soundFlags.push_back(flags);
            }
            // The sound lasts until the playing thread has dispatched the message the test posted.
            for (int i = 0; i < 100 && s_messagesHandled == 0; ++i)
                Sleep(5);
            // The wait gives up after about half a second (100 sleeps of 5 ms). It does not pump,
            // so the message can only be handled if the listener's thread does so while this hook
            // runs on another. The counter stays above zero afterwards, so the second and third
            // sounds pass at once.
            if (s_messagesHandled > 0)
                ++s_rec->pumpedDuringSound;
            --s_rec->soundsPlaying;
            return TRUE;
        };
        g_tagSystem.enableShutdownPrivilege = []() -> BOOL {
            ++s_rec->privilegeCalls;
            return TRUE;
        };
        g_tagSystem.getLocalTime = [](SYSTEMTIME* time) -> BOOL {
            *time = s_rec->now;
            return TRUE;
        };
        g_tagSystem.getTimeZoneId = []() -> DWORD {
            size_t i = s_rec->zoneCalls++;
            if (s_rec->zoneIds.empty())
                return TIME_ZONE_ID_STANDARD;
            // Past the end the last answer repeats: with two entries, call 0 gets the first, and
            // call 1 and later ones get the second.
            return s_rec->zoneIds[i < s_rec->zoneIds.size() ? i : s_rec->zoneIds.size() - 1];
        };
        g_tagSystem.createProcess = [](const char* application, char* commandLine, DWORD, STARTUPINFOA*,
                                       PROCESS_INFORMATION* info) -> BOOL {
            s_rec->application = application ? application : "";
            s_rec->commandLine = commandLine ? commandLine : "";
            // Made-up handles; closeHandle is replaced too and only counts, so they never reach
            // the real CloseHandle.
            info->hProcess = reinterpret_cast<HANDLE>(0x1234);
            info->hThread = reinterpret_cast<HANDLE>(0x5678);
            return TRUE;
        };
        g_tagSystem.closeHandle = [](HANDLE) -> BOOL {
            ++s_rec->handlesClosed;
            return TRUE;
        };
    }
    void TearDown() override
    {
        ResetSeams();
        g_stopFlag = 0;
    }

    // GoogleTest builds a new fixture object for each test, so each starts with an empty record.
    Recorded m_rec;
};

} // namespace

TEST_F(SystemTags, ShutdownWordsAndForce)
{
    struct Case {
        const char* args;
        std::vector<UINT> flags;
        int privilege;
    };
    // The words are matched in any letter case, and a second argument of 1 adds EWX_FORCE. Logging
    // off needs no privilege, the other three words ask for it once. An unknown word does nothing
    // and throws nothing.
    const Case cases[] = {
        {"(\"logoff\", 0)", {EWX_LOGOFF}, 0},
        {"(\"LogOff\", 1)", {EWX_LOGOFF | EWX_FORCE}, 0},
        {"(\"SHUTDOWN\", 0)", {EWX_SHUTDOWN}, 1},
        {"(\"reboot\", 1)", {EWX_REBOOT | EWX_FORCE}, 1},
        {"(\"PowerOff\", 0)", {EWX_POWEROFF}, 1},
        {"(\"standby\", 1)", {}, 0},
    };
    for (const Case& c : cases) {
        m_rec.exitFlags.clear();
        m_rec.privilegeCalls = 0;
        TagResult r = RunTag(ExecShutdown, c.args);
        EXPECT_EQ(0, r.thrown) << c.args;
        EXPECT_EQ(c.flags, m_rec.exitFlags) << c.args;
        EXPECT_EQ(c.privilege, m_rec.privilegeCalls) << c.args;
    }
    // The reasons are not cleared between the cases, so they pile up over the loop. DWORD(4, 1)
    // here means four entries of value 1.
    EXPECT_EQ(std::vector<DWORD>(4, 1), std::vector<DWORD>(m_rec.exitReasons.begin(), m_rec.exitReasons.begin() + 4));
}

TEST_F(SystemTags, MalformedArgumentsDoNothing)
{
    // A missing comma, opening or closing parenthesis throws 99, an empty number throws 1 and a
    // 260-character name throws 3. The checks below show that each is refused before a system call
    // is made.
    EXPECT_EQ(99, RunTag(ExecShutdown, "(\"logoff\" 1)").thrown);
    EXPECT_EQ(99, RunTag(ExecShutdown, "\"logoff\", 1)").thrown);
    EXPECT_EQ(99, RunTag(ExecShutdown, "(\"logoff\", 1").thrown);
    EXPECT_EQ(1, RunTag(ExecSetSysTime, "(10, , 5)").thrown);
    EXPECT_EQ(3, RunTag(ExecCtrlPanel, "(\"" + std::string(260, 'a') + "\")").thrown);
    EXPECT_TRUE(m_rec.exitFlags.empty());
    EXPECT_TRUE(m_rec.timesSet.empty());
    EXPECT_TRUE(m_rec.application.empty());
}

TEST_F(SystemTags, SetSysTimeKeepsTheDate)
{
    TagResult r = RunTag(ExecSetSysTime, "(13, 5, 9)");
    EXPECT_EQ(0, r.thrown);
    // The argument text is ten characters long, so the position stands just behind the closing
    // parenthesis.
    EXPECT_EQ(10, r.position);
    ASSERT_EQ(1u, m_rec.timesSet.size());
    // The date comes from the pretended clock, 29 March 2026; only the time is taken from the tag.
    const SYSTEMTIME& t = m_rec.timesSet[0];
    EXPECT_EQ(2026, t.wYear);
    EXPECT_EQ(3, t.wMonth);
    EXPECT_EQ(29, t.wDay);
    EXPECT_EQ(13, t.wHour);
    EXPECT_EQ(5, t.wMinute);
    EXPECT_EQ(9, t.wSecond);
}

TEST_F(SystemTags, SetSysDateCorrectsForDaylightSaving)
{
    struct Case {
        DWORD before, after;
        size_t sets;
        int finalHour;
    };
    // Starting at 01:30, a change from daylight to standard time needs a second set one hour later
    // (1 + 1 = 2), the other direction one an hour earlier (1 - 1 = 0). When the zone state stays
    // the same or is unknown, one set is enough and the hour stays 1.
    const Case cases[] = {
        {TIME_ZONE_ID_DAYLIGHT, TIME_ZONE_ID_STANDARD, 2, 2},
        {TIME_ZONE_ID_STANDARD, TIME_ZONE_ID_DAYLIGHT, 2, 0},
        {TIME_ZONE_ID_DAYLIGHT, TIME_ZONE_ID_DAYLIGHT, 1, 1},
        {TIME_ZONE_ID_UNKNOWN, TIME_ZONE_ID_UNKNOWN, 1, 1},
    };
    for (const Case& c : cases) {
        m_rec.timesSet.clear();
        // The previous case moved the pretended clock, so its start time is restored.
        m_rec.now = {2026, 3, 0, 29, 1, 30, 0, 0};
        m_rec.zoneIds = {c.before, c.after};
        // Answers are picked by call number; without this reset the case would begin with its
        // second answer.
        m_rec.zoneCalls = 0;
        RunTag(ExecSetSysDate, "(2025, 12, 24)");
        ASSERT_EQ(c.sets, m_rec.timesSet.size()) << c.before << "->" << c.after;
        // The first set already carries the new date with the old hour; the correction is a
        // separate set after it.
        const SYSTEMTIME& first = m_rec.timesSet[0];
        EXPECT_EQ(2025, first.wYear);
        EXPECT_EQ(12, first.wMonth);
        EXPECT_EQ(24, first.wDay);
        EXPECT_EQ(1, first.wHour);
        EXPECT_EQ(c.finalHour, m_rec.timesSet.back().wHour) << c.before << "->" << c.after;
        EXPECT_EQ(30, m_rec.timesSet.back().wMinute);
    }
}

TEST_F(SystemTags, TimeChangeIsBroadcast)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "OrbTimeChangeListener";
    RegisterClassA(&wc);
    // A broadcast reaches top-level windows only, so a message-only window would not hear it.
    HWND listener = CreateWindowA(wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    RunTag(ExecSetSysTime, "(1, 2, 3)");
    // The replaced setLocalTime sends no messages, so the one counted here comes from the tag
    // itself.
    EXPECT_EQ(1, s_messagesHandled.load());
    DestroyWindow(listener);
}

TEST_F(SystemTags, BeepPlaysEachSoundToItsEndWhileMessagesFlow)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "OrbBeepListener";
    RegisterClassA(&wc);
    // A message-only window is enough here, because the message is posted to it directly.
    HWND listener = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);

    // A repeat count of 0 plays nothing.
    RunTag(ExecBeep, "(\"C:\\\\sounds\\\\ding.wav\", 0)");
    EXPECT_TRUE(m_rec.sounds.empty());

    // Posted before the tag runs, so it sits in this thread's queue until the tag itself pumps
    // messages during the first sound.
    PostMessageA(listener, WM_USER + 7, 0, 0);
    TagResult r = RunTag(ExecBeep, "(\"C:\\sounds\\ding.wav\", 3)");
    EXPECT_EQ(0, r.thrown);
    ASSERT_EQ(3u, m_rec.sounds.size());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ("C:\\sounds\\ding.wav", m_rec.sounds[i]);
        // SND_SYNC makes each call last as long as its sound, which keeps the three from
        // overlapping; SND_NODEFAULT keeps the system's default sound silent when the file is
        // missing.
        EXPECT_EQ(static_cast<DWORD>(SND_FILENAME | SND_NODEFAULT | SND_SYNC), m_rec.soundFlags[i]);
    }
    EXPECT_EQ(0, m_rec.overlaps.load());
    EXPECT_EQ(3, m_rec.pumpedDuringSound.load());
    DestroyWindow(listener);
}

TEST_F(SystemTags, BeepStopsOnHalt)
{
    // Set before the tag starts, so not even the first of the three sounds is played.
    g_stopFlag = 1;
    RunTag(ExecBeep, "(\"ding.wav\", 3)");
    EXPECT_TRUE(m_rec.sounds.empty());
}

TEST_F(SystemTags, RecycleBinEmptiedWithoutConfirmation)
{
    RunTag(ExecRecBinEmpty, "");
    EXPECT_EQ("", m_rec.recycleRoot);
    EXPECT_EQ(static_cast<DWORD>(SHERB_NOCONFIRMATION), m_rec.recycleFlags);
    EXPECT_TRUE(m_rec.boxes.empty());

    // The shell's answer for a missing function must produce the warning; the successful call
    // above showed no box.
    m_rec.recycleResult = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    RunTag(ExecRecBinEmpty, "");
    ASSERT_EQ(1u, m_rec.boxes.size());
    EXPECT_EQ("Unable to empty Recycle Bin! Shell32.dll version must be greater than 4.71.", m_rec.boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_TASKMODAL | MB_ICONWARNING), m_rec.boxes[0].type);
}

TEST_F(SystemTags, ControlPanelStartsTheSystemsControlExe)
{
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    // The program is named by its full path in the system directory. The command line repeats that
    // path in quotes, followed by the argument without quotes.
    std::string expected = std::string(system) + "\\control.exe";
    TagResult r = RunTag(ExecCtrlPanel, "(\"timedate.cpl\")");
    EXPECT_EQ(0, r.thrown);
    EXPECT_EQ(expected, m_rec.application);
    EXPECT_EQ("\"" + expected + "\" timedate.cpl", m_rec.commandLine);
    // CreateProcess hands back a process and a thread handle, and both have to be closed.
    EXPECT_EQ(2, m_rec.handlesClosed);
    // admintools exists on every system this program runs on.
    RunTag(ExecCtrlPanel, "(\"admintools\")");
    EXPECT_EQ("\"" + expected + "\" admintools", m_rec.commandLine);
    EXPECT_TRUE(m_rec.boxes.empty());
}
