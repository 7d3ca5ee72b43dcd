/*
 * Works the dialog that composes a <qlist> tag through its controls and compares the text it
 * returns with the tag expected. A scenario is a function that gets the window of an open dialog;
 * where one dialog opens another, scenarios are queued under the dialog's resource id and used up
 * in order, one per opening. The item picker is replaced by prepared answers and message boxes are
 * collected, both in globals. A queue is installed before the dialog runs, and the hook is removed
 * afterwards.
 */
#include "QuickListDialogsFixture.h"

#include "dialogs/quicklist/InsertQuickListDlg.h"
#include "dialogs/syntax/CommandDialogs.h"
#include "model/Item.h"
#include "res/resource.h"

namespace {

// The help text the dialog starts with; it appears in the expected tag wherever a test leaves that
// field alone.
const char kHelp[] = "Press or click the Shortcut/Hotkey below to run the macro.";

// Adds a row through Add and the item dialog: the name typed, then "?" for the shortcut.
DialogScenario AddRow(const char* name, bool pick)
{
    return [=](HWND item) {
        Type(item, IDC_QLIST_ITEM_NAME, name);
        if (pick)
            Click(item, IDC_CMD_BROWSE);
        Click(item, IDOK);
    };
}

}  // namespace

TEST_F(QuickListDialogsTest, UntouchedDialogInsertsTheDefaultsWithNoRows)
{
    CInsertQuickListDlg dialog;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        EXPECT_EQ("QuickList", Text(window, IDC_QLIST_TITLE));
        EXPECT_EQ(kHelp, Text(window, IDC_QUICKLIST_HELP));
        // The list offers six choices for the visible rows. The tag carries a number and not the
        // choice's index or text: "All" is written as 30, the second choice as 10 and the first as
        // 5.
        EXPECT_EQ(6, Count(window, IDC_QLIST_ROWS));
        EXPECT_EQ("All", Entry(window, IDC_QLIST_ROWS, Selection(window, IDC_QLIST_ROWS)));
        EXPECT_TRUE(Checked(window, IDC_QLIST_NONE));
        EXPECT_TRUE(Enabled(window, IDC_QLIST_X) && Enabled(window, IDC_QLIST_Y));
        EXPECT_EQ((std::vector<std::string>{}), ListRows(window, IDC_QUICKLIST_LIST));
        Click(window, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    // No row was added, so the tag ends after the help text, with no trailing comma.
    EXPECT_EQ(std::string("<qlist>(3, 30, 100, 100, 0, 0, 0, \"QuickList\", \"") + kHelp + "\")",
              dialog.m_result.GetString());
}

TEST_F(QuickListDialogsTest, RowsAreAddedEditedMovedAndRemovedInTheList)
{
    CItem signature, address, phone;
    signature.m_textShortcut = "sig1";
    signature.m_name = "Signature";
    address.m_textShortcut = "adr";
    address.m_name = "Address";
    phone.m_textShortcut = "ph";
    phone.m_name = "Phone";
    // The answers are used in the order of the clicks on the picker button, not by row. The third
    // row is entered by hand without it, so the third answer, Phone, goes to the first edit.
    g_pickerAnswers = {&signature, &address, &phone};

    CInsertQuickListDlg dialog;
    std::vector<std::vector<std::string>> lists;
    std::vector<int> selections;
    ScenarioQueue scenarios;
    // One scenario for each time the item dialog opens: three for Add and two for Edit. The Edit
    // click without a selection further down must open nothing, as no scenario is left for it.
    scenarios[IDD_QUICKLIST_ITEM] = {AddRow("typed over", true), AddRow("Address", true), AddRow("By hand", false),
                                     // Edit: the row's texts are preset; the picker's item replaces them.
                                     [&](HWND item) {
                                         EXPECT_EQ("By hand", Text(item, IDC_QLIST_ITEM_NAME));
                                         EXPECT_EQ("", Text(item, IDC_QLIST_ITEM_SHORTCUT));
                                         Click(item, IDC_CMD_BROWSE);
                                         Click(item, IDOK);
                                     },
                                     // Edit cancelled: the row stays.
                                     [&](HWND item) { Click(item, IDCANCEL); }};
    scenarios[IDD_INSERT_QUICKLIST] = {[&](HWND window) {
        for (int i = 0; i < 3; ++i) {
            Click(window, IDC_QLIST_ADD);
            // A new row becomes the selected one, giving 0, 1 and 2, so the Edit that follows
            // needs no selection of its own.
            selections.push_back(SelectedListRow(window, IDC_QUICKLIST_LIST));
        }
        lists.push_back(ListRows(window, IDC_QUICKLIST_LIST));
        Click(window, IDC_QLIST_EDIT);   // the new row is still selected
        // The edited row moves from 2 to 1 to 0, and the selection moves with it; otherwise the
        // second click would move a different row.
        Click(window, IDC_QLIST_UP);
        Click(window, IDC_QLIST_UP);
        Click(window, IDC_QLIST_UP);   // already the first: nothing
        selections.push_back(SelectedListRow(window, IDC_QUICKLIST_LIST));
        lists.push_back(ListRows(window, IDC_QUICKLIST_LIST));
        // Row 1 is Signature by now. It changes places with Address, and stays selected for the
        // Edit that is cancelled.
        SelectListRow(window, IDC_QUICKLIST_LIST, 1);
        Click(window, IDC_QLIST_DOWN);
        Click(window, IDC_QLIST_DOWN);   // already the last
        Click(window, IDC_QLIST_EDIT);
        lists.push_back(ListRows(window, IDC_QUICKLIST_LIST));
        // Address is at index 1 after the move and is the row removed.
        SelectListRow(window, IDC_QUICKLIST_LIST, 1);
        Click(window, IDC_QLIST_REMOVE);
        // Without a selection the buttons do nothing.
        Click(window, IDC_QLIST_EDIT);
        Click(window, IDC_QLIST_UP);
        Click(window, IDC_QLIST_REMOVE);
        lists.push_back(ListRows(window, IDC_QUICKLIST_LIST));
        Choose(window, IDC_QLIST_ROWS, 0);
        Click(window, IDC_QLIST_ALPHA);
        Type(window, IDC_QLIST_TITLE, "Mail");
        Type(window, IDC_QUICKLIST_HELP, "Pick one");
        Type(window, IDC_QLIST_X, "40");
        Type(window, IDC_QLIST_Y, "60");
        Click(window, IDC_QLIST_ALWAYS_ON_TOP);
        Click(window, IDC_QLIST_REMAIN_OPEN);
        Click(window, IDOK);
    }};
    DriveDialogs(scenarios);
    INT_PTR result = dialog.DoModal();
    // The hook is global; left in place, it would act on the dialogs of later tests with a queue
    // that no longer exists.
    SetDialogTestHook(nullptr);

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0}), selections);
    ASSERT_EQ(4u, lists.size());
    EXPECT_EQ((std::vector<std::string>{"Signature|sig1", "Address|adr", "By hand|"}), lists[0]);
    EXPECT_EQ((std::vector<std::string>{"Phone|ph", "Signature|sig1", "Address|adr"}), lists[1]);
    EXPECT_EQ((std::vector<std::string>{"Phone|ph", "Address|adr", "Signature|sig1"}), lists[2]);
    EXPECT_EQ((std::vector<std::string>{"Phone|ph", "Signature|sig1"}), lists[3]);
    // The tag puts the shortcut before the name, the reverse of the list's columns: the row
    // "Phone|ph" becomes "ph", "Phone".
    EXPECT_STREQ("<qlist>(2, 5, 40, 60, 0, 1, 1, \"Mail\", \"Pick one\", \"ph\", \"Phone\", \"sig1\", \"Signature\")",
                 dialog.m_result);
    EXPECT_TRUE(g_quickListMessages.empty());
}

