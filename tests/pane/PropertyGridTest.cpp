// The kit's property grid on its own: groups that fold, in-place editing that commits or cancels,
// the notifications a derived grid hears, and its begin-edit hook.

#include "kit/CPropertyGrid.h"

#include "tests/support/Pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns each notification into one line of text in arrival order, so a single vector comparison
// checks which were sent, with what values and in what sequence.
class RecordingGrid : public CPropertyGrid {
public:
    std::vector<std::string> heard;
    // Zero means that nothing is refused.
    DWORD_PTR refusedData = 0;   // the begin-edit hook refuses properties with this data

protected:
    void OnPropertyChanged(CGridProperty* property) override
    {
        heard.push_back("changed " + std::string(property->GetName()) + "=" + property->GetValueText().GetString());
    }
    void OnSelectionChange(CGridProperty* newSel, CGridProperty* oldSel) override
    {
        // Either pointer may be null and is then written as "-", so the first selection reads
        // "selected Text from -".
        heard.push_back(std::string("selected ") + (newSel ? newSel->GetName().GetString() : "-") + " from " +
                        (oldSel ? oldSel->GetName().GetString() : "-"));
    }
    BOOL EditItem(CGridProperty* property) override
    {
        // Zero is ruled out first; otherwise the default would refuse a property whose own data is
        // 0.
        if (refusedData && property->GetData() == refusedData)
            return FALSE;
        return CPropertyGrid::EditItem(property);
    }
};

class PropertyGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_parent.CreateEx(0, "STATIC", "grid test", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0);
        ASSERT_TRUE(m_grid.Create(WS_VISIBLE, CRect(0, 0, 300, 360), &m_parent, 2));
        m_grid.SetBooleanLabels("On", "Off");
        m_grid.EnableDescriptionArea();
        auto* group = new CGridProperty(CString("Main"));
        // The 5 is the data value that the lookup test searches for and the hook test refuses. The
        // other properties are built without one.
        m_text = new CGridProperty("Text", CString("first"), "a text", 5);
        m_flag = new CGridProperty("Flag", false, "a flag");
        m_count = new CGridProperty("Count", 3, "a number");
        m_choice = new CGridProperty("Choice", CString("one"), "an option");
        for (const char* option : {"one", "two", "three"})
            m_choice->AddOption(option);
        m_choice->AllowEdit(false);
        for (CGridProperty* property : {m_text, m_flag, m_count, m_choice})
            group->AddSubItem(property);
        // The group goes in with its four rows already attached. The raw pointers are kept for the
        // tests, and the fixture deletes none of them.
        m_grid.AddProperty(group);
        m_group = group;
        PumpMessages();
    }

    void TearDown() override
    {
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
    }

    // Replaces the whole text and ends the edit with a key sent straight to the edit window.
    // SendMessage returns only after the key is handled, so the result can be read at once. A
    // failed ASSERT leaves this helper but not the calling test.
    void Type(CGridProperty* property, const char* text, UINT endKey = VK_RETURN)
    {
        ASSERT_TRUE(m_grid.StartEditing(property));
        HWND edit = m_grid.GetInPlaceEdit();
        ASSERT_NE(edit, nullptr);
        SetWindowTextA(edit, text);
        SendMessageA(edit, WM_KEYDOWN, endKey, 0);
    }

    CWnd m_parent;
    RecordingGrid m_grid;
    CGridProperty* m_group = nullptr;
    CGridProperty* m_text = nullptr;
    CGridProperty* m_flag = nullptr;
    CGridProperty* m_count = nullptr;
    CGridProperty* m_choice = nullptr;
};

TEST_F(PropertyGridTest, EditsCommitOnEnterAndNotifyOnlyRealChanges)
{
    Type(m_text, "second");
    Type(m_text, "second");        // the same text again: no change
    Type(m_text, "dropped", VK_ESCAPE);
    // Moves the selection from Text to Count, which is why a second selection line is heard.
    Type(m_count, "12");
    Type(m_count, "twelve");       // not a number: refused
    EXPECT_STREQ(m_text->GetText(), "second");
    EXPECT_EQ(m_count->GetInt(), 12);
    // Five edits leave four lines: one selection and one change for each property. The repeated
    // text, the Escape and the refused word add nothing.
    EXPECT_EQ(m_grid.heard, (std::vector<std::string>{"selected Text from -", "changed Text=second",
                                                      "selected Count from Text", "changed Count=12"}));
    EXPECT_EQ(m_grid.GetInPlaceEdit(), nullptr);
}

TEST_F(PropertyGridTest, DropDownsOfferTheirChoicesOnly)
{
    ASSERT_TRUE(m_grid.StartEditing(m_flag));
    HWND list = m_grid.GetInPlaceList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 2);
    // The labels were set as "On", "Off", so index 0 is true and index 1 is false, the value the
    // flag starts with.
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 1) << "Off";
    // The style is made of two bits, so the masked value is compared with the full style; a test
    // for non-zero would also accept a list that allows typing.
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST) << "no typing";
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sends no notification to the parent, so the test sends the one that a user's
    // choice would cause.
    SendMessageA(m_grid.m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
    EXPECT_TRUE(m_flag->GetBool());
    EXPECT_STREQ(m_flag->GetValueText(), "On");

    ASSERT_TRUE(m_grid.StartEditing(m_choice));
    list = m_grid.GetInPlaceList();
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
    SendMessageA(list, CB_SETCURSEL, 2, 0);
    SendMessageA(m_grid.m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
    EXPECT_STREQ(m_choice->GetText(), "three");
    EXPECT_EQ(m_grid.heard.back(), "changed Choice=three");
}

TEST_F(PropertyGridTest, GroupsFoldAndRowsAreFoundByData)
{
    EXPECT_EQ(m_grid.FindItemByData(5), m_text);
    EXPECT_EQ(m_grid.FindItemByData(99), nullptr);
    // Kept so that the row can be compared with itself after folding and unfolding.
    CRect row = m_grid.GetPropertyRect(m_count);
    ASSERT_FALSE(row.IsRectEmpty());
    bool inValue = false;
    // Five pixels in from the right edge lies in the value column, so the hit must report both the
    // row and the value part.
    EXPECT_EQ(m_grid.HitTest(POINT{row.right - 5, row.top + 2}, &inValue), m_count);
    EXPECT_TRUE(inValue);
    EXPECT_EQ(m_grid.GetValueRect(m_count).left, row.left + m_grid.GetNameColumnWidth());

    m_grid.ExpandGroup(m_group, false);
    EXPECT_TRUE(m_grid.GetPropertyRect(m_count).IsRectEmpty());
    m_grid.ExpandGroup(m_group, true);
    EXPECT_EQ(m_grid.GetPropertyRect(m_count), row);

    // An emptied property shows nothing until it is given a value again.
    m_text->ClearValue();
    EXPECT_STREQ(m_text->GetValueText(), "");
    m_text->SetText("back");
    EXPECT_STREQ(m_text->GetValueText(), "back");
}

TEST_F(PropertyGridTest, TheBeginEditHookDecides)
{
    m_grid.refusedData = 5;
    EXPECT_FALSE(m_grid.StartEditing(m_text));
    EXPECT_EQ(m_grid.GetInPlaceEdit(), nullptr);
    // The selection moves before the hook is asked, so a refusal stops the editor but not the
    // selection.
    EXPECT_EQ(m_grid.GetCurSel(), m_text) << "selected all the same";
    EXPECT_TRUE(m_grid.StartEditing(m_count));
    EXPECT_NE(m_grid.GetInPlaceEdit(), nullptr);
}

} // namespace
