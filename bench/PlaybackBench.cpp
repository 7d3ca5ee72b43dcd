// Playback throughput: a macro of plain text played by PlayMacro into a real edit control of
// another process, next to a bare SendInput loop typing the same text into the same control in the
// same run. The ratio of the two rates is the figure (the goal: at least 0.8), with no character lost.
//
//   PlaybackBench.exe [characters]      (default 10000)
//   PlaybackBench.exe --target          (the window typed into; started by the benchmark itself)
#include "bench/BuildLine.h"
#include "platform/AppState.h"
#include "engine/MacroPlayer.h"
#include "engine/TagTables.h"
#include "model/Item.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One executable plays both sides: the parent starts itself again with --target, and that child
// shows a window with an edit control and runs a message loop. The parent finds the window by this
// class name and types into it twice, first with BareLoop and then with PlayMacro. Both go through
// Measure, which empties the edit, starts the clock, types, polls until the text has arrived and
// reads it back for comparison. Input goes to whichever window has the focus, so the target must
// stay in the foreground during a run.
const char kTargetClass[] = "OrbBenchTarget";
// Set only in the target process; the parent keeps its own handle in Target::edit.
HWND g_targetEdit;

// Passes the focus on to the edit whenever the window gets it, so activating the window is enough
// for typing to land in the edit. The null check covers messages that arrive while the window is
// being created, before the edit exists.
LRESULT CALLBACK TargetWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETFOCUS && g_targetEdit) {
        SetFocus(g_targetEdit);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, msg, wParam, lParam);
}

int RunTarget(HINSTANCE instance)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TargetWndProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kTargetClass;
    RegisterClassA(&wc);
    HWND window = CreateWindowA(kTargetClass, "ORB Bench Target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 600,
                                80, nullptr, nullptr, instance, nullptr);
    // Single-line: a multi-line edit of this platform takes several times longer per character,
    // which would only measure the edit control.
    g_targetEdit = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 580, 30, window,
                                 nullptr, instance, nullptr);
    // Zero lifts the limit to the largest the control allows; with the default limit a long text
    // would be cut off.
    SendMessageA(g_targetEdit, EM_SETLIMITTEXT, 0, 0);
    SetForegroundWindow(window);
    SetFocus(g_targetEdit);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

std::string BenchText(int count)
{
    std::string text;
    // The fixed seed gives the same text in every run, so runs can be compared.
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245 + 12345;
        // The low bits of such a generator repeat after short periods, so higher ones are used.
        // The result lies between 0 and 39, and 36 to 39 give spaces.
        unsigned pick = (seed >> 16) % 40;
        text += pick < 26 ? char('a' + pick) : pick < 30 ? char('A' + pick) : pick < 36 ? char('0' + pick - 30) : ' ';
    }
    return text;
}

struct Target {
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
    HWND edit = nullptr;
};

bool StartTarget(Target& target)
{
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    // The quotes keep a path with spaces together as one argument.
    std::string command = std::string("\"") + exe + "\" --target";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &target.process))
        return false;
    // Waits at most 200 times 50 ms, about 10 s. The edit is created after its parent window, so
    // finding the window alone does not end the wait.
    for (int i = 0; i < 200 && !target.edit; ++i) {
        Sleep(50);
        target.window = FindWindowA(kTargetClass, nullptr);
        target.edit = target.window ? FindWindowExA(target.window, nullptr, "EDIT", nullptr) : nullptr;
    }
    return target.edit != nullptr;
}

int TextLength(HWND edit)
{
    // Stays 0 if the target does not answer within 5 s, so a hung target cannot block the
    // benchmark.
    DWORD_PTR length = 0;
    SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
    return static_cast<int>(length);
}

std::string Text(HWND edit, int length)
{
    // WM_GETTEXT counts the terminating null in the buffer size but not in its result, hence one
    // extra byte here and the resize to the copied length afterwards. A timeout gives an empty
    // string, which then fails the comparison.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    text.resize(copied);
    return text;
}

void Clear(const Target& target)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(target.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""), SMTO_ABORTIFHUNG, 5000, &result);
    // Injected input goes to the foreground window; the pause lets the activation settle before
    // the clock starts.
    SetForegroundWindow(target.window);
    Sleep(200);
}

