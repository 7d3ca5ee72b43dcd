#pragma once
// Shared by the command dialogs' tests: message boxes recorded in place of being shown, the file
// browse and the item picker answered by the test.
#include "tests/support/CommandDialogScript.h"
#include "dialogs/commands/CommandDialogParts.h"
#include "fw/CFileDialog.h"
#include "fw/FwPrompt.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dialog_script;

// The message boxes shown, the program's and the framework's (data exchange complaints) alike.
inline std::vector<std::string> g_commandMessages;
inline std::vector<std::string> g_commandMessageCaptions;

class CommandDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSeams();
        ResetMainFrameLink();
        ResetCommandDialogPickers();
        g_appState = StateActive;
        g_commandMessages.clear();
        g_commandMessageCaptions.clear();
        g_prompts.messageBox = &RecordMessage;
        m_savedFwMessageBox = g_fwMessageBox;
        g_fwMessageBox = &RecordMessage;
    }

    static int RecordMessage(HWND, const char* text, const char* caption, UINT)
    {
        g_commandMessages.push_back(text);
        g_commandMessageCaptions.push_back(caption ? caption : "");
        return IDOK;
    }

    void TearDown() override
    {
        SetDialogTestHook(nullptr);
        CFileDialog::SetModalOverride(nullptr);
        ResetCommandDialogPickers();
        ResetSeams();
        g_fwMessageBox = m_savedFwMessageBox;
    }

private:
    FwMessageBoxFunction m_savedFwMessageBox = nullptr;
};
