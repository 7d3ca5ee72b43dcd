/*
 * Files, finds and removes items in an ItemIndex and checks the buckets, ids and return values
 * that result. SetUp points the clash prompts at functions fed from a Script and gives DefaultItem
 * the text "def" and one key code, so an item filed with either goes through the prompts without a
 * dialog. Ids come from the global g_nextItemId, so a test that needs a known id sets it before
 * AddItem. The last test skips the scripted prompts and catches the question at the message box.
 */
#include "platform/Seams.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

namespace {

// Scripted answers for the rename prompts, consumed in order.
struct Script {
    std::deque<int> renameAnswers;
    std::deque<CString> texts;      // an empty deque means Cancel
    std::deque<DWORD> codes;
    int renameAsked = 0;
};
// The prompt hooks are plain functions without a context argument, so they reach the running
// test's script through this pointer.
Script* g_script = nullptr;

int ScriptedRename()
{
    ++g_script->renameAsked;
    // With nothing scripted the answer is No, so a prompt loop that asks once too often ends
    // instead of spinning.
    int answer = g_script->renameAnswers.empty() ? IDNO : g_script->renameAnswers.front();
    if (!g_script->renameAnswers.empty())
        g_script->renameAnswers.pop_front();
    return answer;
}

BOOL ScriptedText(CString& text)
{
    if (g_script->texts.empty())
        return FALSE;
    text = g_script->texts.front();
    g_script->texts.pop_front();
    return TRUE;
}

BOOL ScriptedCode(DWORD& code)
{
    if (g_script->codes.empty())
        return FALSE;
    code = g_script->codes.front();
    g_script->codes.pop_front();
    return TRUE;
}

class ItemIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_script = &script;
        g_clashPrompts = {ScriptedRename, ScriptedText, ScriptedCode};
        defaultItem.SetTextShortcut("def");
        defaultItem.m_keyShortcut = 0x0006004B;   // Ctrl+Alt+K
        DefaultItem = &defaultItem;
    }
    void TearDown() override
    {
        // Cleared while defaultItem still exists, so the global never points at a destroyed
        // member.
        DefaultItem = nullptr;
        ResetClashPrompts();
        g_script = nullptr;
    }

    CItem* NewItem(const char* text, DWORD key = 0)
    {
        items.push_back(std::make_unique<CItem>());
        items.back()->SetTextShortcut(text);
        items.back()->m_keyShortcut = key;
        return items.back().get();
    }

    // Steps GetNextAssoc until it sets pos to null, checking that each key equals its bucket's own
    // text. The result is a set, so order does not matter and an item met twice would not show.
    std::set<CItem*> Walk() const
    {
        std::set<CItem*> seen;
        ItemIndex::Position pos = index.GetStartPosition();
        while (pos) {
            CString text;
            const ItemBucket* bucket = nullptr;
            index.GetNextAssoc(pos, text, bucket);
            EXPECT_EQ(text, bucket->GetTextShortcut());
            for (const auto& [id, item] : *bucket)
                seen.insert(item);
        }
        return seen;
    }

    Script script;
    CItem defaultItem;
    // Declared before index: members are destroyed in reverse order, so the index goes while the
    // items it points to still exist.
    std::vector<std::unique_ptr<CItem>> items;
    ItemIndex index;
};

TEST_F(ItemIndexTest, ItemsSharingATextShareABucketAndLeaveItOneByOne)
{
    CItem* a = NewItem("ab");
    CItem* b = NewItem("ab");
    ASSERT_TRUE(index.AddItem("ab", a));
    ASSERT_TRUE(index.AddItem("ab", b));
    EXPECT_EQ(1, index.GetBucketCount());
    EXPECT_NE(a->m_id, b->m_id);
    EXPECT_EQ(a->m_indexBucket, b->m_indexBucket);

    EXPECT_TRUE(index.RemoveItem("ab", a));
    CItem* found = nullptr;
    // The id of a is gone from the bucket, so Lookup falls back to the item still there, b.
    EXPECT_TRUE(index.Lookup("ab", found, a->m_id));
    EXPECT_EQ(b, found);
    EXPECT_EQ(nullptr, a->m_indexBucket);

    EXPECT_TRUE(index.RemoveItem(b));
    EXPECT_EQ(0, index.GetBucketCount());
    // The bucket went with its last item, and a failed Lookup sets found to null rather than
    // leaving b in it.
    EXPECT_FALSE(index.Lookup("ab", found));
    EXPECT_EQ(nullptr, found);
}

