/*
 * Wraps the macro page in a property sheet and adds the title, the position and the help topic.
 * The page is a member built with the item, so the sheet asks it for the item instead of keeping a
 * second pointer.
 */
#include "dialogs/items/ItemPropertiesSheet.h"

#include "dialogs/items/ItemPropertiesRules.h"
#include "fw/FrameworkIds.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CItemPropertiesSheet, CPropertySheet)

namespace {

constexpr const char* kDefaultMacroTitle = "Default macro";
constexpr const char* kTemplateTitle = "Create macro template";

} // namespace

CItemPropertiesSheet::CItemPropertiesSheet(CItem* item, BOOL loadMacro, CWnd* parent)
    : CPropertySheet(IDS_MACRO_PROPERTIES, parent), m_macroPage(item, loadMacro)
{
    SetHelpButton(true);
    AddPage(&m_macroPage);
}

void CItemPropertiesSheet::SetMacroText(const CString& text)
{
    // The page works on its own copy of the text, so both are set to keep them equal.
    m_macroPage.SetMacroCopy(text);
    m_macroPage.GetItem()->m_macro = text;
}

BOOL CItemPropertiesSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    const CItem* item = m_macroPage.GetItem();
    if (item->m_isTemplate)
        SetTitle(kTemplateTitle);
    // Tested last, so this title wins should the default item also be a template.
    if (item == DefaultItem)
        SetTitle(kDefaultMacroTitle);
    // Opened over a window near the screen's edge, the sheet would run off it.
    RECT own, workArea;
    GetWindowRect(&own);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    const RECT inside = KeepInsideWorkArea(own, workArea);
    SetWindowPos(nullptr, inside.left, inside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CItemPropertiesSheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // A call with a ui object only asks for the command's state; help opens on a real command
    // alone.
    if (!ui)
        OnHelp();
    return TRUE;
}

void CItemPropertiesSheet::OnHelp()
{
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, kItemPropertiesHelpContext);
}
