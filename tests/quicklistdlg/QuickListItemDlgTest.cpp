/*
 * Drives one QuickList Item dialog through a cancelled pick, a successful pick and a later edit of
 * the name, collecting what the fields show while the window exists and checking it after the
 * dialog has closed.
 */
#include "QuickListDialogsFixture.h"

#include "model/Item.h"
#include "res/resource.h"

TEST_F(QuickListDialogsTest, ItemDialogTakesShortcutAndNameOnlyFromThePickedItem)
{
    CItem mail;
    mail.m_textShortcut = "ml";
    mail.m_name = "Mail";
    // The first Browse gets null, a cancelled pick, and must leave the typed "Letters" alone; the
    // second gets the item and overwrites it.
    g_pickerAnswers = {nullptr, &mail};

    CQuickListItemDlg dialog;
    bool nameFocused = false, readOnly = false;
    std::string afterCancelledPick, afterPick;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        nameFocused = GetFocus() == GetDlgItem(window, IDC_QLIST_ITEM_NAME);
        readOnly = (GetWindowLongA(GetDlgItem(window, IDC_QLIST_ITEM_SHORTCUT), GWL_STYLE) & ES_READONLY) != 0;
        Type(window, IDC_QLIST_ITEM_NAME, "Letters");
        Click(window, IDC_CMD_BROWSE);
        afterCancelledPick = Text(window, IDC_QLIST_ITEM_NAME) + "|" + Text(window, IDC_QLIST_ITEM_SHORTCUT);
        Click(window, IDC_CMD_BROWSE);
        afterPick = Text(window, IDC_QLIST_ITEM_NAME) + "|" + Text(window, IDC_QLIST_ITEM_SHORTCUT);
        // Typed after the pick, so the name differs from the item's while the shortcut stays "ml".
        Type(window, IDC_QLIST_ITEM_NAME, "My mail");
        Click(window, IDOK);
    });
    EXPECT_TRUE(nameFocused);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ("Letters|", afterCancelledPick);
    EXPECT_EQ("Mail|ml", afterPick);
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ("My mail", dialog.m_name);
    EXPECT_STREQ("ml", dialog.m_shortcut);
}
