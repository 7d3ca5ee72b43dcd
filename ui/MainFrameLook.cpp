/*
 * Applies a visual style to the main window, stores the choice as a workspace setting and repaints
 * everything. The look commands share one routine, and their update handlers mark the entry that
 * matches the style in force.
 */
#include "ui/MainFrame.h"

#include "kit/CWorkspace.h"

void CMainFrame::ApplyLook(int look)
{
    SetVisualStyle(look);
    const VisualStyle& style = CurrentVisualStyle();
    m_wndToolBar.SetFlat(style.flatButtons);
    // Read back from the style in force, not from the argument, so the stored value is the one the
    // update handlers compare with.
    m_appLook = style.look;
    WriteWorkspaceInt("AppLook", m_appLook);
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CMainFrame::OnLookClassic()
{
    ApplyLook(LookClassic);
}

void CMainFrame::OnLookOfficeXP()
{
    ApplyLook(LookOfficeXP);
}

void CMainFrame::OnLookOffice2003()
{
    ApplyLook(LookOffice2003);
}

void CMainFrame::OnUpdateLookClassic(CCmdUI* ui)
{
    ui->SetRadio(CurrentVisualStyle().look == LookClassic);
}

void CMainFrame::OnUpdateLookOfficeXP(CCmdUI* ui)
{
    ui->SetRadio(CurrentVisualStyle().look == LookOfficeXP);
}

void CMainFrame::OnUpdateLookOffice2003(CCmdUI* ui)
{
    ui->SetRadio(CurrentVisualStyle().look == LookOffice2003);
}