TEST_F(QuickListDialogsTest, PresetCentreAndRowsReopenAsTheyWere)
{
    CInsertQuickListDlg dialog;
    // The two vectors run in parallel: the shortcut and the name at the same index make one row.
    dialog.m_presetShortcuts = {"a1", "a2", "a3"};
    dialog.m_presetNames = {"One", "Two", "Three"};
    dialog.m_useMousePosition = 2;
    dialog.m_numberingIndex = QuickListNumeric;
    dialog.m_rowsIndex = 1;
    bool centred = false, xyMouseDisabled = false, enabledAgain = false;
    std::vector<std::string> rows;
    RunDialogScenario(dialog, [&](HWND window) {
        rows = ListRows(window, IDC_QUICKLIST_LIST);
        centred = Checked(window, IDC_QLIST_CENTRE) && !Checked(window, IDC_QLIST_USE_MOUSE);
        // Centre and mouse exclude each other, and either one makes the coordinates meaningless.
        // The chosen box itself must stay enabled, or the choice could not be taken back.
        xyMouseDisabled = !Enabled(window, IDC_QLIST_X) && !Enabled(window, IDC_QLIST_Y) &&
                          !Enabled(window, IDC_QLIST_USE_MOUSE) && Enabled(window, IDC_QLIST_CENTRE);
        // Clears the centre box, which frees the others; the mouse box then locks them again, so
        // the fifth number changes from the preset 2 to 1.
        Click(window, IDC_QLIST_CENTRE);
        enabledAgain = Enabled(window, IDC_QLIST_X) && Enabled(window, IDC_QLIST_USE_MOUSE);
        Click(window, IDC_QLIST_USE_MOUSE);
        EXPECT_FALSE(Enabled(window, IDC_QLIST_X) || Enabled(window, IDC_QLIST_CENTRE));
        Click(window, IDOK);
    });
    EXPECT_EQ((std::vector<std::string>{"One|a1", "Two|a2", "Three|a3"}), rows);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(xyMouseDisabled);
    EXPECT_TRUE(enabledAgain);
    // The coordinates are written as 100, 100 although their fields are disabled, since the tag
    // needs all seven numbers.
    EXPECT_STREQ((std::string("<qlist>(1, 10, 100, 100, 1, 0, 0, \"QuickList\", \"") + kHelp +
                  "\", \"a1\", \"One\", \"a2\", \"Two\", \"a3\", \"Three\")")
                     .c_str(),
                 dialog.m_result);
}

