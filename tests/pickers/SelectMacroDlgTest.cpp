// The item picker on open documents of two document templates, driven through its real windows:
// its tabs, the rows of the mode, the restriction, OK with and without a chosen row, and the
// application state while it lives.
#include "tests/support/CommandDialogScript.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/ItemDocuments.h"
#include "tests/support/ListDriving.h"
#include "dialogs/pickers/SelectMacroDlg.h"
#include "fw/CWinApp.h"
#include "model/HotkeyText.h"
#include "platform/AppState.h"

#include <string>
#include <vector>

namespace {

using dialog_script::Click;

// Constructed during static initialisation, so an application object exists before the first test
// runs a dialog.
class PickerApp : public CWinApp {
public:
    PickerApp() : CWinApp("Picker tests") {}
} g_app;

class SelectMacroDlgTest : public ItemDocumentsTest {
protected:
    // Two templates, because the tests open documents through both m_firstTemplate and
    // m_secondTemplate.
    SelectMacroDlgTest() : ItemDocumentsTest(2) {}

    // Hides the base class's Add and calls it by its qualified name; without the qualifier it
    // would call itself without end. The description and key shortcut set here give the last
    // columns something to show.
    CItem* Add(COrbKeysDoc* document, const char* name, const char* text, int isTemplate = 0)
    {
        CItem* item = ItemDocumentsTest::Add(document, name, text, isTemplate);
        item->m_description = CString("about ") + name;
        item->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');
        return item;
    }
};

// The chosen item lies in the second document, so the dialog has to switch tabs and report that
// document. What the windows show is copied into locals while the dialog runs and checked after it
// has closed, when its windows are gone.
TEST_F(SelectMacroDlgTest, EveryDocumentHasATabAndTheChosenItemComesBackWithItsDocument)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    COrbKeysDoc* two = Open(m_secondTemplate, "Two");
    Add(one, "alpha", "aa");
    // Its empty text shortcut puts it ahead of alpha's "aa" in the expected rows, although alpha
    // comes first both by name and by order of adding.
    Add(one, "bare", "");
    Add(one, "pattern", "tt", 1);
    CItem* charlie = Add(two, "charlie", "cc");

    CSelectMacroDlg dlg;
    // Set before the dialog runs; a dialog left as constructed would list templates instead.
    dlg.m_mode = SelectItems;
    std::vector<std::string> tabs, firstRows, secondRows, cells, headers;
    std::vector<int> widths;
    std::string title;
    bool rowZeroChosen = false, listFocused = false;
    int stateWhileOpen = -1;
    INT_PTR result = RunDialog<CSelectMacroDlg>(dlg, [&](CSelectMacroDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST);
        stateWhileOpen = CurrentAppState();
        tabs = TabLabels(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS));
        title = d.GetWindowText().GetString();
        for (int column = 0; column < kSelectMacroColumns; ++column) {
            char text[64] = "";
            LVCOLUMNA entry = {};
            // The mask names the fields to be filled in; pszText and cchTextMax lend the buffer
            // the header text is copied to.
            entry.mask = LVCF_TEXT | LVCF_WIDTH;
            entry.pszText = text;
            entry.cchTextMax = sizeof(text);
            ListView_GetColumn(list, column, &entry);
            headers.push_back(text);
            widths.push_back(entry.cx);
        }
        // Read before the tab is clicked, because the same list window then shows the second
        // document's rows.
        firstRows = Column(list);
        // Row 1 is alpha, since bare takes row 0.
        for (int column = 0; column < kSelectMacroColumns; ++column)
            cells.push_back(Cell(list, 1, column));
        // Comparing with both bits demands that row 0 is selected and focused; a plain non-zero
        // test would pass with just one of them.
        rowZeroChosen = ListView_GetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
        listFocused = GetFocus() == list;
        ClickTab(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS), 1);
        secondRows = Column(list);
        // Charlie is the only row under the second tab, so row 0 is the item expected back.
        SelectOnly(list, 0);
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(stateWhileOpen, StateDialog);
    EXPECT_EQ(tabs, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(title, "Select Macro name");
    EXPECT_EQ(headers, (std::vector<std::string>{"Name", "Text Shortcut", "Key Shortcut", "Macro", "Description"}));
    EXPECT_EQ(widths, (std::vector<int>{120, 95, 95, 80, 120}));
    // Items without a text shortcut are listed, templates never.
    EXPECT_EQ(firstRows, (std::vector<std::string>{"bare", "alpha"}));
    // The trailing spaces belong to the expected cell text. The macro text comes from the base
    // class's Add.
    EXPECT_EQ(cells, (std::vector<std::string>{"alpha", "aa", "Ctrl + K ", "macro of alpha ", "about alpha "}));
    EXPECT_TRUE(rowZeroChosen);
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(secondRows, (std::vector<std::string>{"charlie"}));
    EXPECT_EQ(dlg.m_chosenItem, charlie);
    // m_document was not set before the run, so this value was written by the dialog.
    EXPECT_EQ(dlg.m_document, two);
}

