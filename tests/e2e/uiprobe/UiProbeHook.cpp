// Loaded into ORB Keys by a thread hook of e2e_uiprobe.exe: reads what another process cannot read
// from outside (the entries of an open popup menu, the nodes of a tree view with their places on
// the screen) and writes them to the report file the request names.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Works inside the hooked thread as a one-shot responder. The exported hook procedure recognises a
// registered message and calls Answer, which takes a mode and a report path from a request file in
// the temporary folder and picks the walk for that mode. The walks are window enumeration
// callbacks that append lines to one string handed along through lParam. The text reaches disk
// only once it is complete, so the appearance of the report tells the waiting program that the
// answer is finished.
std::string RequestPath()
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "orb_uiprobe.req";
}

std::string Rect(RECT r)
{
    char text[64];
    snprintf(text, sizeof(text), "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
    return text;
}

BOOL CALLBACK AddPopupMenus(HWND window, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof(cls));
    // "#32768" is the system's window class for popup menus. An open submenu has a window of its
    // own, so the enumeration goes on after a match.
    if (strcmp(cls, "#32768") != 0 || !IsWindowVisible(window))
        return TRUE;
    auto* report = reinterpret_cast<std::string*>(lParam);
    auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        char text[256] = "";
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            *report += "---\n";
            continue;
        }
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        // The tab before an accelerator's name is written as "\t", so that fields stay apart.
        std::string entry;
        for (const char* c = text; *c; ++c)
            entry += *c == '\t' ? std::string("\\t") : std::string(1, *c);
        RECT r = {};
        // With a null window the system finds the popup showing this menu; the rectangle is
        // already in screen coordinates. An entry that opens a submenu has no command, so its id
        // is written as 4294967295 (-1 unsigned).
        GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &r);
        *report += entry + "\t" + ((state & (MF_GRAYED | MF_DISABLED)) ? "grayed" : "enabled") + "\t" +
                   Rect(r) + "\t" + std::to_string(GetMenuItemID(menu, i)) + "\n";
    }
    return TRUE;
}

// The entries of the main window's menu bar with their places on the screen.
BOOL CALLBACK AddMenuBar(HWND window, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof(cls));
    HMENU bar = GetMenu(window);
    if (strcmp(cls, "OrbFrame130") != 0 || !bar)
        return TRUE;
    auto* report = reinterpret_cast<std::string*>(lParam);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        char text[256] = "";
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        RECT r = {};
        GetMenuItemRect(window, bar, static_cast<UINT>(i), &r);
        *report += std::string(text) + "\t" + Rect(r) + "\n";
    }
    // Ends the enumeration: only the first matching window with a menu bar is reported.
    return FALSE;
}

// Walks depth first, each node before its children: root A with child B, then root C, gives depths
// 0, 1, 0. Children of collapsed nodes are listed too.
void AddNodes(HWND tree, HTREEITEM parent, int depth, std::string& report)
{
    auto node = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    for (; node; node = reinterpret_cast<HTREEITEM>(
                     SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(node)))) {
        char text[256] = "";
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_STATE | TVIF_IMAGE;
        item.hItem = node;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        item.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        RECT r = {};
        memcpy(&r, &node, sizeof(node));   // TVM_GETITEMRECT takes the item in the rectangle
        // TRUE asks for the rectangle of the label alone. On failure, as under a collapsed parent,
        // r may still hold the bytes of the item handle, so it is zeroed before being written.
        bool visible = SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)) != 0;
        if (visible)
            MapWindowPoints(tree, nullptr, reinterpret_cast<POINT*>(&r), 2);
        else
            r = RECT{};
        report += std::to_string(depth) + "\t" + text + "\t" + Rect(r) + "\t" +
                  ((item.state & TVIS_SELECTED) ? "selected" : "-") + "\t" + std::to_string(item.iImage) + "\n";
        AddNodes(tree, node, depth + 1, report);
    }
}

BOOL CALLBACK AddViews(HWND window, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof(cls));
    if ((strcmp(cls, WC_LISTVIEWA) == 0 || strcmp(cls, WC_TABCONTROLA) == 0) && IsWindowVisible(window)) {
        RECT r;
        GetWindowRect(window, &r);
        *reinterpret_cast<std::string*>(lParam) += std::string(cls) + "\t" + Rect(r) + "\n";
    }
    return TRUE;
}

