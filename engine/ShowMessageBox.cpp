#include "engine/ShowMessageBox.h"

#include "fw/FwPrompt.h"
#include "platform/Seams.h"

#include <string>

int ShowMessageBox(const char* text, UINT type, const char* caption)
{
    return g_prompts.messageBox(g_input.getForegroundWindow(), text, caption ? caption : kProgramCaption, type);
}

const char* EngineMessageText(UINT id)
{
    // Loaded into one buffer that lives as long as the program; the tags run on one thread at a time.
    static thread_local std::string text;
    char buffer[1024] = "";
    LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof(buffer));
    text = buffer;
    return text.c_str();
}