// Both documents come from the same template, so the missing tab shows that the restriction goes
// by document and not by template. Of the two items in the remaining document only the template
// may be listed.
TEST_F(SelectMacroDlgTest, ARestrictionLeavesOneTabAndTemplateModeListsTemplates)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    COrbKeysDoc* two = Open(m_firstTemplate, "Two");
    Add(one, "alpha", "aa");
    Add(two, "plain", "pp");
    Add(two, "pattern", "tt", 1);

    CSelectMacroDlg dlg;   // the mode after construction: templates
    // Has to be in place before the dialog runs, since the tabs are read as soon as it is up.
    dlg.m_document = two;
    std::vector<std::string> tabs, rows;
    std::string title;
    RunDialog<CSelectMacroDlg>(dlg, [&](CSelectMacroDlg& d) {
        tabs = TabLabels(d.GetDlgItemHandle(IDC_SELECT_MACRO_TABS));
        rows = Column(d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST));
        title = d.GetWindowText().GetString();
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(tabs, (std::vector<std::string>{"Two"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"pattern"}));
    EXPECT_EQ(title, "Select Macro");
}

// Covers three presses of OK: with no row selected, with the second row selected, and on a
// document without items. A refused OK must leave the dialog open, which is seen from its window
// still being visible.
TEST_F(SelectMacroDlgTest, OkTakesTheSelectedRowAndNeedsOne)
{
    COrbKeysDoc* one = Open(m_firstTemplate, "One");
    Add(one, "alpha", "aa");
    CItem* beta = Add(one, "beta", "bb");
    COrbKeysDoc* empty = Open(m_firstTemplate, "Empty");

    CSelectMacroDlg dlg;
    dlg.m_mode = SelectItems;
    bool openAfterRefusal = false;
    INT_PTR result = RunDialog<CSelectMacroDlg>(dlg, [&](CSelectMacroDlg& d) {
        HWND list = d.GetDlgItemHandle(IDC_SELECT_MACRO_LIST);
        // Index -1 matches no row, which leaves the list without a selection.
        SelectOnly(list, -1);
        Click(d, IDOK);
        openAfterRefusal = IsWindowVisible(d.m_hWnd) != FALSE;
        // The mark stays on the first row while the second is the one selected.
        SelectOnly(list, 1);
        // A dialog that went by the mark would return alpha from row 0; the selected row 1 is
        // beta.
        ListView_SetSelectionMark(list, 0);
        Click(d, IDOK);
    });
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_chosenItem, beta);

    CSelectMacroDlg onEmpty;
    onEmpty.m_mode = SelectItems;
    // Restricts the dialog to the document without items, so there is no row that OK could take.
    onEmpty.m_document = empty;
    bool emptyStayed = false;
    result = RunDialog<CSelectMacroDlg>(onEmpty, [&](CSelectMacroDlg& d) {
        Click(d, IDOK);
        emptyStayed = IsWindowVisible(d.m_hWnd) != FALSE;
        // After the refused OK the dialog still has to be ended, or RunDialog would not return.
        Click(d, IDCANCEL);
    });
    EXPECT_TRUE(emptyStayed);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(onEmpty.m_chosenItem, nullptr);
}

// The dialog is never run here, so the state changes come from its constructor and destructor
// alone.
TEST_F(SelectMacroDlgTest, TheStateIsThreeFromConstructionToDestruction)
{
    {
        // The inner block ends the dialog's lifetime before the state is checked again.
        CSelectMacroDlg dlg;
        EXPECT_EQ(CurrentAppState(), StateDialog);
    }
    EXPECT_EQ(CurrentAppState(), StateActive);
}

} // namespace
