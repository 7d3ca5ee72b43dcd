// The mouse-activation manager driven through its real window: tabs and rows of the open
// documents, the opener's preset, what selecting, the radios, "Disabled" and Apply do to the item
// and its document, Delete with both answers, the column sort, and the wizard's end.
#include "MouseActFixture.h"
#include "dialogs/mouse/MouseActivationsDlg.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "engine/HookLibrary.h"
#include "model/ItemRegistries.h"
#include "fw/CPropertySheet.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "kit/ListTextSort.h"
#include "platform/AppState.h"
#include "platform/HelpSeam.h"
#include "platform/Seams.h"

#include <functional>

namespace {

// Globals because the message box replacement is a lambda without captures. SetUp empties the
// questions but leaves the answer as the last test set it, so a test that expects a question has
// to set g_answer itself.
int g_answer = IDNO;
std::vector<std::string> g_questions;

class ManagerTest : public MouseActFixture {
protected:
    void SetUp() override
    {
        MouseActFixture::SetUp();
        g_questions.clear();
        g_prompts.messageBox = [](HWND, const char* text, const char*, UINT) {
            g_questions.push_back(text);
            return g_answer;
        };
    }
    void TearDown() override
    {
        // The override is static and would otherwise reach into the next test that runs a property
        // sheet.
        CPropertySheet::SetModalOverride(nullptr);
        ResetSeams();
        MouseActFixture::TearDown();
    }
};

HWND List(HWND dialog)
{
    return GetDlgItem(dialog, IDC_MA_LIST);
}

using dialog_script::Enabled;

TEST_F(ManagerTest, OpensOnTheOpenersDocumentWithItsItemSelectedAndHoldsTheDialogState)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two", true);
    AddActive(one, "first", "f1", GestureLeft, GestureButtonLeft);
    AddActive(two, "bare", "", GestureUp, GestureButtonRight);
    CItem* wanted = AddActive(two, "wanted", "w2", GestureDown, GestureButtonMiddle,
                              static_cast<int>(MakeHotkey(HotkeyCtrl, VK_CONTROL)));
    Add(two, "plain", "p2");

    // The dialog's controls exist only while the scenario runs, so it copies what it sees into
    // these variables and the checks follow afterwards.
    int stateWhileOpen = -1;
    std::vector<std::string> names, moves;
    int selectedTab = -1;
    std::string keys;
    bool listFocused = false, wantedSelected = false, downChecked = false, middleChecked = false,
         applyEnabled = true;
    {
        // The inner block destroys the dialog before the checks, so the application state compared
        // with StateActive is the one left after the dialog is gone.
        CMouseActivationsDlg dlg;
        // The opener's preset names the document by its title and the item by pointer; both have
        // to be set before the dialog runs, as they decide the first tab and the selected row.
        dlg.m_showTitle = "Two";
        dlg.m_presetItem = wanted;
        RunDialogScenario(dlg, [&](HWND d) {
            stateWhileOpen = CurrentAppState();
            selectedTab = TabCtrl_GetCurSel(GetDlgItem(d, IDC_MA_TABS));
            names = Column(List(d), 0);
            moves = Column(List(d), 1);
            int row = SelectedRow(List(d));
            // SelectedRow can be negative when nothing is selected, so the row is tested before
            // its cell is read.
            wantedSelected = row >= 0 && Cell(List(d), row, 0) == "wanted";
            listFocused = GetFocus() == List(d);
            char text[64] = "";
            GetDlgItemTextA(d, IDC_MA_KEYS, text, sizeof(text));
            keys = text;
            downChecked = Checked(d, IDC_MA_DOWN);
            middleChecked = Checked(d, IDC_MA_BUTTON_MIDDLE);
            applyEnabled = Enabled(d, IDC_MA_APPLY);
            Click(d, IDCANCEL);
        });
    }
    EXPECT_EQ(stateWhileOpen, StateDialog);
    EXPECT_EQ(CurrentAppState(), StateActive);
    // "Two" was opened second and so has tab 1; tab 0 would mean that the preset title was
    // ignored.
    EXPECT_EQ(selectedTab, 1);
    EXPECT_EQ(names.size(), 2u);   // the item without a text shortcut too, never one without activation
    EXPECT_NE(std::find(names.begin(), names.end(), "bare"), names.end());
    EXPECT_NE(std::find(moves.begin(), moves.end(), "Down and Middle Button"), moves.end());
    EXPECT_TRUE(wantedSelected);
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(keys, std::string(HotkeyToText(MakeHotkey(HotkeyCtrl, VK_CONTROL))));
    EXPECT_TRUE(downChecked);
    EXPECT_TRUE(middleChecked);
    // Filling the radios and the key field from the selected item must not count as a change by
    // the user, or merely opening the manager would offer Apply.
    EXPECT_FALSE(applyEnabled);
    EXPECT_FALSE(two->IsModified());
}

