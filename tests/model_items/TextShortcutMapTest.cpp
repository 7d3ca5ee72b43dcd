#include "RecordBytes.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The items filed under text, in order; empty when the text has no entry.
TextShortcutList Listed(const char* text)
{
    const TextShortcutList* list = TextShortcutMap.Lookup(text);
    return list ? *list : TextShortcutList();
}

class TextShortcutMapTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(TextShortcutMap.IsEmpty()); }
};

TEST_F(TextShortcutMapTest, ChangingTheShortcutMovesTheItem)
{
    CItem first, second;
    first.SetTextShortcut("ab");
    second.SetTextShortcut("ab");
    EXPECT_EQ(Listed("ab"), (TextShortcutList{&first, &second}));

    first.SetTextShortcut("cd");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&second});
    EXPECT_EQ(Listed("cd"), TextShortcutList{&first});

    second.SetTextShortcut("cd");
    EXPECT_EQ(TextShortcutMap.Lookup("ab"), nullptr);
    EXPECT_EQ(Listed("cd"), (TextShortcutList{&first, &second}));
}

TEST_F(TextShortcutMapTest, KeysAreCaseSensitiveAndTheEmptyTextIsAKey)
{
    CItem lower, upper, none;
    lower.SetTextShortcut("ab");
    upper.SetTextShortcut("AB");
    none.SetTextShortcut("");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&lower});
    EXPECT_EQ(Listed("AB"), TextShortcutList{&upper});
    EXPECT_EQ(Listed(""), TextShortcutList{&none});
}

TEST_F(TextShortcutMapTest, SettingTheSameShortcutTwiceFilesTheItemOnce)
{
    CItem item;
    item.SetTextShortcut("ab");
    item.SetTextShortcut("ab");
    EXPECT_EQ(Listed("ab"), TextShortcutList{&item});
}

TEST_F(TextShortcutMapTest, ATemplateOnlyChangesItsText)
{
    CItem item;
    item.SetTemplate(1);
    item.SetTextShortcut("ab");
    EXPECT_STREQ(item.GetTextShortcut(), "ab");
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutMapTest, TemplateFlagChangesAddAndRemove)
{
    CItem item;
    item.SetTextShortcut("ab");
    item.SetTemplate(1);
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
    item.SetTextShortcut("cd");
    item.SetTemplate(0);
    EXPECT_EQ(Listed("cd"), TextShortcutList{&item});
}

// The flag or the text changed behind the map's back must not strand the item in it.
TEST_F(TextShortcutMapTest, DeletionUsesTheKeyTheItemWasFiledUnder)
{
    auto flagged = std::make_unique<CItem>();
    flagged->SetTextShortcut("ab");
    flagged->m_isTemplate = 1;
    auto copied = std::make_unique<CItem>();
    copied->SetTextShortcut("cd");
    CItem source;
    source.m_textShortcut = "zz";
    copied->CopyFrom(source);
    EXPECT_EQ(Listed("cd"), TextShortcutList{copied.get()});
    EXPECT_EQ(TextShortcutMap.Lookup("zz"), nullptr);

    flagged.reset();
    copied.reset();
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
}

TEST_F(TextShortcutMapTest, ReadRecordsEnterUnlessTemplates)
{
    CItem plain, templ;
    plain.m_textShortcut = "ab";
    templ.m_textShortcut = "cd";
    templ.m_isTemplate = 1;
    const std::string bytes = StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); templ.Serialize(ar); });
    EXPECT_TRUE(TextShortcutMap.IsEmpty());

    CItem readPlain, readTemplate;
    readPlain.SetTextShortcut("old");
    LoadFromBytes(bytes, [&](CArchive& ar) { readPlain.Serialize(ar); readTemplate.Serialize(ar); });
    EXPECT_EQ(TextShortcutMap.Lookup("old"), nullptr);
    EXPECT_EQ(Listed("ab"), TextShortcutList{&readPlain});
    EXPECT_EQ(TextShortcutMap.Lookup("cd"), nullptr);
    EXPECT_EQ(readTemplate.m_isTemplate, 1);
}

TEST_F(TextShortcutMapTest, TemplatesFileRecordsNeverEnter)
{
    CItem plain;
    plain.m_textShortcut = "ab";
    const std::string bytes = StoreToBytes([&](CArchive& ar) { plain.Serialize(ar); });
    CItem read;
    LoadFromBytes(bytes, [&](CArchive& ar) { read.SerializeTemplate(ar); });
    EXPECT_EQ(read.m_isTemplate, 1);
    EXPECT_TRUE(TextShortcutMap.IsEmpty());
    read.SetTemplate(0);   // made into an ordinary item from the template
    EXPECT_EQ(Listed("ab"), TextShortcutList{&read});
}

TEST_F(TextShortcutMapTest, RegistryFunctionsReportTheirCases)
{
    EXPECT_EQ(AddToTextShortcutMap(nullptr, "ab"), TextShortcutRegistry::NullItem);
    EXPECT_FALSE(RemoveFromTextShortcutMap(nullptr));
    CItem item;
    EXPECT_FALSE(RemoveFromTextShortcutMap(&item));
    EXPECT_EQ(AddToTextShortcutMap(&item, "ab"), TextShortcutRegistry::Added);
    EXPECT_TRUE(RemoveFromTextShortcutMap(&item));
    EXPECT_FALSE(RemoveFromTextShortcutMap(&item));
}

}  // namespace
