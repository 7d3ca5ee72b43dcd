// The list-control pieces under the item list: the text sort callbacks of the task and
// mouse-activation lists, and the full-row base's colours and focus repainting.

#include "ItemListFixture.h"

#include "kit/ListTextSort.h"
#include "ui/ListViewEx.h"

#include <algorithm>

namespace {

// Runs the sort callbacks and the CListViewEx base against real list windows. The sort test fills
// a plain two-column list, sets g_sortColumn, which has to happen before the sort, and then reads
// the rows back to see both their order and that each stayed whole. The CListViewEx tests put the
// view into a frame, send it the control's own messages and compare what it recorded with what the
// control answers. The focus test counts paints through a subclass while the focus moves between
// the list, its child and a sibling.
HWND MakeList(HWND parent)
{
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 400, 300, parent,
                                nullptr, nullptr, nullptr);
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA lvc = {};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.pszText = const_cast<char*>("c");
        lvc.cx = 100;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
    }
    return list;
}

std::string Text(HWND list, int row, int column)
{
    // LVM_GETITEMTEXT takes the row from wParam and needs no mask. The zeroed buffer makes a
    // missing row read as "".
    char text[64] = {};
    LVITEMA cell = {};
    cell.iSubItem = column;
    cell.pszText = text;
    cell.cchTextMax = sizeof(text);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return text;
}

