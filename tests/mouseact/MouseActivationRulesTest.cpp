// The mouse-activation windows' rules as tables: the gesture texts, the rows of both lists, the
// radio buttons, writing an activation, the column sort and what the wizard takes back.
#include "MouseActFixture.h"
#include "dialogs/mouse/MouseActivationRules.h"

// The one definition behind the extern in the fixture header; a second one in another test file
// would break the link.
MouseActApp g_mouseActApp;

namespace {

TEST(MovementText, NamesTheDirectionAndTheButtonWithTheLeftButtonWordedByItsUse)
{
    struct Case {
        BYTE direction, button;
        LeftButtonWording wording;
        const char* text;
    };
    // The wording changes the left button only: right and middle read "Right Button" and "Middle
    // Button" under both wordings. The same direction and button therefore appear twice for the
    // left button, once per wording.
    const Case cases[] = {
        {GestureHorizontalZigZag, GestureButtonLeft, LeftButtonWording::Click, "Horizontal and Left Click"},
        {GestureHorizontalZigZag, GestureButtonLeft, LeftButtonWording::Button, "Horizontal and Left Button"},
        {GestureVerticalZigZag, GestureButtonRight, LeftButtonWording::Click, "Vertical and Right Button"},
        {GestureLeft, GestureButtonMiddle, LeftButtonWording::Button, "Left and Middle Button"},
        {GestureRight, GestureButtonRight, LeftButtonWording::Button, "Right and Right Button"},
        {GestureUp, GestureButtonMiddle, LeftButtonWording::Click, "Up and Middle Button"},
        {GestureDown, GestureButtonLeft, LeftButtonWording::Click, "Down and Left Click"},
        // A damaged file's bytes: no word, no read past the table.
        {200, GestureButtonLeft, LeftButtonWording::Button, " and Left Button"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(MovementText(c.direction, c.button, c.wording)), c.text);
}

TEST(KeysText, IsTheShortcutTextAndNoneForNoKeys)
{
    // Zero means that no keys are set and is shown as a word, not as an empty text.
    EXPECT_EQ(std::string(KeysText(0)), "None");
    // A shortcut made of modifier keys alone. The expected text comes from HotkeyToText, so this
    // checks that KeysText passes the value on and does not fix the wording of shortcuts.
    EXPECT_EQ(std::string(KeysText(static_cast<int>(MakeHotkey(HotkeyCtrl | HotkeyShift, VK_SHIFT)))),
              std::string(HotkeyToText(MakeHotkey(HotkeyCtrl | HotkeyShift, VK_SHIFT))));
}

TEST(Radios, EachValueHasItsRadioAndTheCheckedRadioGivesItsValue)
{
    // A round trip over the table: value to radio id, then from that radio as the only checked one
    // back to the value. Two entries sharing a value or an id would fail here.
    for (const RadioChoice& radio : kMovementRadios) {
        EXPECT_EQ(RadioOf(kMovementRadios, radio.value), radio.id);
        EXPECT_EQ(CheckedValue(kMovementRadios, [&](int id) { return id == radio.id; }), radio.value);
    }
    // Only the way from radio to value is walked for the buttons; the other way is sampled below.
    for (const RadioChoice& radio : kButtonRadios)
        EXPECT_EQ(CheckedValue(kButtonRadios, [&](int id) { return id == radio.id; }), radio.value);
    EXPECT_EQ(RadioOf(kMovementRadios, GestureUp), IDC_MA_UP);
    EXPECT_EQ(RadioOf(kButtonRadios, GestureButtonMiddle), IDC_MA_BUTTON_MIDDLE);
    // A value without a radio of its own falls back to the left button's radio, so a caller still
    // gets a control id to check.
    EXPECT_EQ(RadioOf(kButtonRadios, 9), IDC_MA_BUTTON_LEFT);
    // With no radio checked the result is an empty optional, not a default value, so a caller can
    // tell "no choice" from a real one.
    EXPECT_FALSE(CheckedValue(kButtonRadios, [](int) { return false; }).has_value());
}

TEST(WriteGesture, TakesTheControlsAndLeavesAFieldWithoutAChoiceAsItWas)
{
    CMouseActiveItem activation;
    activation.m_direction = GestureUp;
    activation.m_button = GestureButtonMiddle;
    // Direction and button stay unset for the first write. Disabled and keys have no such unset
    // state: they are written each time, which is why the second write can bring both back to 0.
    GestureChoice choice;
    choice.disabled = 1;
    choice.keys = static_cast<int>(MakeHotkey(HotkeyAlt, VK_MENU));
    WriteGesture(activation, choice);
    EXPECT_EQ(activation.m_disabled, 1);
    EXPECT_EQ(activation.m_keys, choice.keys);
    EXPECT_EQ(activation.m_direction, GestureUp);
    EXPECT_EQ(activation.m_button, GestureButtonMiddle);

    choice.disabled = 0;
    choice.keys = 0;
    choice.direction = GestureLeft;
    choice.button = GestureButtonRight;
    WriteGesture(activation, choice);
    EXPECT_EQ(activation.m_disabled, 0);
    EXPECT_EQ(activation.m_keys, 0);
    EXPECT_EQ(activation.m_direction, GestureLeft);
    EXPECT_EQ(activation.m_button, GestureButtonRight);
    // Nothing in this test sets the application, yet after the writes it has to read as the text
    // for no restriction.
    EXPECT_EQ(std::string(activation.m_application), "All applications");
}

TEST(ColumnSort, AClickTurnsAscendingThenDescendingAndForgetsTheOtherColumns)
{
    ColumnSortState sort;
    for (int column = 0; column < ColumnSortState::kColumns; ++column)
        EXPECT_EQ(sort.Direction(column), SortNone);
    struct Step {
        int column, direction;
    };
    // The last step is the telling one. Column 0 was ascending when column 2 was clicked; had its
    // state been kept, the next click would turn it descending. It starts at ascending again
    // because the click on column 2 cleared it.
    const Step steps[] = {{0, SortAscending}, {0, SortDescending}, {0, SortAscending},
                          {2, SortAscending}, {2, SortDescending}, {0, SortAscending}};
    for (const Step& step : steps) {
        EXPECT_EQ(sort.Click(step.column), step.direction) << "column " << step.column;
        // After each click every column is asked, so at most one column can carry a direction at a
        // time.
        for (int column = 0; column < ColumnSortState::kColumns; ++column)
            EXPECT_EQ(sort.Direction(column), column == step.column ? step.direction : SortNone);
    }
    EXPECT_EQ(ColumnSortState::MarkFor(SortAscending), 0);
    EXPECT_EQ(ColumnSortState::MarkFor(SortDescending), 1);
    // An accepted click gives ascending or descending, so SortNone here means that column 7 was
    // refused.
    EXPECT_EQ(sort.Click(7), SortNone);
}

using Rows = MouseActFixture;

TEST_F(Rows, TheManagerListsEveryItemWithAnActivationAndTheWizardTheOthersButTemplates)
{
    COrbKeysDoc* document = Open("Rows");
    // Has an activation but no text shortcut; the manager has to list it all the same.
    CItem* bare = AddActive(document, "bare", "", GestureDown, GestureButtonRight,
                            static_cast<int>(MakeHotkey(HotkeyCtrl, VK_CONTROL)));
    CItem* plain = Add(document, "plain", "pp");
    CItem* unnamed = Add(document, "unnamed", "");
    Add(document, "pattern", "tt", 1);
    CItem* active = AddActive(document, "active", "aa", GestureLeft, GestureButtonLeft);

    std::vector<CItem*> listed = ActivationItems(*document->m_itemIndex);
    // The count together with the two lookups fixes the exact set while leaving the order open, so
    // the test does not depend on how the item index is walked.
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_NE(std::find(listed.begin(), listed.end(), bare), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), active), listed.end());
    std::vector<CItem*> offered = CandidateItems(*document->m_itemIndex);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_NE(std::find(offered.begin(), offered.end(), plain), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), unnamed), offered.end());

    auto cells = ActivationCells(*bare, LeftButtonWording::Click);
    EXPECT_EQ(std::string(cells[0]), "bare");
    EXPECT_EQ(std::string(cells[1]), "Down and Right Button");
    EXPECT_EQ(std::string(cells[2]), std::string(HotkeyToText(MakeHotkey(HotkeyCtrl, VK_CONTROL))));
    EXPECT_EQ(std::string(cells[3]), "about bare");
    EXPECT_EQ(std::string(ActivationCells(*active, LeftButtonWording::Click)[1]), "Left and Left Click");
    EXPECT_EQ(std::string(ActivationCells(*active, LeftButtonWording::Button)[1]), "Left and Left Button");

    // The item's own key shortcut, a different field from the keys of an activation: the candidate
    // row shows this one, the activation row shows m_keys.
    plain->m_keyShortcut = MakeHotkey(HotkeyCtrl, 'K');
    auto offeredCells = CandidateCells(*plain);
    EXPECT_EQ(std::string(offeredCells[0]), "plain");
    // In a candidate row each cell after the name ends with a space, so "pp" becomes "pp "; a
    // comparison with such a cell has to include it.
    EXPECT_EQ(std::string(offeredCells[1]), "pp ");
    EXPECT_EQ(std::string(offeredCells[2]), std::string(GetHotkeyText(plain->m_keyShortcut)) + " ");
    EXPECT_EQ(std::string(offeredCells[3]), "macro of plain ");
    EXPECT_EQ(std::string(offeredCells[4]), "about plain ");
}

