// The item-wizard pattern: the new item takes the automatic shortcuts when the sheet is made, and
// a wizard that ends without adding its item gives them back and deletes it.
#include "dialogs/wizards/ItemWizardHost.h"
#include "dialogs/wizards/ItemWizardSheet.h"
#include "fw/FrameworkIds.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/Settings.h"
#include "model/ShortcutNumbering.h"
#include "platform/HelpSeam.h"
#include "res/resource.h"

#include "WizardProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The numbering and its switches are global settings, so each test starts from a fresh profile
// with both sequences off, and the teardown switches them off again and resets the host.
class ItemWizardSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseFreshWizardProfile();
        SetLeadingTextShortcut("w");
        SetLastTextShortcutSeq("");
        SetLastKeyShortcutSeq("");
        SetLeadingKeyShortcut(2u << 16);   // Ctrl
        SetUseTextShortcutsSeq(0);
        SetUseKeyShortcutsSeq(0);
        ResetItemWizardHost();
    }
    void TearDown() override
    {
        SetUseTextShortcutsSeq(0);
        SetUseKeyShortcutsSeq(0);
        ResetItemWizardHost();
    }
};

// The next values the sequences would give, without keeping them.
std::string PeekText()
{
    // Taking a value moves the sequence on, so it has to be stepped back before anything else
    // draws from it. Two peeks in a row therefore give the same text.
    CString next = NextAutoTextShortcut();
    PrevTextShortcutSeq();
    return next.GetString();
}

// The same peek for the key sequence, which is numbered apart from the text one.
HotkeyCode PeekKey()
{
    HotkeyCode next = NextAutoKeyShortcut();
    PrevKeyShortcutSeq();
    return next;
}

struct SequenceCase {
    int textOn;
    int keyOn;
};

TEST_F(ItemWizardSheetTest, AnUnfinishedWizardGivesItsShortcutsBackAndLeavesTheShortcutMap)
{
    // All four settings of the two switches, since text and key have to be given back
    // independently: with 1, 0 only the text sequence may be stepped back.
    const SequenceCase cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << c.textOn << ", key " << c.keyOn);
        SetUseTextShortcutsSeq(c.textOn);
        SetUseKeyShortcutsSeq(c.keyOn);
        // Read before the sheet exists, because making the sheet takes these very values for its
        // item.
        std::string text = PeekText();
        HotkeyCode key = PeekKey();
        {
            CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {81});
            CItem* item = sheet.GetItem();
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(sheet.IsWizard());
            EXPECT_EQ(item->GetTextShortcut().GetString(), c.textOn ? text : std::string());
            EXPECT_EQ(item->m_keyShortcut, c.keyOn ? key : 0u);
            // The shortcut is in the map while the sheet lives only if the text sequence is on;
            // otherwise the item has no text shortcut to enter.
            EXPECT_EQ(LookupTextShortcut(text.c_str()) != nullptr, c.textOn != 0);
            if (c.textOn) {
                EXPECT_NE(PeekText(), text) << "the sheet's item holds the value meanwhile";
            }
        }
        // The sheet's destructor has run at the end of the inner scope, so these checks see the
        // state after the wizard was abandoned.
        EXPECT_EQ(LookupTextShortcut(text.c_str()), nullptr) << "the deleted item left the map";
        EXPECT_EQ(PeekText(), text) << "the next wizard is offered the same text shortcut";
        EXPECT_EQ(PeekKey(), key);
    }
}

TEST_F(ItemWizardSheetTest, ADoneWizardLeavesItsItemToTheFolderAndKeepsTheNumbering)
{
    SetUseTextShortcutsSeq(1);
    SetUseKeyShortcutsSeq(1);
    CItem* kept = nullptr;
    std::string taken;
    {
        CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {81});
        kept = sheet.GetItem();
        taken = kept->GetTextShortcut().GetString();
        // Marks the item as handed over. Without this the destructor would delete it and step the
        // numbering back.
        sheet.SetDone();
    }
    ASSERT_NE(LookupTextShortcut(taken.c_str()), nullptr) << "the item lives on";
    EXPECT_NE(PeekText(), taken);
    // No real folder took the item, so the test has to delete it itself.
    delete kept;
}

