/*
 * Checks how found items become the rows of a choice and how a letter key picks one, with
 * DuplicateRowForKey giving an index into the rows of DuplicateRows.
 */
#include "engine/DuplicateItemRows.h"
#include "model/Item.h"
#include "model/ItemList.h"

#include <gtest/gtest.h>

namespace {

TEST(DuplicateItemRowsTest, RowsSkipTemplatesAndKeepTheirOwnItems)
{
    CItem first, templ, second, gesture;
    templ.m_isTemplate = 1;
    ItemList found, gestures;
    found.AddTail(&first);
    found.AddTail(&templ);
    found.AddTail(&second);
    gestures.AddTail(&gesture);

    const std::vector<CItem*> rows = DuplicateRows(found, gestures);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(&second, rows[DuplicateRowForKey('B', 2)]);   // the second row, not the template
    EXPECT_EQ(CString("b"), DuplicateRowLetter(1));

    // Gestures supply the rows once nothing else is found; above, the gesture was left out.
    found.RemoveAll();
    EXPECT_EQ(std::vector<CItem*>{&gesture}, DuplicateRows(found, gestures));
}

TEST(DuplicateItemRowsTest, LetterKeysPickExistingRowsOnly)
{
    // 'C' is index 2 and fits three rows; 'D' would be index 3, so the answer is -1.
    struct Case {
        UINT vk;
        int rows;
        int picked;
    } cases[] = {{'A', 1, 0}, {'C', 3, 2}, {'D', 3, -1}, {'Z', 26, 25}, {'1', 3, -1}, {VK_RETURN, 3, -1}, {0xC0, 3, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.picked, DuplicateRowForKey(c.vk, c.rows)) << c.vk;
}

}  // namespace
