// The mouse-activation wizard driven through its real pages: from the item list (second page)
// and from the manager (first page); Next writes into the item, Finish keeps it, any other end and
// a change of item take it back.
#include "MouseActFixture.h"
#include "dialogs/mouse/MouseActiveWizSheet.h"
#include "fw/DialogTestHook.h"
#include "fw/FrameworkIds.h"
#include "tests/support/WizardDriving.h"

#include <functional>

namespace {

using WizardTest = MouseActFixture;

// Reads a control's text from a wizard page. A missing control gives an empty string, and text
// beyond 511 characters is cut off by the buffer.
std::string Text(HWND page, int id)
{
    char text[512] = "";
    GetDlgItemTextA(page, id, text, sizeof(text));
    return text;
}

TEST_F(WizardTest, FromTheItemListItStartsOnTheMethodAndFinishGivesTheItemItsActivation)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* item = Add(document, "Greeter", "gq");
    std::string name, summary;
    bool horizontalFirst = false, leftFirst = false;
    // The last argument is the page to start on: 1 skips the item list because the caller already
    // knows the item.
    CMouseActiveWizSheet wizard("Mouse activation wizard", nullptr, 1);
    // The item has to be set before the wizard runs, as the page it starts on shows the item's
    // name and loads its gesture.
    wizard.SetItem(item, document);
    INT_PTR result = RunDialogScenario(wizard, [&](HWND sheet) {
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        // Page is asked again for each access, since the current page's window changes with Next.
        name = Text(Page(sheet), IDC_MA_WIZ_MACRO_NAME);
        // A new activation has no earlier gesture to show, so the page has to begin with a
        // complete choice: horizontal and left button.
        horizontalFirst = Checked(Page(sheet), IDC_MA_HORIZONTAL);
        leftFirst = Checked(Page(sheet), IDC_MA_BUTTON_LEFT);
        Click(Page(sheet), IDC_MA_UP);
        Click(Page(sheet), IDC_MA_BUTTON_RIGHT);
        Click(sheet, kNextButton);
        // Next has moved on to the last page, whose summary already reflects the gesture just
        // chosen.
        summary = Text(Page(sheet), IDC_MA_WIZ_SUMMARY);
        Click(sheet, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(name, "Greeter");
    EXPECT_TRUE(horizontalFirst);
    EXPECT_TRUE(leftFirst);
    EXPECT_EQ(summary, "Item: Greeter\r\nMovement: Up and Right Button\r\nKeys: None\r\n");
    ASSERT_NE(item->m_mouseActivation, nullptr);
    EXPECT_EQ(item->m_mouseActivation->m_direction, GestureUp);
    EXPECT_EQ(item->m_mouseActivation->m_button, GestureButtonRight);
    EXPECT_EQ(wizard.m_chosenItem, item);
}

TEST_F(WizardTest, CancelAfterTheSecondPageTakesBackANewActivationAndRestoresAnOldOne)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* fresh = Add(document, "fresh", "ff");
    CItem* old = AddActive(document, "old", "oo", GestureDown, GestureButtonMiddle, 0, 0);
    // The same steps for both kinds of item: fresh has to end without an activation, old with its
    // earlier one.
    for (CItem* item : {fresh, old}) {
        CMouseActiveWizSheet wizard("Mouse activation wizard", nullptr, 1);
        wizard.SetItem(item, document);
        bool written = false;
        INT_PTR result = RunDialogScenario(wizard, [&](HWND sheet) {
            Click(Page(sheet), IDC_MA_LEFT);
            Click(sheet, kNextButton);
            // Looked at between Next and Cancel. It proves that the wizard had really written Left
            // into the item; otherwise an unchanged item at the end would say nothing about taking
            // it back.
            written = item->m_mouseActivation && item->m_mouseActivation->m_direction == GestureLeft;
            Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(written) << item->m_name.GetString();
    }
    EXPECT_EQ(fresh->m_mouseActivation, nullptr);
    ASSERT_NE(old->m_mouseActivation, nullptr);
    // Down and the middle button are the values from before the wizard, so the written Left is
    // gone and the activation itself was kept.
    EXPECT_EQ(old->m_mouseActivation->m_direction, GestureDown);
    EXPECT_EQ(old->m_mouseActivation->m_button, GestureButtonMiddle);
}

TEST_F(WizardTest, TheFirstPageOffersItemsWithoutActivationAndNeedsAChoice)
{
    COrbKeysDoc* one = Open("One");
    COrbKeysDoc* two = Open("Two", true);
    // Of the three items in "One" only "bare" may be offered: "taken" already has an activation
    // and "pattern" is a template, while a missing text shortcut is no obstacle.
    AddActive(one, "taken", "tk", GestureLeft, GestureButtonLeft);
    Add(one, "pattern", "pt", 1);
    Add(one, "bare", "");
    CItem* wanted = Add(two, "wanted", "wn");
    std::vector<std::string> firstRows, secondRows, headers;
    int stayed = -1, moved = -1;
    std::string name;
    CMouseActiveWizSheet wizard("Mouse activation wizard", nullptr, 0);
    INT_PTR result = RunDialogScenario(wizard, [&](HWND sheet) {
        // Kept in a variable because the refused Next and the change of tab both stay on this
        // page; once the wizard moves on, the page is looked up again.
        HWND page = Page(sheet);
        HWND list = GetDlgItem(page, IDC_MA_WIZ_LIST);
        firstRows = Column(list, 0);
        headers = ColumnHeaders(list, kCandidateColumns);
        // No row is selected yet, so Next has to be refused and the index stays 0.
        Click(sheet, kNextButton);
        stayed = wizard.GetActiveIndex();
        ClickTab(GetDlgItem(page, IDC_MA_WIZ_TABS), 1);
        secondRows = Column(list, 0);
        SelectOnly(list, 0);
        Click(sheet, kNextButton);
        moved = wizard.GetActiveIndex();
        name = Text(Page(sheet), IDC_MA_WIZ_MACRO_NAME);
        Click(sheet, kNextButton);
        Click(sheet, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_EQ(firstRows, (std::vector<std::string>{"bare"}));
    EXPECT_EQ(headers, (std::vector<std::string>{"Name", "Text Shortcut", "Key Shortcut", "Macro", "Description"}));
    EXPECT_EQ(stayed, 0);
    EXPECT_EQ(secondRows, (std::vector<std::string>{"wanted"}));
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(name, "wanted");
    EXPECT_EQ(wizard.m_chosenItem, wanted);
    // SetItem was never called here, so the document can only come from the tab on which the item
    // was chosen.
    EXPECT_EQ(wizard.GetDocument(), two);
    EXPECT_NE(wanted->m_mouseActivation, nullptr);
}

TEST_F(WizardTest, GoingBackAndChoosingAnotherItemTakesTheFirstOnesActivationBack)
{
    COrbKeysDoc* document = Open("Doc");
    CItem* first = Add(document, "aaa", "a1");
    CItem* second = Add(document, "bbb", "b1");
    CMouseActiveWizSheet wizard("Mouse activation wizard", nullptr, 1);
    wizard.SetItem(first, document);
    bool firstWritten = false;
    INT_PTR result = RunDialogScenario(wizard, [&](HWND sheet) {
        // Writes the activation into "aaa" and moves from page 1 to page 2, so two steps back are
        // needed to reach the item list on page 0.
        Click(sheet, kNextButton);
        firstWritten = first->m_mouseActivation != nullptr;
        Click(sheet, kBackButton);
        Click(sheet, kBackButton);
        HWND list = GetDlgItem(Page(sheet), IDC_MA_WIZ_LIST);
        std::vector<std::string> names = Column(list, 0);
        auto at = std::find(names.begin(), names.end(), "bbb");
        // A failed assertion here leaves only the scenario's lambda, not the whole test.
        ASSERT_NE(at, names.end());
        SelectOnly(list, static_cast<int>(at - names.begin()));
        // The first Next takes over "bbb" as the item, the second writes its activation and
        // reaches the last page.
        Click(sheet, kNextButton);
        Click(sheet, kNextButton);
        Click(sheet, kFinishButton);
    });
    EXPECT_EQ(result, ID_WIZFINISH);
    EXPECT_TRUE(firstWritten);
    // The change of item took this activation back; Finish keeps only the one of the item chosen
    // last.
    EXPECT_EQ(first->m_mouseActivation, nullptr);
    EXPECT_NE(second->m_mouseActivation, nullptr);
    EXPECT_EQ(wizard.m_chosenItem, second);
}

} // namespace
