// The item list's column chooser and its new item from a template.

#include "ui/OrbKeysView.h"

#include "fw/CDocTemplate.h"
#include "fw/CDocument.h"
#include "fw/CProfile.h"
#include "fw/CWinApp.h"
#include "model/Item.h"
#include "platform/AppState.h"
#include "platform/MainFrameLink.h"
#include "ui/ColumnChooserLayout.h"
#include "ui/ItemListDialogs.h"
#include "ui/OrbKeysApp.h"

// Every open item list takes its columns from the registry again and rebuilds its rows.
void COrbKeysView::RebuildAllLists()
{
    CWinApp* app = CWinApp::GetApp();
    for (POSITION tpos = app->GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(tpos);
        for (POSITION dpos = docTemplate->GetFirstDocPosition(); dpos;) {
            CDocument* document = docTemplate->GetNextDoc(dpos);
            for (POSITION vpos = document->GetFirstViewPosition(); vpos;) {
                if (auto* list = dynamic_cast<COrbKeysView*>(document->GetNextView(vpos))) {
                    list->InsertColumns();
                    list->RefreshList();
                }
            }
        }
    }
}

void COrbKeysView::OnChooseColumns()
{
    std::vector<CString> titles;
    for (const ListColumn& column : GetDisplayedColumns())
        titles.push_back(column.title);
    std::vector<ColumnRow> rows = ColumnChooserRows(titles, AppProfile());
    if (g_itemListDialogs.chooseColumns(rows, g_mainFrame.window) != IDOK)
        return;
    StoreChosenColumns(rows, AppProfile(), g_columnOrder);
    RebuildAllLists();
}

void COrbKeysView::OnCreateFromTemplate()
{
    if (!m_shownFolder)
        return;
    ChangeAppState(StateDialog);
    if (CItem* chosen = g_itemListDialogs.selectTemplate(g_mainFrame.window)) {
        // Every stored field of the template comes along (texts, shortcuts, options, password,
        // times, tasks, mouse activation); the copy is an ordinary item.
        auto* item = new CItem;
        item->CopyFrom(*chosen);
        item->SetTemplate(0);
        RunNewItem(item);
    }
    ChangeAppState(StateActive);
}
