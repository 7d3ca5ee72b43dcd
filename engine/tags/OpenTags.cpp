// Open, web and mail tags: <open>, <fileopen>, <fldopen>, <www> and <email>.
#include "engine/EngineGlobals.h"
#include "engine/MacroPlayer.h"
#include "fw/FwPrompt.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "engine/ShowMessageBox.h"
#include "engine/TagExecutors.h"
#include "engine/tags/OpenTagRules.h"
#include "engine/tags/WindowTagArgs.h"
#include "model/Settings.h"

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kPathSize = 300;
constexpr int kAddressSize = 500;
// How long the program that reads an internet shortcut may take before we stop waiting to delete it.
constexpr DWORD kShortcutReaderTimeout = 10000;

struct StartRequest {
    const char* file;
    const char* parameters;
    const char* folder;       // for the start
    const char* searchFolder; // for finding the associated program
    int show;
    bool testProgramExtension; // <fileopen> decides the wait by the program, <open> by the file
};

std::string Format(const char* format, const char* a, const char* b = "")
{
    char text[kAddressSize + 1024];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

// Empty texts mean "none" to the shell's start.
const char* NullIfEmpty(const char* text)
{
    return *text ? text : nullptr;
}

// A failure the macro cannot go on after: the next keys would land in the wrong window.
bool FailStart(const std::string& text)
{
    g_lastActivatedWindow = nullptr;
    g_prompts.messageBox(nullptr, text.c_str(), kProgramCaption, MB_SYSTEMMODAL | MB_ICONERROR | TopmostMessageBoxFlag());
    return false;
}

// Gives the started program time to take the macro's next keys; the handle is closed either way.
bool WaitUntilReady(const char* file, HANDLE process)
{
    DWORD result = g_tagSystem.waitForInputIdle(process, static_cast<DWORD>(GetWaitAppOpenTimeout()));
    g_tagSystem.closeHandle(process);
    const char* failure = InputIdleFailureText(result);
    if (!failure)
        return true;
    return FailStart(Format("Error executing file %s. \r\n%s", file, failure));
}

bool StartDirectly(const StartRequest& request, const char* program, const char* commandSwitch)
{
    std::string commandLine = std::string(commandSwitch) + " \"" + request.file + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(OpenShowCommand(request.show));
    PROCESS_INFORMATION process = {};
    BOOL started = g_tagSystem.createProcess(program, commandLine.data(),
                                             CREATE_DEFAULT_ERROR_MODE | HIGH_PRIORITY_CLASS, &startup, &process);
    g_openFailed = OpenFailedFlag(!started, request.show);
    if (!started) {
        g_lastActivatedWindow = nullptr;
        ShowMessageBox(Format("Error executing file %s.", request.file).c_str(), MB_OK);
        return false;
    }
    g_tagSystem.closeHandle(process.hThread);
    return WaitUntilReady(request.file, process.hProcess);
}

bool StartThroughShell(const StartRequest& request, const char* program, bool programFound)
{
    // The shell's own error box would block the playback and say what our message says.
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "Open";
    info.lpFile = request.file;
    info.lpParameters = NullIfEmpty(request.parameters);
    info.lpDirectory = NullIfEmpty(request.folder);
    info.nShow = OpenShowCommand(request.show);
    BOOL started = g_tagSystem.shellExecuteEx(&info);
    g_openFailed = OpenFailedFlag(!started, request.show);
    if (!started) {
        int code = static_cast<int>(reinterpret_cast<INT_PTR>(info.hInstApp));
        return FailStart(Format("Error executing file %s. \r\n%s", request.file, ShellExecuteErrorText(code)));
    }
    // A document handed to a program that was already running comes back without a process:
    // it opened, and there is nothing of ours to wait for.
    if (!info.hProcess)
        return true;
    const char* tested = request.testProgramExtension ? program : request.file;
    if (!NeedsInputIdleWait(tested, programFound)) {
        g_tagSystem.closeHandle(info.hProcess);
        return true;
    }
    return WaitUntilReady(request.file, info.hProcess);
}

bool StartAndWait(const StartRequest& request)
{
    char program[MAX_PATH] = "";
    HINSTANCE found = g_tagSystem.findExecutable(request.file, request.searchFolder, program);
    bool programFound = reinterpret_cast<INT_PTR>(found) >= 32;
    if (!programFound)
        program[0] = '\0';
    if (const char* commandSwitch = programFound ? DirectStartSwitch(request.file, program) : nullptr)
        return StartDirectly(request, program, commandSwitch);
    return StartThroughShell(request, program, programFound);
}

// The shell's result code; 32 and above is success.
int ShellOpen(const char* target, int show)
{
    HINSTANCE result = g_system.shellExecute(g_input.getForegroundWindow(), "Open", target, nullptr, nullptr,
                                             ShellShowCommand(show));
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

std::string InternetShortcutPath()
{
    char folder[kPathSize] = "";
    GetTempPathA(sizeof(folder), folder);
    return std::string(folder) + "ORBTmpExpWWW.url";
}

bool WriteInternetShortcut(const std::string& path, const char* address)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string content = InternetShortcutText(address);
    DWORD written = 0;
    BOOL ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
              written == content.size();
    CloseHandle(file);
    return ok;
}

// The shell usually hands an internet shortcut to a helper process that reads the file after the
// start returned: the file may only go once that helper has ended. False when it did not end in
// time, and the file is left for the next <www> to overwrite.
bool WaitForShortcutReader(HANDLE process)
{
    WaitWithPump(20);
    if (!process)
        return true;
    DWORD start = g_clock.tickCount();
    bool ended = false;
    while (!(ended = WaitForSingleObject(process, 0) != WAIT_TIMEOUT) &&
           g_clock.tickCount() - start < kShortcutReaderTimeout)
        WaitWithPump(10);
    g_tagSystem.closeHandle(process);
    return ended;
}

bool OpenInternetShortcut(const std::string& shortcut, int show)
{
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = g_input.getForegroundWindow();
    info.lpVerb = "Open";
    info.lpFile = shortcut.c_str();
    info.nShow = ShellShowCommand(show);
    if (!g_tagSystem.shellExecuteEx(&info))
        return false;
    if (WaitForShortcutReader(info.hProcess))
        DeleteFileA(shortcut.c_str());
    return true;
}

} // namespace

