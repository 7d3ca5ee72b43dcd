// The desktop shortcut that starts the program with an item: it opens the item's document and
// runs the item by its text shortcut.

#include "ui/OrbKeysView.h"

#include "fw/CShellLink.h"
#include "fw/CWnd.h"
#include "fw/FwPrompt.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"
#include "model/PathHelpers.h"
#include "platform/Seams.h"
#include "res/resource.h"
#include "ui/ListTransferRules.h"

void COrbKeysView::OnCreateDesktopShortcut()
{
    COrbKeysDoc* document = GetOrbDocument();
    if (!document || !document->DoFileSave())
        return;
    CItem* item = GetSelectedItem();
    if (!item)
        return;
    CString textShortcut = item->GetTextShortcut();
    auto failed = [this] {
        g_prompts.messageBox(m_hWnd, LoadResourceString(IDP_DESKTOP_SHORTCUT_FAILED), kProgramCaption,
                             MB_OK | MB_ICONWARNING);
    };
    // The text shortcut stands in double quotes on the command line: one of its own would end it
    // and let the rest pass as further switches.
    if (textShortcut.Find('"') >= 0) {
        failed();
        return;
    }
    CString desktop = g_listTransferSeams.desktopFolder();
    if (desktop.IsEmpty()) {
        failed();
        return;
    }
    CShellLinkInfo info;
    info.targetPath = GetProgramPath();
    info.arguments = DesktopShortcutArguments(document->GetPathName(), textShortcut);
    info.workingFolder = GetProgramDirectory();
    info.description = DesktopShortcutName(textShortcut);
    info.iconPath = item->m_iconFile;
    info.iconIndex = item->m_iconIndex;
    info.showCommand = SW_SHOW;
    CShellLink link;
    if (!link.SetInfo(info) || !link.Save(desktop + "\\" + DesktopShortcutFileName(textShortcut)))
        failed();
}
