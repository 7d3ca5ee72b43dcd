// <dialup>("entry"): dials a phone-book entry of the dial-up service through its two dialogs.
// Returns no text and never ends the macro.

#include "engine/DialUpDlg.h"
#include "engine/RasApi.h"
#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"

void ExecDialUp(const char* text, int& position, char*, int&, int)
{
    char entry[256] = "";
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    ParseQuotedString(text, position, entry, sizeof(entry));
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);

    if (g_ras.windowsMajorVersion() >= 8)
        return;
    if (!LoadRasApi()) {
        g_prompts.messageBox(g_input.getForegroundWindow(),
                             "Unable to launch dial-up dialog. There is no Remote Access Service (RAS) installed.",
                             kProgramCaption, MB_ICONWARNING);
        return;
    }
    CDialUpConnectDlg dialog;
    dialog.m_entryName = entry;
    dialog.DoModal();
}
