/*
 * Shows a text in an ownerless OK box, through g_prompts.
 */
#include "engine/TraceMessage.h"

#include "platform/Seams.h"

void ShowTraceMessage(const char* text)
{
    g_prompts.messageBox(nullptr, text, "Trace string", MB_OK);
}
