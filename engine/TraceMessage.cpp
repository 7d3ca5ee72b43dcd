#include "engine/TraceMessage.h"

#include "engine/Seams.h"

void ShowTraceMessage(const char* text)
{
    g_prompts.messageBox(nullptr, text, "Trace string", MB_OK);
}
