#pragma once
// Walking a wizard sheet through its real pages: its Back, Next and Finish buttons, the page
// shown, the item wizards' host (the folder tree offered and the items added), the help contexts
// asked for, and a main window that records the commands posted to it.
#include "dialogs/wizards/ItemWizardHost.h"
#include "model/FolderTreeModel.h"
#include "model/Item.h"
#include "platform/HelpSeam.h"
#include "platform/MainFrameLink.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

// The wizard buttons of a property sheet.
constexpr int kBackButton = 0x3023, kNextButton = 0x3024, kFinishButton = 0x3025;

inline HWND Page(HWND sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet);
}

inline std::string PageTitle(HWND sheet)
{
    char text[64] = {};
    GetWindowTextA(Page(sheet), text, sizeof text);
    return text;
}

// The item wizards' host while it is installed: the Folder page offers `tree`, and the Finished
// page's items land in `added` (the test deletes them) unless `refuseAdd` is set.
struct WizardHostDouble {
    static inline FolderTreeModel* tree = nullptr;
    static inline std::vector<CItem*> added;
    static inline BOOL refuseAdd = FALSE;

    static void Install(FolderTreeModel& folders)
    {
        tree = &folders;
        added.clear();
        refuseAdd = FALSE;
        g_itemWizardHost = {&Tree, &Add};
    }

    static void Uninstall()
    {
        ResetItemWizardHost();
        for (CItem* item : added)
            delete item;
        added.clear();
        tree = nullptr;
    }

private:
    static FolderTree* Tree(HIMAGELIST* images)
    {
        if (images)
            *images = nullptr;
        return tree;
    }
    static BOOL Add(CItem* item)
    {
        if (refuseAdd)
            return FALSE;
        added.push_back(item);
        return TRUE;
    }
};

// The help contexts the program asks for while it lives (the help seam is given back after).
class HelpRecorder {
public:
    HelpRecorder() : m_saved(g_help)
    {
        asked.clear();
        g_help.htmlHelp = [](HWND, const char*, UINT, DWORD_PTR data) -> HWND {
            asked.push_back(data);
            return nullptr;
        };
    }
    ~HelpRecorder() { g_help = m_saved; }

    static inline std::vector<DWORD_PTR> asked;

private:
    HelpSeam m_saved;
};

// F1 on each of the first `pages` pages, then Next; on `namePage` a name is typed first so that
// Next can leave it.
inline void AskHelpOnEachPage(HWND sheet, int pages, int namePage, int nameId)
{
    for (int page = 0; page < pages; ++page) {
        SendMessageA(sheet, WM_HELP, 0, 0);
        if (page == namePage)
            SetDlgItemTextA(Page(sheet), nameId, "n");
        SendMessageA(GetDlgItem(sheet, kNextButton), BM_CLICK, 0, 0);
    }
}

// A main window that records the commands it receives; it is the main-frame link's window while
// it lives.
class CommandRecordingMainWindow {
public:
    CommandRecordingMainWindow()
    {
        commands.clear();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &Record;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "CommandRecordingMainWindow";
        RegisterClassA(&windowClass);
        m_window = CreateWindowA(windowClass.lpszClassName, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        g_mainFrame.window = m_window;
    }
    ~CommandRecordingMainWindow() { DestroyWindow(m_window); }

    // The commands received, once those posted so far have arrived.
    std::vector<UINT> Commands() const
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        return commands;
    }

private:
    static LRESULT CALLBACK Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    static inline std::vector<UINT> commands;
    HWND m_window = nullptr;
};
