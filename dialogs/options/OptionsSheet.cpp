/*
 * Builds the options property sheet and carries its active page from one session to the next. The
 * constructor reads the stored index from the profile, page activations update m_activeIndex, and
 * both the write at destruction and the help topic use it.
 */
#include "dialogs/options/OptionsSheet.h"

#include "fw/CProfile.h"
#include "fw/FrameworkIds.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(COptionsSheet, CPropertySheet)

namespace {
constexpr int kOptionsPageCount = 4;
} // namespace

DWORD OptionsHelpContext(int index)
{
    // Index 2 gives 86 + 2 = 88, while -1 or 4 falls back to 86.
    if (index < 0 || index >= kOptionsPageCount)
        index = 0;
    return kOptionsGeneralHelpContext + static_cast<DWORD>(index);
}

int OptionsStartPage(int stored)
{
    return stored >= 0 && stored < kOptionsPageCount ? stored : 0;
}

COptionsSheet::COptionsSheet(CWnd* parent, const OptionsFrameHost& frame)
    : CPropertySheet(IDS_OPTIONS, parent), m_general(frame), m_settings(frame)
{
    SetHelpButton(true);
    SetApplyButton(true);
    // The order of these calls fixes the page indexes, on which the stored value and the help
    // contexts both depend.
    AddPage(&m_general);
    AddPage(&m_settings);
    AddPage(&m_network);
    AddPage(&m_advance);
    m_activeIndex = OptionsStartPage(
        static_cast<int>(AppProfile().GetProfileInt(kLastOptionsPageSection, kLastOptionsPageValue, 0)));
    SetActivePage(m_activeIndex);
}

void COptionsSheet::OnPageActivated(CPropertyPage& page)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetPage(i) == &page)
            m_activeIndex = i;
    }
    CPropertySheet::OnPageActivated(page);
}

LRESULT COptionsSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window gets this message however it is closed, so Cancel stores the page too.
    if (message == WM_DESTROY)
        AppProfile().WriteProfileInt(kLastOptionsPageSection, kLastOptionsPageValue, m_activeIndex);
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

BOOL COptionsSheet::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (id != ID_HELP)
        return CPropertySheet::OnCmdMsg(id, ui);
    // A non-null ui only asks for the command's state, so no help opens.
    if (!ui)
        OnHelp();
    return TRUE;
}

void COptionsSheet::OnHelp()
{
    g_help.htmlHelp(m_hWnd, g_helpFilePath, kHelpContext, OptionsHelpContext(m_activeIndex));
}