// The document window around a tree: whether it is maximised, and where its list and tabs stand.
void AddFrame(HWND tree, std::string& report)
{
    HWND frame = tree;
    char cls[32] = "";
    // frame stays one step behind parent. For tree, view, document, MDIClient the loop breaks with
    // parent at MDIClient and frame at the document window; without an MDIClient, frame ends as
    // the last window of the parent chain.
    for (HWND parent = GetParent(frame); parent; frame = parent, parent = GetParent(parent)) {
        GetClassNameA(parent, cls, sizeof(cls));
        if (strcmp(cls, "MDIClient") == 0)
            break;
    }
    report += std::string("zoomed\t") + (IsZoomed(frame) ? "1" : "0") + "\n";
    EnumChildWindows(frame, AddViews, reinterpret_cast<LPARAM>(&report));
}

BOOL CALLBACK AddTrees(HWND window, LPARAM lParam)
{
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof(cls));
    if (strcmp(cls, WC_TREEVIEWA) == 0 && IsWindowVisible(window)) {
        auto* report = reinterpret_cast<std::string*>(lParam);
        RECT r;
        GetWindowRect(window, &r);
        // Where its entries show: the client area without the scroll bars.
        RECT shown;
        GetClientRect(window, &shown);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&shown), 2);
        *report += "tree\t" + Rect(r) + "\t" + Rect(shown) + "\n";
        // The frame's lines come before the nodes, and are repeated for every visible tree in the
        // same document window.
        AddFrame(window, *report);
        AddNodes(window, nullptr, 0, *report);
    }
    return TRUE;
}

// Thread enumeration yields only top-level windows; this step descends to all their nested
// children.
BOOL CALLBACK AddTreesOfWindow(HWND window, LPARAM lParam)
{
    EnumChildWindows(window, AddTrees, lParam);
    return TRUE;
}

// The mouse cursor the program's window under the pointer chose, by the system cursor it is.
std::string CursorName()
{
    const struct {
        LPCSTR id;
        const char* name;
    } known[] = {{IDC_ARROW, "arrow"}, {IDC_IBEAM, "ibeam"}, {IDC_SIZEWE, "sizewe"}, {IDC_SIZENS, "sizens"}};
    // System cursors are shared, so loading one again yields the same handle and comparing handles
    // is enough. A custom or absent cursor falls through to "other".
    HCURSOR shown = GetCursor();
    for (const auto& each : known)
        if (shown == LoadCursorA(nullptr, each.id))
            return std::string(each.name) + "\n";
    return "other\n";
}

void Answer()
{
    std::string request = RequestPath();
    FILE* in = fopen(request.c_str(), "r");
    if (!in)
        return;
    char mode[32] = "";
    char reportPath[MAX_PATH] = "";
    // The widths leave room for the terminator in both buffers, and the path runs to the end of
    // the line, so it may contain spaces.
    bool read = fscanf(in, "%31s %259[^\n]", mode, reportPath) == 2;
    fclose(in);
    // Consumed before answering, even when malformed: a repeated message without a new request
    // finds no file and does nothing.
    DeleteFileA(request.c_str());
    if (!read)
        return;
    std::string report;
    if (strcmp(mode, "menu") == 0)
        EnumThreadWindows(GetCurrentThreadId(), AddPopupMenus, reinterpret_cast<LPARAM>(&report));
    else if (strcmp(mode, "menubar") == 0)
        EnumThreadWindows(GetCurrentThreadId(), AddMenuBar, reinterpret_cast<LPARAM>(&report));
    else if (strcmp(mode, "cursor") == 0)
        report = CursorName();
    else
        EnumThreadWindows(GetCurrentThreadId(), AddTreesOfWindow, reinterpret_cast<LPARAM>(&report));
    // Written beside the target and then moved, because the waiting program polls for the report's
    // existence and must not find half of it.
    std::string partial = std::string(reportPath) + ".part";
    FILE* out = fopen(partial.c_str(), "wb");
    if (!out)
        return;
    fwrite(report.data(), 1, report.size(), out);
    fclose(out);
    MoveFileExA(partial.c_str(), reportPath, MOVEFILE_REPLACE_EXISTING);
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK UiProbeCallWndProc(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT probe = RegisterWindowMessageA("OrbUiProbe");
    auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
    // This hook type sees sent messages, not posted ones, before the window procedure does. The
    // sender therefore stays blocked until Answer returns or its timeout expires.
    if (code == HC_ACTION && message && message->message == probe)
        Answer();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