TEST_F(Rows, TheSummaryNamesTheItemTheMovementAndTheKeys)
{
    COrbKeysDoc* document = Open("Summary");
    CItem* item = AddActive(document, "Greeter", "gq", GestureHorizontalZigZag, GestureButtonLeft);
    // The summary uses the "Left Button" wording, and its last line ends with a line break like
    // the others.
    EXPECT_EQ(std::string(WizardSummary(*item)), "Item: Greeter\r\nMovement: Horizontal and Left Button\r\nKeys: None\r\n");
}

TEST_F(Rows, TheWizardTakesBackWhatItWroteExceptForTheItemKept)
{
    COrbKeysDoc* document = Open("Undo");
    CItem* fresh = Add(document, "fresh", "ff");
    CItem* edited = AddActive(document, "edited", "ee", GestureUp, GestureButtonMiddle, 5, 1);
    CItem* other = Add(document, "other", "oo");

    WizardUndo undo;
    fresh->m_mouseActivation = new CMouseActiveItem;
    // True says that the activation was created by the wizard, so undoing means removing it. The
    // call comes after the allocation here, as there is no earlier state to save.
    undo.BeforeWrite(*fresh, true);
    // False says that the item had an activation before, so its fields have to be saved now, ahead
    // of the first WriteGesture.
    undo.BeforeWrite(*edited, false);
    WriteGesture(*edited->m_mouseActivation, {0, 0, GestureLeft, GestureButtonLeft});
    // A second write into the same item keeps the first state.
    undo.BeforeWrite(*edited, false);
    WriteGesture(*edited->m_mouseActivation, {0, 0, GestureRight, GestureButtonRight});
    other->m_mouseActivation = new CMouseActiveItem;
    undo.BeforeWrite(*other, true);

    // Takes back fresh and edited but leaves other, the item passed in, with its new activation.
    undo.UndoAllBut(other);
    EXPECT_EQ(fresh->m_mouseActivation, nullptr);
    ASSERT_NE(edited->m_mouseActivation, nullptr);
    // Up, middle, 5 and 1 are the values given to AddActive. Left or 0 here would mean that the
    // second BeforeWrite had replaced the saved state with the result of the first write.
    EXPECT_EQ(edited->m_mouseActivation->m_direction, GestureUp);
    EXPECT_EQ(edited->m_mouseActivation->m_button, GestureButtonMiddle);
    EXPECT_EQ(edited->m_mouseActivation->m_keys, 5);
    EXPECT_EQ(edited->m_mouseActivation->m_disabled, 1);
    EXPECT_NE(other->m_mouseActivation, nullptr);
    // The spared item stays on record, so it can still be undone later, while an undone item is
    // forgotten.
    EXPECT_TRUE(undo.Touched(*other));
    EXPECT_FALSE(undo.Touched(*fresh));

    // With null no item is spared, so the activation kept a moment ago goes as well.
    undo.UndoAllBut(nullptr);
    EXPECT_EQ(other->m_mouseActivation, nullptr);
}

} // namespace
