// The macro wizard's rules as tables: the command each action inserts through, the name checks,
// the paste mode, the key shortcut of the hot-key control and the copy of the folder tree.
#include "dialogs/wizards/MacroWizardRules.h"
#include "model/FolderTreeModel.h"
#include "model/TagSyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The quick list has no command dialog and gives Nothing. The bare numbers 9 and -1 give the same,
// so a value without an entry of its own opens no dialog.
TEST(MacroWizardRules, EachActionInsertsThroughItsOwnCommandDialog)
{
    const std::pair<int, InsertCommand> cases[] = {
        {ActionSimpleCommands, InsertCommand::SimplePopup}, {ActionExecuteApplication, InsertCommand::ExecuteApp},
        {ActionOpenWebPage, InsertCommand::WebPage},        {ActionSendEmail, InsertCommand::Email},
        {ActionQuickList, InsertCommand::Nothing},          {ActionWindow, InsertCommand::Window},
        {ActionFile, InsertCommand::File},                  {ActionFolder, InsertCommand::Folder},
        {ActionControlPanel, InsertCommand::ControlPanel},  {9, InsertCommand::Nothing},
        {-1, InsertCommand::Nothing},
    };
    for (const auto& [action, command] : cases)
        EXPECT_EQ(InsertCommandFor(action), command) << "action " << action;
}

TEST(MacroWizardRules, NameIsTrimmedAndRequiredUnlessBlankNamesAreAllowedAndAShortcutIsThere)
{
    struct Case {
        const char* name;
        const char* shortcut;
        BOOL allowBlank;
        NameCheck expected;
        const char* stored;
    };
    // Blanks and tabs at both ends are cut before the check, so "   " counts as empty. A blank
    // name passes only if it is allowed and a shortcut is there; if it is allowed but the shortcut
    // is missing, the answer asks for either of the two.
    const Case cases[] = {
        {"  Greeting\t ", "", FALSE, NameCheck::Accepted, "Greeting"},
        {"Two words", "", FALSE, NameCheck::Accepted, "Two words"},
        {"   ", "w1", FALSE, NameCheck::NameRequired, ""},
        {"", "w1", FALSE, NameCheck::NameRequired, ""},
        {"", "w1", TRUE, NameCheck::Accepted, ""},
        {" ", "", TRUE, NameCheck::NameOrShortcutRequired, ""},
        {"Named", "", TRUE, NameCheck::Accepted, "Named"},
    };
    for (const Case& c : cases) {
        // The check trims this string in place. The stored text is compared for refused names too:
        // "   " is left as an empty string.
        CString name = c.name;
        EXPECT_EQ(CheckWizardName(name, c.shortcut, c.allowBlank), c.expected) << "'" << c.name << "'";
        EXPECT_STREQ(name.GetString(), c.stored);
    }
}

TEST(MacroWizardRules, PasteModeIsOfferedOnlyWithoutCommandTags)
{
    // The scan looks bracketed texts up in this table, so it has to be built first; without
    // entries no text would count as a tag.
    BuildTagSyntaxMap();
    // TRUE means that no known tag was found. In "a < b and c > d" the text between the brackets
    // is no tag, so the macro still counts as plain text.
    const std::pair<const char*, BOOL> cases[] = {
        {"Plain text", TRUE},
        {"", TRUE},
        {"Press <f1> for help", TRUE},          // function-key tags are not in the syntax table
        {"a < b and c > d", TRUE},
        {"<WX>(500)", TRUE},                    // tags compare case-sensitively
        {"<wx>(500)", FALSE},
        {"Line<enter>", FALSE},
        {"<<wx>(5)", FALSE},                    // a later "<" starts the candidate afresh
        {"<nope> then <tab>", FALSE},           // the scan goes on past a bracketed text that is no tag
    };
    for (const auto& [macro, available] : cases)
        EXPECT_EQ(PasteModeAvailable(macro), available) << macro;
}

TEST(MacroWizardRules, HotKeyControlValueAndKeyShortcutCarryTheSameModifiersAndKey)
{
    // The control's word has the key in its low byte and the modifier flags in its high byte; the
    // shortcut has the same flags from bit 16 up. Alt 4 and Shift 1 give 5, and the extended-key
    // flag 8 with Control 2 gives 10.
    const std::pair<WORD, DWORD> cases[] = {
        {0, 0},
        {MAKEWORD('A', HOTKEYF_CONTROL), (2u << 16) | 'A'},
        {MAKEWORD(VK_F7, HOTKEYF_ALT | HOTKEYF_SHIFT), (5u << 16) | VK_F7},
        {MAKEWORD(VK_DELETE, HOTKEYF_EXT | HOTKEYF_CONTROL), (10u << 16) | VK_DELETE},
    };
    // Each pair is converted both ways, so nothing may be lost between the two forms.
    for (const auto& [control, shortcut] : cases) {
        EXPECT_EQ(KeyShortcutFromHotKeyControl(control), shortcut);
        EXPECT_EQ(HotKeyControlFromKeyShortcut(shortcut), control);
    }
    // The control holds one byte of key: the keypad's Enter (0x10D) shows as Enter.
    EXPECT_EQ(HotKeyControlFromKeyShortcut((2u << 16) | 0x10D), MAKEWORD(VK_RETURN, HOTKEYF_CONTROL));
}