TEST_F(QuickListDialogsTest, ABadCoordinateKeepsTheDialogOpenAndCancelInsertsNothing)
{
    CInsertQuickListDlg dialog;
    bool open = false;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        Type(window, IDC_QLIST_X, "left");
        Click(window, IDOK);
        // Recorded between OK and Cancel: the refused coordinate must not have closed the window,
        // and Cancel must still work afterwards.
        open = Open(window);
        Click(window, IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer."}), g_quickListMessages);
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_STREQ("", dialog.m_result);
}

TEST_F(QuickListDialogsTest, TheCatalogueOpensItWithLettersAllRowsAtTheMouseOnTopAndOpen)
{
    CommandRequest request;
    ASSERT_TRUE(ParseCommandRequest("?qlist:0", request));
    bool presets = false;
    ScenarioQueue scenarios;
    // The dialog is created inside RunCommandRequest, so the test has no object to preset or
    // inspect. The scenario reads the starting values from the controls before it clicks OK.
    scenarios[IDD_INSERT_QUICKLIST] = {[&](HWND window) {
        presets = Checked(window, IDC_QLIST_ALPHA) &&
                  Entry(window, IDC_QLIST_ROWS, Selection(window, IDC_QLIST_ROWS)) == "All" &&
                  Checked(window, IDC_QLIST_USE_MOUSE) && Checked(window, IDC_QLIST_ALWAYS_ON_TOP) &&
                  Checked(window, IDC_QLIST_REMAIN_OPEN) && !Checked(window, IDC_QLIST_CENTRE) &&
                  !Enabled(window, IDC_QLIST_X) && !Enabled(window, IDC_QLIST_Y) &&
                  Enabled(window, IDC_QLIST_CENTRE) && Enabled(window, IDC_QLIST_USE_MOUSE);
        Click(window, IDOK);
    }};
    DriveDialogs(scenarios);
    CString result;
    RequestOutcome outcome = RunCommandRequest(nullptr, request, result);
    SetDialogTestHook(nullptr);
    EXPECT_TRUE(presets);
    EXPECT_EQ(RequestOutcome::Insert, outcome);
    // Letters give 2, all rows 30, and the three ticked boxes give the last three numbers 1, 1, 1.
    EXPECT_EQ(std::string("<qlist>(2, 30, 100, 100, 1, 1, 1, \"QuickList\", \"") + kHelp + "\")",
              result.GetString());

    // The same request is run again with a fresh scenario and the hook set anew. Cancelling must
    // be told apart from inserting by the outcome, not by the text.
    scenarios[IDD_INSERT_QUICKLIST] = {[](HWND window) { Click(window, IDCANCEL); }};
    DriveDialogs(scenarios);
    outcome = RunCommandRequest(nullptr, request, result);
    SetDialogTestHook(nullptr);
    EXPECT_EQ(RequestOutcome::Cancelled, outcome);
}