void ExecOpen(const char* text, int& position, char*, int& outputLength, int)
{
    char file[kPathSize];
    char parameters[kPathSize];
    char folder[kPathSize];
    RequireOpenParen(text, position);
    ParseQuotedString(text, position, file, sizeof(file));
    ParseComma(text, position);
    ParseQuotedString(text, position, parameters, sizeof(parameters));
    ParseComma(text, position);
    ParseQuotedString(text, position, folder, sizeof(folder));
    ParseComma(text, position);
    int show = ParseNumber(text, position);
    ParseComma(text, position);
    ParseNumber(text, position);
    RequireCloseParen(text, position);
    const char* searchFolder = lstrcmpiA(folder, file) == 0 ? "" : folder;
    if (!StartAndWait({file, parameters, folder, searchFolder, show, false}))
        outputLength = -1;
}

void ExecFileOpen(const char* text, int& position, char*, int& outputLength, int)
{
    char file[kPathSize];
    int show = ParseTextAndNumber(text, position, file, sizeof(file));
    if (!StartAndWait({file, "", "", "", show, true}))
        outputLength = -1;
}

void ExecFldOpen(const char* text, int& position, char*, int& outputLength, int)
{
    char folder[kPathSize];
    int show = ParseTextAndNumber(text, position, folder, sizeof(folder));
    int code = ShellOpen(folder, show);
    if (code >= 32)
        return;
    ShowMessageBox(Format("Error openning folder %s. \r\n%s", folder, ShellExecuteErrorText(code)).c_str(), MB_OK);
    outputLength = -1;
}

void ExecWww(const char* text, int& position, char*, int&, int)
{
    char address[kAddressSize];
    int show = ParseTextAndNumber(text, position, address, sizeof(address));
    std::string shortcut = InternetShortcutPath();
    if (WriteInternetShortcut(shortcut, address) && OpenInternetShortcut(shortcut, show))
        return;
    ShellOpen(address, show);
}

void ExecEmail(const char* text, int& position, char*, int&, int)
{
    char address[kAddressSize];
    int show = ParseTextAndNumber(text, position, address, sizeof(address));
    ShellOpen((std::string("mailto:") + address).c_str(), show);
}