// Seconds until the edit holds as many characters as were typed (or stops growing for 10 s).
double WaitForText(HWND edit, size_t expected, LARGE_INTEGER start)
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    int last = -1;
    DWORD stalledSince = GetTickCount();
    for (;;) {
        int length = TextLength(edit);
        QueryPerformanceCounter(&now);
        // Only the length is compared here; whether the characters are right is decided later from
        // the text read back.
        if (length >= static_cast<int>(expected))
            break;
        // Each change in length restarts the 10 s limit. If characters are lost, the returned time
        // includes that wait, so the printed rate is then far too low.
        if (length != last) {
            last = length;
            stalledSince = GetTickCount();
        } else if (GetTickCount() - stalledSince > 10000) {
            break;
        }
        Sleep(5);
    }
    return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

void AddKey(INPUT* input, WORD vk, DWORD flags)
{
    *input = {};
    input->type = INPUT_KEYBOARD;
    input->ki.wVk = vk;
    input->ki.dwFlags = flags;
}

void BareLoop(const std::string& text)
{
    HKL layout = GetKeyboardLayout(0);
    for (char ch : text) {
        // The low byte is the virtual key and bit 0 of the high byte means Shift. A plain letter
        // takes two events, key down and key up; a shifted character takes four, with Shift
        // pressed before and released after the key, which is why the array has four places.
        SHORT scan = VkKeyScanExA(ch, layout);
        INPUT inputs[4];
        int count = 0;
        bool shift = HIBYTE(scan) & 1;
        if (shift)
            AddKey(&inputs[count++], VK_SHIFT, 0);
        AddKey(&inputs[count++], LOBYTE(scan), 0);
        AddKey(&inputs[count++], LOBYTE(scan), KEYEVENTF_KEYUP);
        if (shift)
            AddKey(&inputs[count++], VK_SHIFT, KEYEVENTF_KEYUP);
        SendInput(count, inputs, sizeof(INPUT));
    }
}

struct Result {
    double seconds;
    std::string typed;
};

template <typename Typing>
Result Measure(const Target& target, const std::string& text, Typing typing)
{
    Clear(target);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    // Typing may return before the target has handled all its input, so the clock runs on until
    // WaitForText sees the text in the edit.
    typing();
    double seconds = WaitForText(target.edit, text.size(), start);
    return {seconds, Text(target.edit, TextLength(target.edit))};
}

void Print(const char* name, const Result& result, const std::string& text)
{
    printf("%-14s %8.2f s %9.0f chars/s  %s\n", name, result.seconds, text.size() / result.seconds,
           result.typed == text ? "all characters arrived" : "CHARACTERS LOST OR CHANGED");
}

} // namespace

int main(int argc, char** argv)
{
    bench::PrintBuildLine();
    if (argc > 1 && strcmp(argv[1], "--target") == 0)
        return RunTarget(GetModuleHandleA(nullptr));
    // An argument that is not a positive number falls back to 10000.
    int count = argc > 1 ? atoi(argv[1]) : 10000;
    std::string text = BenchText(count > 0 ? count : 10000);

    Target target;
    if (!StartTarget(target)) {
        printf("the target window did not start\n");
        TerminateProcess(target.process.hProcess, 1);
        return 1;
    }
    // The tag maps and the playing state are set up by hand here, before the first call of
    // PlayMacro.
    BuildTagMaps();
    g_appState = StatePlaying;
    CItem item;
    item.m_macro = text.c_str();

    Result bare = Measure(target, text, [&] { BareLoop(text); });
    Result played = Measure(target, text, [&] { PlayMacro(&item, 0, target.window); });

    printf("Playback of %zu characters into a single-line edit of another process\n", text.size());
    Print("bare SendInput", bare, text);
    Print("PlayMacro", played, text);
    // Both runs type the same number of characters, so the ratio of rates is the inverse ratio of
    // times: 2.0 s bare and 2.5 s played give 0.80.
    printf("ratio (PlayMacro rate / bare rate): %.2f (goal 0.80)\n", bare.seconds / played.seconds);

    PostMessageA(target.window, WM_CLOSE, 0, 0);
    TerminateProcess(target.process.hProcess, 0);
    // The exit code reports only whether PlayMacro's text arrived unchanged; a ratio below the
    // goal does not fail the run.
    return played.typed == text ? 0 : 1;
}
