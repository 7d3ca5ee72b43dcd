// Reads the item list of ORB Keys from outside: the list control's header and rows with their
// screen rectangles. A list control answers with what it writes into memory the caller names, so
// that memory is taken inside the program's process.
//
//   e2e_listprobe.exe <report file> [window title]
//
// With a title, the list is the first visible one of the top-level window of exactly that title
// (a dialog of the program) in place of the main window's.
// The report: "header<TAB>title<TAB>left top right bottom" per column in header order, then
// "row<TAB>selected|-<TAB>left top right bottom<TAB>cell 0<TAB>cell 1..." per row. Exit code 1
// when the program or its list is missing.
#include "probe/ProbeReport.h"
#include "probe/RemoteMemory.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK FindList(HWND window, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof(cls));
    if (strcmp(cls, "SysListView32") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = window;
    return FALSE;
}

std::string CellText(HWND list, const Remote& remote, int row, int column)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = remote.At(Remote::kText);
    item.cchTextMax = 1024;
    remote.Write(0, &item, sizeof(item));
    remote.Write(Remote::kText, "", 1);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.At(0)));
    char text[1025] = {};
    remote.Read(Remote::kText, text, 1024);
    return text;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 2)
        return 2;
    HWND main = nullptr;
    if (__argc > 2)
        main = FindWindowA(nullptr, __argv[2]);
    else
        main = FindOrbKeysMainWindow();
    HWND list = nullptr;
    if (main)
        EnumChildWindows(main, FindList, reinterpret_cast<LPARAM>(&list));
    Remote remote(list ? list : main);
    if (!list || !remote.Ok())
        return 1;
    std::string report;
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    int columns = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int index = 0; index < columns; ++index) {
        HDITEMA item = {};
        item.mask = HDI_TEXT;
        item.pszText = remote.At(Remote::kText);
        item.cchTextMax = 260;
        remote.Write(0, &item, sizeof(item));
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.At(0)));
        char title[261] = {};
        remote.Read(Remote::kText, title, 260);
        RECT r = {};
        SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote.At(0)));
        remote.Read(0, &r, sizeof(r));
        report += std::string("header\t") + title + "\t" + ScreenRect(header, r) + "\n";
    }
    int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        RECT r = {};
        r.left = LVIR_BOUNDS;
        remote.Write(0, &r, sizeof(r));
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.At(0)));
        remote.Read(0, &r, sizeof(r));
        bool selected = SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
        report += std::string("row\t") + (selected ? "selected" : "-") + "\t" + ScreenRect(list, r);
        for (int column = 0; column < (columns ? columns : 1); ++column)
            report += "\t" + CellText(list, remote, row, column);
        report += "\n";
    }
    return WriteReport(__argv[1], report);
}
