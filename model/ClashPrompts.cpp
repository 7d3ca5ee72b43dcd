#include "model/ItemIndex.h"

#include "fw/FwPrompt.h"
#include "platform/Seams.h"
#include "res/resource.h"

namespace {

int AskRenameBox()
{
    char text[256] = "";
    if (!LoadStringA(GetModuleHandleA(nullptr), IDP_RENAME_CLASH, text, sizeof(text)))
        lstrcpynA(text, "There is already an item with this name/text shortcut. Do you want to rename it ?", sizeof(text));
    return g_prompts.messageBox(GetActiveWindow(), text, kProgramCaption, MB_YESNO | MB_ICONQUESTION);
}

// The rename dialogs are set at start-up by the user-interface layer; without them a clash cannot
// be resolved and the item stays out of the index.
BOOL NoTextShortcutDialog(CString&)
{
    return FALSE;
}

BOOL NoKeyShortcutDialog(DWORD&)
{
    return FALSE;
}

}  // namespace

ClashPrompts g_clashPrompts = {AskRenameBox, NoTextShortcutDialog, NoKeyShortcutDialog};

void ResetClashPrompts()
{
    g_clashPrompts = {AskRenameBox, NoTextShortcutDialog, NoKeyShortcutDialog};
}
