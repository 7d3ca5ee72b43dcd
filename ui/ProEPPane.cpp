#include "ui/ProEPPane.h"

#include "model/Item.h"

IMPLEMENT_DYNCREATE(CProEPPane, CTabView)
IMPLEMENT_DYNCREATE(CProEPPPaneProperties, CView)

namespace {

BOOL AsMultiLineEdit(CREATESTRUCTA& cs)
{
    cs.lpszClass = "EDIT";
    cs.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
    return TRUE;
}

} // namespace

void CProEPPane::SetItem(CItem* item)
{
    m_item = item;
    auto* editor = dynamic_cast<CProEPPaneEditor*>(GetTabView(0));
    if (editor && editor->m_hWnd)
        editor->GetEditCtrl()->SetText(item ? static_cast<LPCSTR>(item->m_macro) : "");
}

BOOL CProEPPPaneProperties::PreCreateWindow(CREATESTRUCTA& cs)
{
    return CView::PreCreateWindow(cs) && AsMultiLineEdit(cs);
}
