// System tags: <recbinempty>, <shutdown>, <setsystime>, <setsysdate>, <beep> and <ctrlpanel>.
// Every effect goes through the seams, so tests never touch the machine's clock, session or bin.
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "engine/tags/WindowTagArgs.h"
#include "engine/tags/WindowTagRules.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int kWordSize = 260;
// Milliseconds. For a broadcast this limit applies to each window separately, so several slow
// windows add up.
constexpr UINT kTimeChangeTimeout = 1000;

// Gives 0 when the version cannot be read. The rules then treat the system as an old one: no
// daylight correction is made, and the newer applets count as unavailable.
DWORD MajorVersion()
{
    OSVERSIONINFOA info = {};
    // The call checks this size to learn which structure it was given, so it has to be set first.
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info))
        return 0;
#pragma GCC diagnostic pop
    return info.dwMajorVersion;
}

// A hung top-level window must not stall the playback.
void BroadcastTimeChange()
{
    SendMessageTimeoutA(HWND_BROADCAST, WM_TIMECHANGE, 0, 0, SMTO_ABORTIFHUNG, kTimeChangeTimeout, nullptr);
}

void SetLocalTimeAndTell(const SYSTEMTIME& time)
{
    g_system.setLocalTime(&time);
    BroadcastTimeChange();
}

// Standard time and a zone without daylight saving both count as false.
bool IsDaylightTime()
{
    return g_tagSystem.getTimeZoneId() == TIME_ZONE_ID_DAYLIGHT;
}

// Plays one sound to its end on a helper thread while this thread keeps dispatching messages, so
// keys keep flowing and Ctrl+Break can cut the sound short.
void PlaySoundToEnd(const std::string& file)
{
    std::atomic<bool> done{false};
    std::thread player([&] {
        // SND_SYNC holds the helper thread until the sound ends, which is what makes done mean
        // "finished"; SND_NODEFAULT keeps a missing file silent instead of playing the default
        // sound.
        g_system.playSound(file.c_str(), SND_FILENAME | SND_NODEFAULT | SND_SYNC);
        done = true;
    });
    bool stopped = false;
    while (!done) {
        // A null name asks for the current sound to stop. The stopped flag limits this to one
        // request while the loop goes on waiting for done.
        if (g_stopFlag && !stopped) {
            g_system.playSound(nullptr, 0);
            stopped = true;
        }
        WaitWithPump(1);
    }
    // The helper uses done and file by reference, so it must have ended before they go out of
    // scope; destroying a thread that was not joined would also terminate the program.
    player.join();
}

std::string SystemFolder()
{
    char folder[MAX_PATH];
    UINT length = GetSystemDirectoryA(folder, sizeof(folder));
    // When the buffer is too small the call returns the size it needs, so a length that does not
    // fit is a failure just like 0.
    if (length == 0 || length >= sizeof(folder))
        return std::string();
    return folder;
}

// The system's own control.exe by its full path: a bare name could be found in the current folder.
void StartControlPanel(const char* applet)
{
    std::string folder = SystemFolder();
    if (folder.empty())
        return;
    std::string program = folder + "\\control.exe";
    // The quotes keep the program path one argument even if it contains spaces; the applet name
    // follows as the next one.
    std::string commandLine = "\"" + program + "\" " + applet;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process = {};
    if (!g_tagSystem.createProcess(program.c_str(), commandLine.data(), 0, &startup, &process))
        return;
    // Nobody waits for the control panel. Closing the handles only gives up our references, and
    // the new process runs on.
    g_tagSystem.closeHandle(process.hThread);
    g_tagSystem.closeHandle(process.hProcess);
}

// Tells a missing DLL or function from other failures. ExecRecBinEmpty reports only the missing
// ones and passes over the rest in silence.
bool IsShellFunctionMissing(HRESULT result)
{
    return result == HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
}

} // namespace

void ExecRecBinEmpty(const char*, int&, char*, int&, int)
{
    HRESULT result = g_system.emptyRecycleBin(nullptr, "", SHERB_NOCONFIRMATION);
    if (!IsShellFunctionMissing(result))
        return;
    g_prompts.messageBox(nullptr, "Unable to empty Recycle Bin! Shell32.dll version must be greater than 4.71.",
                         kProgramCaption, MB_TASKMODAL | MB_ICONWARNING);
}

void ExecShutdown(const char* text, int& position, char*, int&, int)
{
    char word[kWordSize];
    int force = ParseTextAndNumber(text, position, word, sizeof(word));
    UINT flags = 0;
    if (!ShutdownFlagsFromWord(word, force, &flags))
        return;
    // The privilege must be enabled before the exit call, which Windows refuses without it.
    if (ShutdownNeedsPrivilege(flags))
        g_tagSystem.enableShutdownPrivilege();
    g_system.exitWindows(flags, 1);
}

void ExecSetSysTime(const char* text, int& position, char*, int&, int)
{
    int hour = 0, minute = 0, second = 0;
    ParseThreeNumbers(text, position, hour, minute, second);
    SYSTEMTIME now;
    // The clock supplies the date and the milliseconds; only hour, minute and second are replaced.
    g_tagSystem.getLocalTime(&now);
    now.wHour = static_cast<WORD>(hour);
    now.wMinute = static_cast<WORD>(minute);
    now.wSecond = static_cast<WORD>(second);
    SetLocalTimeAndTell(now);
}

void ExecSetSysDate(const char* text, int& position, char*, int&, int)
{
    int year = 0, month = 0, day = 0;
    ParseThreeNumbers(text, position, year, month, day);
    SYSTEMTIME now;
    g_tagSystem.getLocalTime(&now);
    // Must be asked before the date is set, because the comparison below needs the state on both
    // sides of the change.
    bool wasDaylight = IsDaylightTime();
    now.wYear = static_cast<WORD>(year);
    now.wMonth = static_cast<WORD>(month);
    now.wDay = static_cast<WORD>(day);
    SetLocalTimeAndTell(now);
    // Going from July to January at 10:00, the clock shows 9:00 once the summer offset is gone;
    // the correction is then +1 and brings back 10:00.
    int hours = DaylightCorrectionHours(wasDaylight, IsDaylightTime(), MajorVersion());
    if (hours == 0)
        return;
    g_tagSystem.getLocalTime(&now);
    SetLocalTimeAndTell(AddHours(now, hours));
}

void ExecBeep(const char* text, int& position, char*, int&, int)
{
    char file[kWordSize];
    int count = ParseTextAndNumber(text, position, file, sizeof(file));
    // A count of zero or less plays nothing, and a stop request also drops the repeats still to
    // come.
    for (int i = 0; i < count && !g_stopFlag; ++i)
        PlaySoundToEnd(file);
}

void ExecCtrlPanel(const char* text, int& position, char*, int&, int)
{
    char applet[kWordSize];
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, applet, sizeof(applet));
    RequireCloseParen(text, position);
    if (!IsAppletUnavailable(MajorVersion(), applet)) {
        StartControlPanel(applet);
        return;
    }
    // The fixed words of the message take fewer than 100 characters, so an applet name that fills
    // its buffer still fits.
    char message[kWordSize + 100];
    std::snprintf(message, sizeof(message),
                  "Control Panel application \"%s\" is not available in this version of Windows.", applet);
    g_prompts.messageBox(nullptr, message, "ORB Keys", MB_ICONERROR);
}
