#include "ui/OrbKeysView.h"

#include "model/Folder.h"
#include "model/Item.h"
#include "model/OrbKeysDoc.h"

IMPLEMENT_DYNCREATE(COrbKeysView, CView)

COrbKeysDoc* COrbKeysView::GetOrbDocument() const
{
    return dynamic_cast<COrbKeysDoc*>(GetDocument());
}

BOOL COrbKeysView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = WC_LISTVIEWA;
    cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
    return TRUE;
}

int COrbKeysView::OnCreate(LPCREATESTRUCTA cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 200;
    column.pszText = const_cast<LPSTR>("Name");
    SendMessage(LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    return 0;
}

// The folder tree announces the folder to show (or none); the framework's initial update, from no
// view, leaves the list as the tree's selection made it.
void COrbKeysView::OnUpdate(CView* sender, LPARAM, CObject* hintObject)
{
    if (!sender)
        return;
    m_shownFolder = dynamic_cast<CFolder*>(hintObject);
    RefreshList();
}

void COrbKeysView::ClearList()
{
    m_shownFolder = nullptr;
    if (m_hWnd)
        SendMessage(LVM_DELETEALLITEMS);
}

void COrbKeysView::RefreshList()
{
    if (!m_hWnd)
        return;
    SendMessage(LVM_DELETEALLITEMS);
    if (!m_shownFolder)
        return;
    int row = 0;
    for (CItem* item : m_shownFolder->m_items) {
        if (item->m_isTemplate)
            continue;
        LVITEMA entry = {};
        entry.mask = LVIF_TEXT | LVIF_PARAM;
        entry.iItem = row++;
        entry.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(item->m_name));
        entry.lParam = reinterpret_cast<LPARAM>(item);
        SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&entry));
    }
}

int COrbKeysView::GetItemCount() const
{
    return m_hWnd ? static_cast<int>(SendMessage(LVM_GETITEMCOUNT)) : 0;
}

CItem* COrbKeysView::GetSelectedItem() const
{
    if (!m_hWnd)
        return nullptr;
    int row = static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return nullptr;
    LVITEMA entry = {};
    entry.mask = LVIF_PARAM;
    entry.iItem = row;
    SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
    return reinterpret_cast<CItem*>(entry.lParam);
}
