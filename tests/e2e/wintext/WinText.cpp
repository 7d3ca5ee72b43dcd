// Reads the texts of a window that the end-to-end tests cannot read through xdotool (a message box's
// text, a dialog's labels): the top-level window with exactly the given title, then each of its child
// windows, one text a line, written to the report file. Exit code 1 when no such window exists.
//
//   e2e_wintext.exe <report file> <window title>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kTextTimeoutMs = 2000;

// Another process's window: GetWindowText gives nothing across processes, WM_GETTEXT does.
std::string TextOf(HWND window)
{
    char text[1024] = "";
    DWORD_PTR length = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        kTextTimeoutMs, &length);
    return text;
}

BOOL CALLBACK AddChildText(HWND child, LPARAM lines)
{
    *reinterpret_cast<std::string*>(lines) += TextOf(child) + "\n";
    return TRUE;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 3)
        return 2;
    HWND window = FindWindowA(nullptr, __argv[2]);
    if (!window)
        return 1;
    std::string lines = TextOf(window) + "\n";
    EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&lines));
    std::string temp = std::string(__argv[1]) + ".tmp";
    FILE* file = fopen(temp.c_str(), "wb");
    if (!file)
        return 2;
    fwrite(lines.data(), 1, lines.size(), file);
    fclose(file);
    return MoveFileExA(temp.c_str(), __argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 2;
}