TEST(SortCallbacks, ThousandRowsWithDuplicateTextsSortByTheRecordedColumn)
{
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND list = MakeList(parent);
    std::vector<std::string> texts;
    for (int row = 0; row < 1000; ++row) {
        // Column 1 holds the key: 74 distinct texts, upper and lower case among them.
        char key[16];
        // Parity and the remainder by 37 repeat together only every 74 rows: row 0 gives "k00",
        // row 37 "K00" and row 74 "k00" again. Each key thus occurs 13 or 14 times in the 1000
        // rows.
        wsprintfA(key, "%c%02d", row % 2 ? 'K' : 'k', row % 37);
        texts.push_back(key);
        char label[16];
        wsprintfA(label, "row%d", row);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = label;
        item.lParam = 5000 + row;   // data values that are not row numbers
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // Inserting an item sets the text of column 0 only; the key in column 1 needs a message of
        // its own.
        LVITEMA cell = {};
        cell.iSubItem = 1;
        cell.pszText = key;
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
    g_sortColumn = 1;
    // The second pass starts from the list the first one sorted, so the descending callback has to
    // turn a fully ordered list around.
    for (bool ascending : {true, false}) {
        SortListByColumnText(list, ascending ? CompareItemTextAscending : CompareItemTextDescending);
        std::vector<std::string> expected = texts;
        // Upper case comes first byte by byte, so "K36" stands before "k00"; a compare that
        // ignores case would mix the two groups. Rows with equal keys may stand in any order,
        // since only the key texts are compared.
        std::sort(expected.begin(), expected.end());   // byte-wise, with letter case
        if (!ascending)
            std::reverse(expected.begin(), expected.end());
        std::vector<std::string> shown;
        for (int row = 0; row < 1000; ++row)
            shown.push_back(Text(list, row, 1));
        EXPECT_EQ(shown, expected) << (ascending ? "ascending" : "descending");
        // Every row kept its own texts.
        for (int row = 0; row < 1000; ++row) {
            // The data value moves with its row and leads back to the label: 5007 must still stand
            // beside "row7". Texts and data that parted during the sort would show here.
            LVITEMA item = {};
            item.mask = LVIF_PARAM;
            item.iItem = row;
            SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            ASSERT_EQ(Text(list, row, 0), "row" + std::to_string(item.lParam - 5000));
        }
    }
    DestroyWindow(parent);
}

// Counts the paints the list gets.
class CountingList : public CListViewEx {
public:
    int paints = 0;

protected:
    void OnPaint() override
    {
        ++paints;
        // The base has to do the real painting: without it the update region would stay invalid
        // and WM_PAINT would keep coming.
        CListViewEx::OnPaint();
    }
};

class ListViewExTest : public ItemListTest {};

TEST_F(ListViewExTest, ColoursAreRecordedAndStillReachTheControl)
{
    auto* frame = new CFrameWnd;
    frame->CreateEx(0, RegisterPlainWindowClass(), "base", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), nullptr, 0);
    auto* list = new CListViewEx;
    list->CreateView(frame, kFirstPaneId, nullptr);
    // The system colours must be on record from creation, before any colour message has arrived.
    EXPECT_EQ(list->m_textColor, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(list->m_bkColor, GetSysColor(COLOR_WINDOW));
    // Three different colours, so that a value recorded in the wrong member is noticed.
    list->SendMessage(LVM_SETTEXTCOLOR, 0, RGB(1, 2, 3));
    list->SendMessage(LVM_SETTEXTBKCOLOR, 0, RGB(4, 5, 6));
    list->SendMessage(LVM_SETBKCOLOR, 0, RGB(7, 8, 9));
    EXPECT_EQ(list->m_textColor, RGB(1, 2, 3));
    EXPECT_EQ(list->m_textBkColor, RGB(4, 5, 6));
    EXPECT_EQ(list->m_bkColor, RGB(7, 8, 9));
    // These answers come through the control's own get messages; recording a colour without
    // passing the message on would fail here.
    EXPECT_EQ(list->SendMessage(LVM_GETTEXTCOLOR), static_cast<LRESULT>(RGB(1, 2, 3)));
    EXPECT_EQ(list->SendMessage(LVM_GETBKCOLOR), static_cast<LRESULT>(RGB(7, 8, 9)));
    // The recorded width has to follow a resize, so it is compared with the client area after the
    // new layout and not with a fixed number.
    frame->MoveWindow(CRect(0, 0, 640, 300));
    frame->RecalcLayout();
    CRect client;
    list->GetClientRect(&client);
    EXPECT_EQ(list->m_clientWidth, client.Width());
    // State images offset the rows only on systems before version 4.
    HIMAGELIST images = ImageList_Create(13, 13, ILC_COLOR24, 1, 1);
    // The offset is one image's 13 pixels, and it takes both an old version and an image list:
    // version 6 or a null list gives 0.
    EXPECT_EQ(StateImageOffsetFor(3, images), 13);
    EXPECT_EQ(StateImageOffsetFor(6, images), 0);
    EXPECT_EQ(StateImageOffsetFor(3, nullptr), 0);
    ImageList_Destroy(images);
    frame->DestroyWindow();
}

TEST_F(ListViewExTest, FocusFromOutsideRepaintsTheFocusedRowButNotFromAChild)
{
    auto* frame = new CFrameWnd;
    frame->CreateEx(0, RegisterPlainWindowClass(), "base", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), nullptr, 0);
    auto* list = new CountingList;
    list->CreateView(frame, kFirstPaneId, nullptr);
    list->SetViewType(LVS_REPORT);
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);
    LVCOLUMNA lvc = {};
    lvc.mask = LVCF_TEXT | LVCF_WIDTH;
    lvc.pszText = const_cast<char*>("c");
    lvc.cx = 100;
    list->SendMessage(LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&lvc));
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_STATE;
    item.pszText = const_cast<char*>("row");
    // The repaint on a focus change concerns the focused row, so the list needs one before there
    // is anything to count.
    item.state = item.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    list->SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // The two edits differ in their parent: this one belongs to the frame and is outside the list,
    // the next one is a child of the list itself.
    HWND sibling = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 250, 50, 20, frame->m_hWnd, nullptr, nullptr, nullptr);
    HWND child = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 100, 50, 20, list->m_hWnd, nullptr, nullptr, nullptr);
    // Lets the paints from showing the windows run out before the counting begins.
    PumpFor(50);

    list->SetFocus();
    PumpFor(20);
    // Taking the focus may itself have painted, so the count starts after that has settled.
    list->paints = 0;
    SetFocus(child);   // an in-place edit of the list: nothing to repaint
    EXPECT_EQ(list->paints, 0);
    list->SetFocus();
    // Coming back from the child is as quiet as going to it.
    EXPECT_EQ(list->paints, 0);
    SetFocus(sibling);   // leaving for another window: the focused row is repainted at once
    // No messages are pumped between the focus change and the check, so a repaint left waiting in
    // the queue would still count as 0.
    EXPECT_EQ(list->paints, 1);
    list->SetFocus();
    // The count runs on from the step before: one paint for leaving and one for returning from
    // outside make 2.
    EXPECT_EQ(list->paints, 2);
    frame->DestroyWindow();
}

} // namespace