TEST_F(ItemIndexTest, IdsCountOnAcrossAddsAndNeverRepeat)
{
    g_nextItemId = 41;
    CItem* a = NewItem("x");
    index.AddItem("x", a);
    EXPECT_EQ(41, a->m_id);
    EXPECT_EQ(42, g_nextItemId);
    index.AddItem("x", a);   // filed again: a new id, still one entry
    EXPECT_EQ(42, a->m_id);
    EXPECT_EQ(1, index.GetItemCount());
}

TEST_F(ItemIndexTest, IdsThatDifferBy65536DoNotCollide)
{
    CItem* a = NewItem("ab");
    CItem* b = NewItem("ab");
    // 5 and 65541 (0x10005) have the same low 16 bits, so ids cut to a WORD would make the two
    // items collide.
    g_nextItemId = 5;
    index.AddItem("ab", a);
    g_nextItemId = 5 + 65536;
    index.AddItem("ab", b);
    CItem* found = nullptr;
    index.Lookup("ab", found, 5);
    EXPECT_EQ(a, found);
    index.Lookup("ab", found, 5 + 65536);
    EXPECT_EQ(b, found);
    EXPECT_TRUE(index.RemoveItem(a));
    EXPECT_TRUE(index.Lookup("ab", found, 5 + 65536));
    EXPECT_EQ(b, found);
}

TEST_F(ItemIndexTest, LookupMissesAndStrangersAreRefused)
{
    CItem* a = NewItem("ab");
    CItem* stranger = NewItem("ab");
    index.AddItem("ab", a);
    CItem* found = a;
    EXPECT_FALSE(index.Lookup("AB", found));
    EXPECT_EQ(nullptr, found);
    EXPECT_TRUE(index.Lookup("ab", found, 123456));   // unknown id: the bucket's item
    EXPECT_EQ(a, found);

    // Having the right text is not enough: stranger was never filed, so both forms of RemoveItem
    // refuse it. The filed item is refused too, under the wrong text and by an index that does not
    // hold it.
    EXPECT_FALSE(index.RemoveItem("ab", stranger));
    EXPECT_FALSE(index.RemoveItem(stranger));
    EXPECT_FALSE(index.RemoveItem("zz", a));
    ItemIndex other;
    EXPECT_FALSE(other.RemoveItem(a));
    EXPECT_EQ(1, index.GetItemCount());
}

TEST_F(ItemIndexTest, ItemsWithoutTextShortcutAreWalkedLikeTheOthers)
{
    CItem* none = NewItem("");
    CItem* ab = NewItem("ab");
    CItem* cd = NewItem("cd");
    index.AddItem("", none);
    index.AddItem("ab", ab);
    index.AddItem("cd", cd);
    EXPECT_EQ((std::set<CItem*>{none, ab, cd}), Walk());
    auto all = index.GetAllItems();
    EXPECT_EQ((std::set<CItem*>{none, ab, cd}), std::set<CItem*>(all.begin(), all.end()));
    CItem* found = nullptr;
    EXPECT_TRUE(index.Lookup("", found));
    EXPECT_EQ(none, found);
}

TEST_F(ItemIndexTest, ItemWhoseTextChangedWithoutRefilingStillLeavesItsBucket)
{
    CItem* a = NewItem("ab");
    index.AddItem("ab", a);
    a->SetTextShortcut("cd");
    // The bucket is still the one for "ab": removal by the new text fails, while removal by the
    // item alone does not depend on its current text.
    EXPECT_FALSE(index.RemoveItem("cd", a));
    EXPECT_TRUE(index.RemoveItem(a));
    EXPECT_TRUE(Walk().empty());
    EXPECT_EQ(0, index.GetBucketCount());
}