TEST_F(ItemWizardSheetTest, ASequenceSwitchedOnWhileTheWizardIsOpenIsNotSteppedBack)
{
    SetUseTextShortcutsSeq(0);
    NextTextShortcutSeq();   // the numbering stands somewhere in its cycle
    std::string next = PeekText();
    {
        CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {81});
        EXPECT_TRUE(sheet.GetItem()->GetTextShortcut().IsEmpty());
        // The switch is on when the sheet is destroyed, though its item took no value. Giving back
        // has to depend on what was taken, not on the setting at the end; otherwise the numbering
        // would fall one step behind.
        SetUseTextShortcutsSeq(1);
    }
    EXPECT_EQ(PeekText(), next) << "nothing was taken, so nothing is given back";
}

// The host of the test: an item is added when it has the folder the host knows.
CFolder* g_knownFolder = nullptr;
// Filled by the host function below, which is installed as a plain function pointer and so cannot
// carry state of its own.
std::vector<CItem*> g_added;
// Returning FALSE leaves the item with the sheet. After TRUE it belongs to this side, and the test
// deletes it.
BOOL AddIntoKnownFolder(CItem* item)
{
    if (item->m_folder != g_knownFolder)
        return FALSE;
    g_added.push_back(item);
    return TRUE;
}

TEST_F(ItemWizardSheetTest, FinishingAddsThroughTheHostAndOnlyAnAddedItemMarksTheWizardDone)
{
    CFolder known;
    CFolder other;
    g_knownFolder = &known;
    g_added.clear();
    g_itemWizardHost.addItem = &AddIntoKnownFolder;
    struct Case {
        CFolder* folder;
        BOOL added;
    };
    // No folder, a folder the host does not know, and the known one. Only the last may mark the
    // sheet done.
    const Case cases[] = {{nullptr, FALSE}, {&other, FALSE}, {&known, TRUE}};
    for (const Case& c : cases) {
        // A new sheet for each row: the two refused items are deleted with their sheets, and the
        // one added outlives its sheet.
        CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {81});
        sheet.GetItem()->m_folder = c.folder;
        EXPECT_EQ(AddWizardItemToFolder(sheet), c.added);
        EXPECT_EQ(sheet.IsDone(), c.added);
    }
    ASSERT_EQ(g_added.size(), 1u);
    delete g_added[0];
    // Without a document window nothing can be added.
    ResetItemWizardHost();
    // The folder that was accepted above is set again, so the refusal can come only from the host
    // having been reset.
    CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {81});
    sheet.GetItem()->m_folder = &known;
    EXPECT_FALSE(AddWizardItemToFolder(sheet));
}

TEST_F(ItemWizardSheetTest, HelpContextFollowsThePageIndexWithTheFirstForAnyOther)
{
    WizardHelpContexts contexts{81, 82, 74, 73, 75, 76};
    // Indexes 0 to 5 pick their own context. 6 is past the end and -1 is before the start, so both
    // fall back to the first, 81.
    const std::pair<int, DWORD> cases[] = {{0, 81}, {1, 82}, {2, 74}, {3, 73}, {4, 75}, {5, 76}, {6, 81}, {-1, 81}};
    for (const auto& [index, context] : cases)
        EXPECT_EQ(contexts.ForPage(index), context) << "page " << index;

    HelpSeam saved = g_help;
    std::vector<DWORD_PTR> asked;
    // The help replacement captures nothing, so it reaches the local vector through this static
    // pointer. The pointer is good only while the test runs, and g_help is restored before the
    // test ends.
    static std::vector<DWORD_PTR>* s_asked;
    s_asked = &asked;
    g_help.htmlHelp = [](HWND, const char*, UINT command, DWORD_PTR data) -> HWND {
        EXPECT_EQ(command, kHelpContext);
        s_asked->push_back(data);
        return nullptr;
    };
    // The sheet is never shown, and the help command is expected to ask for its first context, 71.
    CItemWizardSheet sheet(IDS_MACRO_WIZARD, nullptr, {71, 72});
    EXPECT_TRUE(sheet.OnCmdMsg(ID_HELP, nullptr));
    g_help = saved;
    EXPECT_EQ(asked, std::vector<DWORD_PTR>{71});
}

} // namespace