// One call of the copy's insert function. The parent is kept by name, empty for a root, so that
// the order can be compared as text.
struct CopiedNode {
    std::string parent;
    std::string text;
    int image;
    int selectedImage;
    DWORD_PTR folder;
};

TEST(MacroWizardRules, FolderTreeIsCopiedRootsFirstThenLevelByLevelInOrder)
{
    // B1 goes in before A2 on purpose, so that the order of insertion differs from the order the
    // copy has to follow.
    FolderTreeModel source;
    HTREEITEM a = source.InsertItem("A", 1, 2, TVI_ROOT);
    HTREEITEM b = source.InsertItem("B", 3, 4, TVI_ROOT);
    HTREEITEM a1 = source.InsertItem("A1", 5, 6, a);
    source.InsertItem("B1", 0, 0, b);
    source.InsertItem("A2", 0, 0, a);
    source.InsertItem("A1x", 0, 0, a1);
    // A, B and A1 get 100, 101 and 102 as item data, to show that the data travels with its own
    // node.
    int tag = 100;
    for (HTREEITEM node : {a, b, a1})
        source.SetItemData(node, static_cast<DWORD_PTR>(tag++));

    std::vector<CopiedNode> copied;
    std::vector<std::string> names;   // the copy's handle i + 1 is copied[i]
    CopyFolderTree(source, [&](HTREEITEM parent, const CString& text, int image, int selectedImage, DWORD_PTR folder) {
        // Handles are made up as 1, 2, 3 and so on, since a null handle would mean a failed
        // insertion. The lookup relies on the parent having been copied before its children.
        std::string parentName = parent == TVI_ROOT ? "" : names[reinterpret_cast<size_t>(parent) - 1];
        copied.push_back({parentName, text.GetString(), image, selectedImage, folder});
        names.push_back(text.GetString());
        return reinterpret_cast<HTREEITEM>(names.size());
    });
    std::vector<std::string> order;
    for (const CopiedNode& node : copied)
        order.push_back(node.parent + "/" + node.text);
    // The roots come first, then the children of A followed by those of B, then the third level.
    // B1 therefore follows A2, though it was inserted earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"/A", "/B", "A/A1", "A/A2", "B/B1", "A1/A1x"}));
    EXPECT_EQ(copied[0].image, 1);
    EXPECT_EQ(copied[0].selectedImage, 2);
    EXPECT_EQ(copied[2].image, 5);
    EXPECT_EQ(copied[0].folder, 100u);
    EXPECT_EQ(copied[1].folder, 101u);
    EXPECT_EQ(copied[2].folder, 102u);
}

// A null handle from the insert function means that the node has no copy to hang children on. The
// walk skips what lies below it but goes on with its siblings.
TEST(MacroWizardRules, ANodeThatCannotBeInsertedIsLeftOutWithItsSubtree)
{
    FolderTreeModel source;
    HTREEITEM a = source.InsertItem("A", 0, 0, TVI_ROOT);
    source.InsertItem("A1", 0, 0, a);
    source.InsertItem("B", 0, 0, TVI_ROOT);
    std::vector<std::string> copied;
    CopyFolderTree(source, [&](HTREEITEM, const CString& text, int, int, DWORD_PTR) -> HTREEITEM {
        copied.push_back(text.GetString());
        // Refuses A and accepts the others. A is still recorded because it was offered; A1 must
        // never be offered, and B must be.
        return text == "A" ? nullptr : reinterpret_cast<HTREEITEM>(copied.size());
    });
    EXPECT_EQ(copied, (std::vector<std::string>{"A", "B"}));
    // An empty tree copies nothing.
    FolderTreeModel empty;
    CopyFolderTree(empty, [&](HTREEITEM, const CString&, int, int, DWORD_PTR) -> HTREEITEM {
        // Reached only if the copy calls the insert function at all, which it must not do for an
        // empty tree.
        ADD_FAILURE();
        return nullptr;
    });
}

} // namespace