TEST_F(ManagerTest, ARadioEnablesApplyWhichWritesTheItemAndMarksItsDocument)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* item = AddActive(document, "mover", "mv", GestureRight, GestureButtonRight);
    std::vector<bool> applyAfter;
    std::string rowMove;
    CMouseActivationsDlg dlg;
    RunDialogScenario(dlg, [&](HWND d) {
        EXPECT_EQ(Cell(List(d), 0, 1), "Right and Right Button");
        applyAfter.push_back(Enabled(d, IDC_MA_APPLY));   // nothing selected: a radio does nothing
        Click(d, IDC_MA_UP);
        applyAfter.push_back(Enabled(d, IDC_MA_APPLY));
        // Selecting the row loads the item into the controls; from here on a radio click belongs
        // to an item and can enable Apply.
        SelectOnly(List(d), 0);
        applyAfter.push_back(Enabled(d, IDC_MA_APPLY));
        Click(d, IDC_MA_UP);
        Click(d, IDC_MA_BUTTON_LEFT);
        applyAfter.push_back(Enabled(d, IDC_MA_APPLY));
        Click(d, IDC_MA_APPLY);
        applyAfter.push_back(Enabled(d, IDC_MA_APPLY));
        rowMove = Cell(List(d), 0, 1);
        // Apply has already written the item, so leaving with Cancel does not take the change
        // back.
        Click(d, IDCANCEL);
    });
    // The five readings in order: at opening, after a radio without a selection, after selecting
    // the row, after the two radios, and after Apply. Only the fourth has something left to write.
    EXPECT_EQ(applyAfter, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(item->m_mouseActivation->m_direction, GestureUp);
    EXPECT_EQ(item->m_mouseActivation->m_button, GestureButtonLeft);
    // The row rewritten by Apply says "Left Button", whereas rows filled when the dialog opens say
    // "Left Click", as the column sort test shows.
    EXPECT_EQ(rowMove, "Up and Left Button");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ManagerTest, DisabledGreysTheGestureControlsAndOkWritesIt)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* item = AddActive(document, "switch", "sw", GestureLeft, GestureButtonLeft);
    // Both lists collect the exceptions: greyed takes the controls still enabled after disabling,
    // enabledAgain those still grey after enabling. Empty is the good result for both.
    std::vector<int> greyed, enabledAgain;
    CMouseActivationsDlg dlg;
    INT_PTR result = RunDialogScenario(dlg, [&](HWND d) {
        SelectOnly(List(d), 0);
        Click(d, IDC_MA_DISABLED);
        for (int id : kGestureControls) {
            if (Enabled(d, id))
                greyed.push_back(id);
        }
        EXPECT_TRUE(Enabled(d, IDC_MA_APPLY));
        Click(d, IDC_MA_DISABLED);
        for (int id : kGestureControls) {
            if (!Enabled(d, id))
                enabledAgain.push_back(id);
        }
        // The third click on the check box. On, off, on leaves it checked, and OK then has to
        // write m_disabled as 1 without Apply having been pressed.
        Click(d, IDC_MA_DISABLED);
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(greyed.empty()) << "still enabled: " << greyed.size();
    EXPECT_TRUE(enabledAgain.empty());
    ASSERT_NE(item->m_mouseActivation, nullptr);
    EXPECT_EQ(item->m_mouseActivation->m_disabled, 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ManagerTest, DeleteAsksAndNoKeepsTheRowWhileYesTakesTheActivation)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* keep = AddActive(document, "keep", "kk", GestureLeft, GestureButtonLeft);
    std::vector<int> rows;
    CMouseActivationsDlg dlg;
    RunDialogScenario(dlg, [&](HWND d) {
        SelectOnly(List(d), 0);
        g_answer = IDNO;
        // The list's Delete key is imitated by sending its notification straight to the dialog, so
        // the test depends neither on the keyboard focus nor on real key input.
        NMLVKEYDOWN key = {};
        key.hdr.hwndFrom = List(d);
        key.hdr.idFrom = IDC_MA_LIST;
        key.hdr.code = LVN_KEYDOWN;
        key.wVKey = VK_DELETE;
        SendMessageA(d, WM_NOTIFY, IDC_MA_LIST, reinterpret_cast<LPARAM>(&key));
        rows.push_back(ListView_GetItemCount(List(d)));
        // The same notification again with the other answer: the row survived the "No", is still
        // selected and can be deleted now.
        g_answer = IDYES;
        SendMessageA(d, WM_NOTIFY, IDC_MA_LIST, reinterpret_cast<LPARAM>(&key));
        rows.push_back(ListView_GetItemCount(List(d)));
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(g_questions, (std::vector<std::string>{"Are you sure you want to DELETE this mouse activation?",
                                                     "Are you sure you want to DELETE this mouse activation?"}));
    // One row left after "No", none after "Yes".
    EXPECT_EQ(rows, (std::vector<int>{1, 0}));
    EXPECT_EQ(keep->m_mouseActivation, nullptr);
    // Deleting takes effect at once and marks the document; the Cancel that follows does not bring
    // the activation back.
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ManagerTest, AColumnClickSortsByItsTextsAscendingThenDescending)
{
    COrbKeysDoc* document = Open("Doc");
    AddActive(document, "b", "x1", GestureLeft, GestureButtonLeft);
    AddActive(document, "A", "x2", GestureUp, GestureButtonRight);
    AddActive(document, "c", "x3", GestureDown, GestureButtonMiddle);
    std::vector<std::string> ascending, descending, byMove;
    int sortColumn = -1;
    CMouseActivationsDlg dlg;
    RunDialogScenario(dlg, [&](HWND d) {
        auto clickColumn = [&](int column) {
            NMLISTVIEW click = {};
            click.hdr.hwndFrom = List(d);
            click.hdr.idFrom = IDC_MA_LIST;
            click.hdr.code = LVN_COLUMNCLICK;
            // A column click concerns no row, so the list view sends -1 as the item and the
            // column's index as the subitem.
            click.iItem = -1;
            click.iSubItem = column;
            SendMessageA(d, WM_NOTIFY, IDC_MA_LIST, reinterpret_cast<LPARAM>(&click));
        };
        clickColumn(0);
        ascending = Column(List(d), 0);
        clickColumn(0);
        descending = Column(List(d), 0);
        // Column 1 has not been clicked yet, so it starts at ascending even though column 0 was
        // left descending.
        clickColumn(1);
        byMove = Column(List(d), 1);
        // Read while the dialog is still open: the shared sort column has to follow the last
        // header clicked.
        sortColumn = g_sortColumn;
        Click(d, IDCANCEL);
    });
    // Byte-wise with letter case, as the item list's compare routines.
    EXPECT_EQ(ascending, (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(descending, (std::vector<std::string>{"c", "b", "A"}));
    // Ordered by the text shown in the cell: Down, Left, Up belong to the items c, b, A, which is
    // neither the order of adding nor that of the names.
    EXPECT_EQ(byMove, (std::vector<std::string>{"Down and Middle Button", "Left and Left Click", "Up and Right Button"}));
    EXPECT_EQ(sortColumn, 1);
}

TEST_F(ManagerTest, AnotherTabForgetsTheSelectedItemSoApplyCannotWriteIntoIt)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two");
    CItem* first = AddActive(one, "first", "f1", GestureLeft, GestureButtonLeft);
    AddActive(two, "second", "s2", GestureLeft, GestureButtonLeft);
    bool applyAfterTab = true;
    std::vector<std::string> secondRows;
    CMouseActivationsDlg dlg;
    INT_PTR result = RunDialogScenario(dlg, [&](HWND d) {
        SelectOnly(List(d), 0);
        // Leaves a change pending on "first"; without it the OK below would have nothing to write
        // and the test would prove nothing.
        Click(d, IDC_MA_UP);
        ClickTab(GetDlgItem(d, IDC_MA_TABS), 1);
        secondRows = Column(List(d), 0);
        applyAfterTab = Enabled(d, IDC_MA_APPLY);
        // OK writes pending changes, as the test of "Disabled" shows, so this is where a
        // remembered item from the other tab would get the Up direction.
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(secondRows, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(applyAfterTab);
    // Still the direction it was created with: changing the tab dropped the pending Up.
    EXPECT_EQ(first->m_mouseActivation->m_direction, GestureLeft);
    EXPECT_FALSE(one->IsModified());
    EXPECT_FALSE(two->IsModified());
}

// The modal override receives only the sheet, so the test hands over the item and its document
// through these globals and has to fill them before pressing New.
CItem* g_wizardGives = nullptr;
COrbKeysDoc* g_wizardDocument = nullptr;

// Runs in place of the wizard's modal loop and leaves behind what a finished wizard would: a
// chosen item with its document, an activation on that item, and the finish id as result. The cast
// to a reference throws if the manager opens some other kind of sheet.
INT_PTR FinishGivingAnActivation(CPropertySheet& sheet)
{
    auto& wizard = dynamic_cast<CMouseActiveWizSheet&>(sheet);
    EXPECT_EQ(wizard.GetTitle(), "Mouse activation wizard");
    // Started from the manager the wizard begins on its first page, because no item has been
    // chosen yet.
    EXPECT_EQ(wizard.GetActiveIndex(), 0);
    wizard.ChooseItem(g_wizardGives, g_wizardDocument);
    g_wizardGives->m_mouseActivation = new CMouseActiveItem;
    return ID_WIZFINISH;
}

TEST_F(ManagerTest, AFinishedWizardShowsItsDocumentsTabWithTheNewRowAndMarksIt)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two");
    AddActive(one, "first", "f1", GestureLeft, GestureButtonLeft);
    g_wizardGives = Add(two, "newcomer", "n2");
    g_wizardDocument = two;
    // Has to be in place before New is clicked, or the real wizard would open and wait for input.
    CPropertySheet::SetModalOverride(&FinishGivingAnActivation);
    int tab = -1;
    std::vector<std::string> rows;
    CMouseActivationsDlg dlg;
    RunDialogScenario(dlg, [&](HWND d) {
        Click(d, IDC_MA_NEW);
        tab = TabCtrl_GetCurSel(GetDlgItem(d, IDC_MA_TABS));
        rows = Column(List(d), 0);
        Click(d, IDCANCEL);
    });
    // "Two" has tab 1, and the manager opened without a preset, so it has to move to the tab of
    // the document the wizard reports.
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(rows, (std::vector<std::string>{"newcomer"}));
    // The mark has to be there although the manager itself is left with Cancel: the finished
    // wizard already changed the item.
    EXPECT_TRUE(two->IsModified());
    EXPECT_FALSE(one->IsModified());
}

// The hook library's switches as the library holds them: -1 until the program set one.
struct MouseSwitches {
    static inline int any = -1, right = -1, middle = -1;
    static void Install()
    {
        // The members are static and outlive a test, so each installation starts again from -1; a
        // switch that was never called then shows up as -1 and not as an old value.
        any = right = middle = -1;
        g_hookApi.isEnableMA = [] { return 1; };
        g_hookApi.enableMA = [](int on) { any = on; };
        g_hookApi.enableRMouseMA = [](int on) { right = on; };
        g_hookApi.enableMMouseMA = [](int on) { middle = on; };
    }
    static std::vector<int> Now() { return {any, right, middle}; }
};

// Finds a row by the text in its first column, so that tests need not assume an order of rows; -1
// when no row has that name.
int RowNamed(HWND list, const char* name)
{
    std::vector<std::string> names = Column(list, 0);
    auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

// After each change the library watches exactly the buttons of the enabled activations: EnableMA,
// EnableRMouseMA and EnableMMouseMA as {any, right, middle}.
TEST_F(ManagerTest, AppliedChangesSwitchTheLibrarysMouseButtons)
{
    COrbKeysDoc* document = Open("Doc");
    // Items of an open document are in GlobalItemList, where the refresh finds them.
    CItem* items[] = {AddActive(document, "lefty", "lf", GestureLeft, GestureButtonLeft),
                      AddActive(document, "middle", "md", GestureUp, GestureButtonMiddle)};
    for (CItem* item : items)
        GlobalItemList.AddTail(item);
    // Installed before the dialog runs, so that the calls its changes cause arrive in the
    // replacements.
    MouseSwitches::Install();
    std::vector<std::vector<int>> switches;
    CMouseActivationsDlg dlg;
    INT_PTR result = RunDialogScenario(dlg, [&](HWND d) {
        SelectOnly(List(d), RowNamed(List(d), "middle"));
        Click(d, IDC_MA_BUTTON_RIGHT);
        Click(d, IDC_MA_APPLY);
        switches.push_back(MouseSwitches::Now());
        SelectOnly(List(d), RowNamed(List(d), "lefty"));
        Click(d, IDC_MA_DISABLED);
        Click(d, IDC_MA_APPLY);
        switches.push_back(MouseSwitches::Now());
        SelectOnly(List(d), RowNamed(List(d), "middle"));
        Click(d, IDC_MA_BUTTON_MIDDLE);
        Click(d, IDC_MA_APPLY);
        switches.push_back(MouseSwitches::Now());
        // "middle" is still selected after Apply, so this click disables it without selecting the
        // row again.
        Click(d, IDC_MA_DISABLED);
        Click(d, IDOK);
    });
    // Read after the dialog has closed, because the last change is written by OK.
    switches.push_back(MouseSwitches::Now());
    EXPECT_EQ(result, IDOK);
    // The left button has no switch of its own and shows only in the first number. That number
    // falls to 0 in the last row alone, where neither of the two activations is enabled.
    EXPECT_EQ(switches, (std::vector<std::vector<int>>{
                            {1, 1, 0},   // the middle button's activation moved to the right button
                            {1, 1, 0},   // the left one disabled: the right one still watched
                            {1, 0, 1},   // back on the middle button
                            {0, 0, 0},   // both disabled: nothing is watched
                        }));
    UnloadHookLibrary();
    // The global list outlives this test, so items left in it would still be found by later tests.
    for (CItem* item : items)
        GlobalItemList.Remove(item);
}

TEST_F(ManagerTest, HelpOpensItsContext)
{
    Open("Doc");
    // Static so that the lambda without captures can write to it.
    static DWORD_PTR context = 0;
    HelpSeam saved = g_help;
    g_help.htmlHelp = [](HWND, const char*, UINT, DWORD_PTR data) -> HWND {
        context = data;
        // The replacement only records the context and returns no window, so no help viewer opens
        // during the test.
        return nullptr;
    };
    CMouseActivationsDlg dlg;
    RunDialogScenario(dlg, [&](HWND d) {
        Click(d, IDC_MA_HELP);
        Click(d, IDCANCEL);
    });
    g_help = saved;
    EXPECT_EQ(context, 94u);
}

} // namespace
