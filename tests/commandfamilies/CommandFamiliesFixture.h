/*
 * Gives dialog tests a fixture that swaps two message box hooks for recorders, and free functions
 * that reach a control by its id through window calls. The recorded texts land in one shared list
 * that is emptied before each test. The control functions need a dialog whose window already
 * exists, so tests call them from the scenario passed to RunDialog.
 */
#pragma once
// Shared by the command dialogs' tests: messages recorded in place of being shown, a real dialog run
// with a scenario once it is up, and the controls read and used as a person would.
#include "tests/support/DialogDriving.h"
#include "dialogs/commands/CommandDialogParts.h"
#include "fw/CDialog.h"
#include "fw/CFileDialog.h"
#include "fw/DialogTestHook.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// An inline variable, so test files that include this header share one list.
inline std::vector<std::string> g_shownMessages;

class CommandDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        g_shownMessages.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            g_shownMessages.push_back(text);
            // Answering IDOK lets the calling code carry on as if the person had pressed OK.
            return IDOK;
        };
        // Saved before the recorder replaces it, because TearDown puts this value back; the hook
        // is global and would otherwise outlive the test.
        m_savedFwMessageBox = g_fwMessageBox;
        g_fwMessageBox = [](HWND, const char* text, const char*, UINT) {
            g_shownMessages.push_back(text);
            return IDOK;
        };
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        g_fwMessageBox = m_savedFwMessageBox;
        ResetCommandDialogPickers();
        CFileDialog::SetModalOverride(nullptr);
        ResetSeams();
    }


private:
    FwMessageBoxFunction m_savedFwMessageBox = nullptr;
};

inline HWND Control(CWnd& dialog, int id)
{
    return dialog.GetDlgItemHandle(id);
}

inline std::string Text(CWnd& dialog, int id)
{
    char text[1024] = "";
    GetWindowTextA(Control(dialog, id), text, sizeof(text));
    return text;
}

inline void Type(CWnd& dialog, int id, const char* text)
{
    SetWindowTextA(Control(dialog, id), text);
}

inline void Click(CWnd& dialog, int id)
{
    SendMessageA(Control(dialog, id), BM_CLICK, 0, 0);
}

inline bool Enabled(CWnd& dialog, int id)
{
    return IsWindowEnabled(Control(dialog, id)) != FALSE;
}

inline bool Visible(CWnd& dialog, int id)
{
    // Reads the control's own style bit. IsWindowVisible would also depend on the parent window
    // being shown.
    return (GetWindowLongA(Control(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Gives -1 (CB_ERR) when no entry is selected.
inline int Selection(CWnd& dialog, int id)
{
    return static_cast<int>(SendMessageA(Control(dialog, id), CB_GETCURSEL, 0, 0));
}

inline std::vector<std::string> ListTexts(CWnd& dialog, int id)
{
    std::vector<std::string> texts;
    int count = static_cast<int>(SendMessageA(Control(dialog, id), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT takes no buffer size, so an entry must fit in 255 characters and the
        // terminator.
        char text[256] = "";
        SendMessageA(Control(dialog, id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

// A list entry chosen and confirmed, as a click into the dropped-down list does.
inline void Choose(CWnd& dialog, int id, int index)
{
    // CB_SETCURSEL sends no notification to the parent, so the dialog would not react to the new
    // choice without the WM_COMMAND sent after it.
    SendMessageA(Control(dialog, id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(Control(dialog, id)));
}
