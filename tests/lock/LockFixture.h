#pragma once
// The main frame with the tray, the lockout dialog and the file dialogs behind recording
// stand-ins, and every message box recorded.
#include "tests/frame/FrameFixture.h"

#include "engine/EngineGlobals.h"
#include "model/Settings.h"
#include "ui/LockAndTraySeam.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

struct TrayCall {
    DWORD message;
    UINT iconId;
};

inline std::vector<TrayCall> g_trayCalls;
// Answers each tray message alike, so FALSE refuses a delete as well as an add.
inline BOOL g_trayAccepts = TRUE;
inline std::vector<std::string> g_shownMenu;   // the entries of the last popup shown
inline int g_menusShown = 0;
inline std::vector<BOOL> g_lockoutCalls;       // cancelAllowed of each lockout dialog
// Runs after the call is recorded, so an answer can tell by g_lockoutCalls.size() which dialog it
// is in.
inline std::function<INT_PTR(BOOL)> g_lockoutAnswer;
inline std::vector<CString> g_chosenFiles;    // the answers of the file dialogs, in order
// Indexed by virtual key code; nonzero means held.
inline BYTE g_heldKeys[256];

class LockFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        g_trayCalls.clear();
        g_trayAccepts = TRUE;
        g_shownMenu.clear();
        g_menusShown = 0;
        g_lockoutCalls.clear();
        g_lockoutAnswer = [](BOOL) { return static_cast<INT_PTR>(IDCANCEL); };
        g_chosenFiles.clear();
        memset(g_heldKeys, 0, sizeof(g_heldKeys));
        g_lockAndTray.shellNotifyIcon = [](DWORD message, NOTIFYICONDATAA* data) {
            g_trayCalls.push_back({message, data->uID});
            return g_trayAccepts;
        };
        g_lockAndTray.showPopupMenu = [](HMENU menu, int, int, HWND) {
            ++g_menusShown;
            g_shownMenu.clear();
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                char text[100] = {};
                GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
                // A separator has no text and is recorded as "-".
                g_shownMenu.push_back(text[0] ? text : "-");
            }
        };
        g_lockAndTray.lockoutDialog = [](HWND, BOOL cancelAllowed) {
            g_lockoutCalls.push_back(cancelAllowed);
            return g_lockoutAnswer(cancelAllowed);
        };
        // Save and open dialogs draw on one queue. An empty queue acts as a cancelled dialog and
        // leaves path untouched.
        auto choose = [](HWND, CString& path) -> BOOL {
            if (g_chosenFiles.empty())
                return FALSE;
            path = g_chosenFiles.front();
            g_chosenFiles.erase(g_chosenFiles.begin());
            return TRUE;
        };
        g_lockAndTray.chooseSaveFile = choose;
        g_lockAndTray.chooseOpenFile = choose;
        // GetKeyState reports a held key in the high bit; the mask keeps the index within the 256
        // entries.
        g_keyboard.getKeyState = [](int vk) -> SHORT { return g_heldKeys[vk & 0xFF] ? SHORT(0x8000) : SHORT(0); };
        theApp.m_locked = FALSE;
        g_pauseFlag = 0;
        ASSERT_TRUE(CreateFrame());
    }

    void TearDown() override
    {
        theApp.m_locked = FALSE;
        g_pauseFlag = 0;
        FrameFixture::TearDown();
        ResetLockAndTraySeam();
    }

    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> texts;
        for (const RecordedPrompt& prompt : g_recordedPrompts)
            texts.push_back(prompt.text);
        return texts;
    }

    // The toolbar's command ids in order, 0 for a separator.
    std::vector<UINT> ToolbarCommands() const
    {
        std::vector<UINT> ids;
        int count = static_cast<int>(m_frame->m_wndToolBar.SendMessage(TB_BUTTONCOUNT));
        for (int i = 0; i < count; ++i) {
            TBBUTTON button = {};
            m_frame->m_wndToolBar.SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
            ids.push_back(button.fsStyle & BTNS_SEP ? 0u : static_cast<UINT>(button.idCommand));
        }
        return ids;
    }

    // Matches the form of ToolbarCommands, provided the table gives its separators id 0.
    static std::vector<UINT> CommandsOf(const std::vector<CToolBar::Button>& buttons)
    {
        std::vector<UINT> ids;
        for (const CToolBar::Button& button : buttons)
            ids.push_back(button.id);
        return ids;
    }
};