TEST_F(ItemIndexTest, FindClashGuardsOnlyTheDefaultItemsShortcuts)
{
    // Each row gives the item's text, key and template flag, then the expected return value and
    // kind. When text and key both clash, the text is reported; the comparison is case-sensitive,
    // so "Def" passes; a template may share both shortcuts.
    struct Case {
        const char* text;
        DWORD key;
        int isTemplate;
        BOOL noClash;
        int kind;
    } cases[] = {
        {"def", 0, 0, FALSE, ClashTextShortcut},
        {"def", 0x0006004B, 0, FALSE, ClashTextShortcut},
        {"Def", 0, 0, TRUE, ClashNone},
        {"abc", 0x0006004B, 0, FALSE, ClashKeyShortcut},
        {"def", 0x0006004B, 1, TRUE, ClashNone},
        {"", 0, 0, TRUE, ClashNone},
    };
    for (const Case& c : cases) {
        CItem* item = NewItem(c.text, c.key);
        item->m_isTemplate = c.isTemplate;
        int kind = -1;
        EXPECT_EQ(c.noClash, ItemIndex::FindClash(item, kind)) << c.text;
        EXPECT_EQ(c.kind, kind) << c.text;
    }
    int kind = -1;
    // The default item does not clash with itself. Once its own shortcuts are blank, another blank
    // item passes too: empty text and key 0 mean no shortcut, so two of them are not a clash.
    EXPECT_TRUE(ItemIndex::FindClash(&defaultItem, kind));
    defaultItem.SetTextShortcut("");
    defaultItem.m_keyShortcut = 0;
    EXPECT_TRUE(ItemIndex::FindClash(NewItem(""), kind));
}

TEST_F(ItemIndexTest, RenamingThroughThePromptFilesTheItemUnderTheNewText)
{
    CItem* item = NewItem("def");
    script.renameAnswers = {IDYES, IDYES};
    script.texts = {"def", "xyz"};   // the first answer still clashes: asked again
    ASSERT_TRUE(index.AddItem(item->m_textShortcut, item));
    EXPECT_EQ(2, script.renameAsked);
    EXPECT_EQ(CString("xyz"), item->m_textShortcut);
    CItem* found = nullptr;
    EXPECT_TRUE(index.Lookup("xyz", found));
    EXPECT_FALSE(index.Lookup("def", found));
    ASSERT_NE(nullptr, LookupTextShortcut("xyz"));
    EXPECT_EQ(item, LookupTextShortcut("xyz")->front());
}

TEST_F(ItemIndexTest, KeyShortcutClashTakesTheNewCode)
{
    CItem* item = NewItem("abc", 0x0006004B);
    script.renameAnswers = {IDYES};
    script.codes = {0x0006004C};
    EXPECT_TRUE(index.AddItem("abc", item));
    EXPECT_EQ(0x0006004Cu, item->m_keyShortcut);
}

TEST_F(ItemIndexTest, DecliningOrCancellingLeavesTheItemOut)
{
    CItem* declined = NewItem("def");
    script.renameAnswers = {IDNO};
    EXPECT_FALSE(index.AddItem("def", declined));

    CItem* cancelled = NewItem("abc", 0x0006004B);
    // Yes to renaming, but no code is queued, so the code prompt reports Cancel.
    script.renameAnswers = {IDYES};
    EXPECT_FALSE(index.AddItem("abc", cancelled));

    CItem* templ = NewItem("def");
    templ->m_isTemplate = 1;
    EXPECT_TRUE(index.AddItem("def", templ));
    // One question each for declined and cancelled; the template was filed without being asked
    // about.
    EXPECT_EQ(2, script.renameAsked);
    EXPECT_EQ(1, index.GetItemCount());
    EXPECT_FALSE(ItemIndex::ResolveClash(nullptr));
}

}  // namespace

namespace {

std::string g_shownText;
UINT g_shownType = 0;

int RecordBox(HWND, const char* text, const char* caption, UINT type)
{
    g_shownText = text;
    g_shownType = type;
    EXPECT_STREQ("ORB Keys 3", caption);
    return IDNO;
}

// Uses TEST and not the fixture, so the scripted prompts are not installed and the question
// travels on to g_prompts.messageBox.
TEST(ItemIndexPromptTest, ClashAsksMessage452AsAYesNoQuestion)
{
    CItem defaultItem;
    defaultItem.SetTextShortcut("def");
    DefaultItem = &defaultItem;
    g_prompts.messageBox = RecordBox;
    CItem item;
    item.SetTextShortcut("def");
    ItemIndex index;
    EXPECT_FALSE(index.AddItem("def", &item));
    EXPECT_EQ("There is already an item with this name/text shortcut. Do you want to rename it ?", g_shownText);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), g_shownType);
    ResetSeams();
    DefaultItem = nullptr;
}

}  // namespace
