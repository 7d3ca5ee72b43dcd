// The item list on a real list control: columns, rows, sorting, selection and the pane.

#include "ItemListFixture.h"

#include "fw/CArchive.h"
#include "fw/CMemFile.h"
#include "model/HotkeyText.h"

namespace {

class ItemListView : public ItemListTest {
protected:
    std::vector<std::string> HeaderTitles() const
    {
        std::vector<std::string> titles;
        for (const ListColumn& column : m_view->GetDisplayedColumns())
            titles.push_back(column.title.GetString());
        return titles;
    }
    int HeaderImage(int index) const
    {
        HDITEMA item = {};
        item.mask = HDI_FORMAT | HDI_IMAGE;
        ::SendMessageA(m_view->GetHeaderCtrl(), HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        return (item.fmt & HDF_IMAGE) ? item.iImage : -1;
    }
    void ClickHeader(int index)
    {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = m_view->m_hWnd;
        click.hdr.idFrom = kFirstPaneId;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = index;
        ::SendMessageA(m_frameWindow, WM_NOTIFY, kFirstPaneId, reinterpret_cast<LPARAM>(&click));
    }
};

TEST_F(ItemListView, SavedLayoutIsInsertedInDisplayOrderWithHiddenColumnsLeftOut)
{
    for (int id = 0; id < kItemColumnCount; ++id) {
        AppProfile().WriteProfileString("Columns", ColumnTitleValue(id), DefaultColumnTitle(id));
        AppProfile().WriteProfileInt("Columns", ColumnWidthValue(id), 50 + id);
    }
    AppProfile().WriteProfileString("Columns", "0N", "Title");   // the user's own title for Name
    int saved[kItemColumnCount] = {4, 0, 6, 2, -1, -1, -1};
    std::copy(saved, saved + kItemColumnCount, g_columnOrder);
    OpenList();
    EXPECT_EQ(HeaderTitles(), (std::vector<std::string>{"Macro", "Title", "Modified", "Text Shortcut"}));
    std::vector<ListColumn> columns = m_view->GetDisplayedColumns();
    EXPECT_EQ(columns[0].width, 54);
    EXPECT_EQ(columns[2].width, 56);
    EXPECT_EQ(std::vector<int>(g_columnOrder, g_columnOrder + 7), std::vector<int>(saved, saved + 7));
}

TEST_F(ItemListView, LayoutAfterAHeaderDragAndAHiddenColumnIsStored)
{
    OpenList();   // a first start: the defaults
    EXPECT_EQ(std::vector<int>(g_columnOrder, g_columnOrder + 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    m_view->SendMessage(LVM_DELETECOLUMN, 3);   // Key Shortcut hidden
    int order[] = {4, 0, 1, 2, 3, 5};            // Modified dragged to the front
    m_view->SendMessage(LVM_SETCOLUMNORDERARRAY, 6, reinterpret_cast<LPARAM>(order));
    LVCOLUMNA width = {};
    width.mask = LVCF_WIDTH;
    width.cx = 77;
    m_view->SendMessage(LVM_SETCOLUMNA, 5, reinterpret_cast<LPARAM>(&width));
    StoreColumnLayout(m_view->GetDisplayedColumns(), AppProfile(), g_columnOrder);
    EXPECT_EQ(std::vector<int>(g_columnOrder, g_columnOrder + 7), (std::vector<int>{5, 0, 1, 2, 4, 6, -1}));
    const int positions[] = {1, 2, 3, -1, 4, 0, 5};
    for (int id = 0; id < kItemColumnCount; ++id)
        EXPECT_EQ(static_cast<int>(Value(ColumnPositionValue(id))), positions[id]) << id;
    EXPECT_EQ(Value("6D"), 77u);
}

TEST_F(ItemListView, RowsShowTheFolderWithoutItsTemplates)
{
    OpenList();
    CFolder& folder = AddFolder("Work");
    CItem* sig = AddItem(folder, "Signature", "sig", "Best regards");
    CItem* tmpl = AddItem(folder, "Template");
    tmpl->SetTemplate(1);
    AddItem(folder, "Address", "adr", "Main Street 1");
    sig->m_description = "mail end";
    Show(folder);
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(RowNames(), "Address,Signature");   // the first refresh sorts by name
    EXPECT_EQ(Cell(1, 1), "mail end");
    EXPECT_EQ(Cell(1, 2), "sig");
    EXPECT_EQ(Cell(1, 3), "None");
    EXPECT_EQ(Cell(1, 4), "Best regards");
    // The template keeps its place in the folder's own list (sorted with the rest).
    EXPECT_EQ(Names(folder.m_items), "Address,Signature,Template");
    // Row 0 is selected and the pane shows its item.
    EXPECT_EQ(m_view->GetSelectedItem(), folder.m_items[0]);
    EXPECT_EQ(m_frame->paneItems.back(), folder.m_items[0]);
    // No folder: no rows, nothing selected.
    m_view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(m_view->GetSelectedItem(), nullptr);
    EXPECT_EQ(m_view->GetItemCount(), 0);
}

// The list control keeps no texts: it asks the view for each cell, in the character set of its
// notifications, and a row shows its item as it was at the last refresh.
TEST_F(ItemListView, CellsReadBackInEitherCharacterSetAsTheRefreshTookThem)
{
    OpenList();
    CFolder& folder = AddFolder("Work");
    CItem* item = AddItem(folder, "Caf\xe9", "cafe", "Long macro ");
    item->m_macro += std::string(400, 'x').c_str();
    Show(folder);
    for (BOOL unicode : {FALSE, TRUE}) {
        m_view->SendMessage(CCM_SETUNICODEFORMAT, unicode);
        EXPECT_EQ(Cell(0, 0), "Caf\xe9") << unicode;
        EXPECT_EQ(Cell(0, 2), "cafe") << unicode;
        EXPECT_EQ(Cell(0, 4), ("Long macro " + std::string(400, 'x'))) << unicode;
        wchar_t wide[6] = {};
        LVITEMW cell = {};
        cell.iSubItem = 4;
        cell.pszText = wide;
        cell.cchTextMax = 6;
        m_view->SendMessage(LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&cell));
        EXPECT_STREQ(wide, L"Long ") << unicode;
    }
    m_view->SendMessage(CCM_SETUNICODEFORMAT, FALSE);
    item->m_name = "Renamed";
    EXPECT_EQ(Cell(0, 0), "Caf\xe9");
    m_view->RefreshList();
    EXPECT_EQ(Cell(0, 0), "Renamed");
    EXPECT_EQ(Cell(1, 0), "");   // no such row
}

TEST_F(ItemListView, EncryptedFollowsTheMacroColumnWhereverItStands)
{
    const struct {
        int macroPosition;
    } cases[] = {{0}, {1}, {5}, {6}};
    CFolder& folder = AddFolder("Secrets");
    CItem* item = AddItem(folder, "Vault", "v", "secret text");
    item->m_passwordEnabled = 1;
    OpenList();
    for (const auto& c : cases) {
        // Macro at the position, the other ids in their order around it.
        int order[kItemColumnCount];
        for (int position = 0, id = 0; position < kItemColumnCount; ++position) {
            if (position == c.macroPosition) {
                order[position] = ColumnMacro;
                continue;
            }
            if (id == ColumnMacro)
                ++id;
            order[position] = id++;
        }
        std::copy(order, order + kItemColumnCount, g_columnOrder);
        m_view->InsertColumns();
        Show(folder);
        for (int position = 0; position < kItemColumnCount; ++position) {
            int id = order[position];
            bool secret = id == ColumnDescription || id == ColumnTextShortcut || id == ColumnKeyShortcut || id == ColumnMacro;
            std::string cell = Cell(0, position);
            if (secret)
                EXPECT_EQ(cell, "Encrypted") << "macro at " << c.macroPosition << ", id " << id;
            else
                EXPECT_NE(cell, "Encrypted") << "macro at " << c.macroPosition << ", id " << id;
        }
        EXPECT_EQ(Cell(0, c.macroPosition == 0 ? 1 : 0), "Vault");
    }
    // The selection never hands a protected item to the pane (a refresh does: the pane keeps its
    // macro out of sight itself).
    m_view->UpdatePreviewPane();
    EXPECT_EQ(m_frame->paneItems.back(), nullptr);
}

// The columns chosen anew (the column chooser's OK): the arrow always stands on the column the
// rows are sorted by.
TEST_F(ItemListView, ChosenColumnsNeverLeaveAnArrowThatLies)
{
    OpenList();
    CFolder& folder = AddFolder("F");
    CItem* b = AddItem(folder, "b", "bb");
    CItem* a = AddItem(folder, "A", "aa");
    CItem* c = AddItem(folder, "c", "cc");
    b->m_created = CTime(100);
    a->m_created = CTime(300);
    c->m_created = CTime(200);
    Show(folder);
    ClickHeader(5);   // Created, ascending
    ASSERT_EQ(RowNames(), "b,c,A");
    ASSERT_EQ(HeaderImage(5), 1);

    // Description hidden: Created moves to header 4, and the arrow with it.
    int withoutDescription[kItemColumnCount] = {0, 2, 3, 4, 5, 6, -1};
    std::copy(withoutDescription, withoutDescription + kItemColumnCount, g_columnOrder);
    m_view->InsertColumns();
    m_view->RefreshList();
    EXPECT_EQ(RowNames(), "b,c,A");
    EXPECT_EQ(HeaderImage(4), 1);
    EXPECT_EQ(HeaderImage(5), -1);

    // Created itself hidden: the rows are sorted again by the column under the arrow (now
    // Modified), whose arrow then tells the truth.
    int withoutCreated[kItemColumnCount] = {0, 2, 3, 4, 6, -1, -1};
    std::copy(withoutCreated, withoutCreated + kItemColumnCount, g_columnOrder);
    a->m_modified = CTime(100);
    b->m_modified = CTime(300);
    c->m_modified = CTime(200);
    m_view->InsertColumns();
    m_view->RefreshList();
    EXPECT_EQ(HeaderImage(4), g_columnSortAscending[ColumnModified]);
    EXPECT_EQ(RowNames(), g_columnSortAscending[ColumnModified] ? "A,c,b" : "b,c,A");
}

TEST_F(ItemListView, ColumnClicksSortTheFolderAndTheDocumentKeepsTheOrder)
{
    OpenList();
    CFolder& folder = AddFolder("F");
    CItem* b = AddItem(folder, "b", "bb");
    CItem* a = AddItem(folder, "A", "aa");
    CItem* c = AddItem(folder, "c", "cc");
    b->m_created = CTime(300);
    a->m_created = CTime(100);
    c->m_created = CTime(200);
    Show(folder);
    EXPECT_EQ(RowNames(), "A,b,c");
    EXPECT_EQ(HeaderImage(0), 1);   // ascending arrow on Name from the start
    ClickHeader(0);                 // the first click on Name sorts descending
    EXPECT_EQ(RowNames(), "c,b,A");
    EXPECT_EQ(HeaderImage(0), 0);
    ClickHeader(0);
    EXPECT_EQ(RowNames(), "A,b,c");
    ClickHeader(5);                 // Created: the first click ascending
    EXPECT_EQ(RowNames(), "A,c,b");
    EXPECT_EQ(HeaderImage(5), 1);
    EXPECT_EQ(HeaderImage(0), -1);
    // A later refresh keeps the last sort.
    m_view->RefreshList();
    EXPECT_EQ(RowNames(), "A,c,b");

    // The document file stores the folder in that order.
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        store.m_pDocument = m_document.get();
        m_document->Serialize(store);
        store.Close();
    }
    COrbKeysDoc reread;
    reread.m_bAutoDelete = FALSE;
    CLeftView rereadTree;
    reread.AddView(&rereadTree);
    CMemFile in(file.GetData().data(), file.GetData().size());
    CArchive load(&in, CArchive::load);
    load.m_pDocument = &reread;
    reread.Serialize(load);
    FolderTree& tree = *reread.GetFolderTree();
    auto* readFolder = reinterpret_cast<CFolder*>(tree.GetItemData(tree.GetRootItem()));
    EXPECT_EQ(Names(readFolder->m_items), "A,c,b");
    rereadTree.DeleteAllFolders();
    reread.RemoveView(&rereadTree);
}

TEST_F(ItemListView, SelectItemSetsTheMarkAndThePaneFollows)
{
    OpenList();
    CFolder& folder = AddFolder("F");
    AddItem(folder, "one");
    CItem* two = AddItem(folder, "two");
    Show(folder);
    m_view->SelectItem(two);
    EXPECT_EQ(m_view->GetSelectedItem(), two);
    EXPECT_EQ(m_frame->paneItems.back(), two);
    // The properties tab loads the selected item after a refresh; the editor tab is not touched.
    m_frame->tab = ItemListFrame::PaneTab::Properties;
    m_frame->paneItems.clear();
    m_view->RefreshList(-1, two);
    EXPECT_EQ(m_frame->loaded, (std::vector<CItem*>{two}));
    EXPECT_EQ(m_view->GetSelectedItem(), two);
}

TEST_F(ItemListView, AddItemEntersTheFolderAndTheRegistries)
{
    OpenList();
    CFolder& folder = AddFolder("F");
    auto* item = new CItem;
    EXPECT_FALSE(m_view->AddItem(item));   // no folder shown
    Show(folder);
    item->m_name = "new";
    item->SetTextShortcut("nw");
    item->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'N');
    ASSERT_TRUE(m_view->AddItem(item));
    EXPECT_EQ(item->m_folder, &folder);
    EXPECT_TRUE(GlobalItemList.Contains(item));
    CItem* found = nullptr;
    EXPECT_TRUE(m_document->m_itemIndex->Lookup("nw", found));
    EXPECT_EQ(found, item);
    EXPECT_EQ(m_document->m_keyShortcutMap[item->m_keyShortcut], item);
    EXPECT_EQ(RowCount(), 0);                // the caller refreshes
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(ItemListView, DeactivatedProgramShowsEveryRowDeactivated)
{
    OpenList();
    CFolder& folder = AddFolder("F");
    AddItem(folder, "a");
    AddItem(folder, "b")->m_deactivated = 1;
    Show(folder);
    auto image = [this](int row) {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        m_view->SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    };
    EXPECT_EQ(image(0), 0);
    EXPECT_EQ(image(1), 1);
    CMainFrame main;   // no window: only its activation flag is read
    main.m_activated = 0;
    theApp.m_pMainWnd = &main;
    m_view->RefreshList();
    theApp.m_pMainWnd = nullptr;
    EXPECT_EQ(image(0), 1);
    EXPECT_EQ(image(1), 1);
}

TEST_F(ItemListView, PaneHidesAndShowsOneThirdToTwoThirds)
{
    OpenList();
    m_view->OnPreviewEditPane();
    EXPECT_EQ(m_frame->rows[0], 600);
    EXPECT_EQ(m_frame->rows[1], 0);
    EXPECT_EQ(AppProfile().GetProfileInt("Settings_General", "ShowPreviewPane", -1), 1u);
    m_view->OnPreviewEditPane();
    EXPECT_EQ(m_frame->rows[0], 200);
    EXPECT_EQ(m_frame->rows[1], 400);
    EXPECT_EQ(m_frame->minimums[1], 10);
    EXPECT_EQ(AppProfile().GetProfileInt("Settings_General", "ShowPreviewPane", -1), 0u);
}

TEST_F(ItemListView, StoredHiddenPaneIsAppliedToANewWindow)
{
    AppProfile().WriteProfileInt("Settings_General", "ShowPreviewPane", 1);
    OpenList();
    EXPECT_EQ(m_view->m_paneHidden, 1);
    EXPECT_EQ(m_frame->rows[1], 0);
}

TEST_F(ItemListView, TabKeysMoveBetweenThePanes)
{
    OpenList();
    m_view->SendMessage(WM_KEYUP, VK_TAB, 0);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    m_view->SendMessage(WM_KEYUP, VK_TAB, 0);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(m_frame->activated, (std::vector<std::string>{"pane", "tree"}));
}

} // namespace
