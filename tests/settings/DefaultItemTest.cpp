/*
 * Checks how the default item moves between the Settings_General section of the profile and the
 * global DefaultItem. A test fills one side, calls LoadDefaultItem or SaveDefaultItem, and
 * inspects the other side. In shared-options mode the cache supplies the values on loading, apart
 * from the macro text, and saving writes the macro alone. DefaultItem and g_sharedOptions are
 * process-wide, so the fixture's set-up and tear-down have to bracket each test.
 */
#include "SettingsFixture.h"

#include "model/Item.h"
#include "model/ItemRegistries.h"

#include <algorithm>

namespace {

class DefaultItemTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // The save tests assign fields through this pointer without loading first, so the item has
        // to exist before the test body runs.
        DefaultItem = new CItem;
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this also holds when a test stops early with
        // the pointer cleared. Setting it to null afterwards keeps the next test in the process
        // from seeing a dangling item.
        delete DefaultItem;
        DefaultItem = nullptr;
        SettingsTest::TearDown();
    }

    static void WriteInt(const char* name, int value) { AppProfile().WriteProfileInt("Settings_General", name, value); }
    static void WriteText(const char* name, const char* value)
    {
        AppProfile().WriteProfileString("Settings_General", name, value);
    }

    static bool IsFiledUnder(const char* text)
    {
        // The lookup may give null, so the pointer is tested before the search. Items are compared
        // by address: another item with the same shortcut does not count.
        const TextShortcutList* items = LookupTextShortcut(text);
        return items && std::find(items->begin(), items->end(), DefaultItem) != items->end();
    }
};

TEST_F(DefaultItemTest, EmptyRegistryGivesTheStandardDefaultItem)
{
    LoadDefaultItem();
    const CItem& item = *DefaultItem;
    EXPECT_STREQ(item.m_name, "DefaultMacro");
    EXPECT_STREQ(item.m_description, "This is the default macro");
    EXPECT_STREQ(item.m_textShortcut, "");
    EXPECT_STREQ(item.m_macro, "");
    EXPECT_EQ(item.m_keyShortcut, 0u);
    EXPECT_EQ(item.m_autoExpand, 1);
    EXPECT_EQ(item.m_passTextThroughClipboard, 1);
    EXPECT_EQ(item.m_canBePartOfWord, 1);
    EXPECT_EQ(item.m_deactivated, 0);
    EXPECT_EQ(item.m_runInSeparateProcess, 0);
    EXPECT_EQ(item.m_runAtStartup, 0);
    EXPECT_EQ(item.m_playbackSpeed, 0);
    EXPECT_EQ(item.m_repeatCount, 1);
    EXPECT_EQ(item.m_showInTray, 0);
}

TEST_F(DefaultItemTest, LoadReadsEveryValueAndFilesTheTextShortcut)
{
    // Each value written here differs from the one the empty-registry test expects, for example
    // repeat count 3 against 1, so a value that the load skips shows up as a failure.
    WriteText("DefItem_TextShortcut", "dm");
    WriteText("DefItem_Name", "Signature");
    WriteText("DefItem_Description", "Closing lines");
    WriteText("DefItem_Macro", "Regards\r\nAnn");
    WriteInt("DefItem_HotKey", 0x20053);
    WriteInt("DefItem_AutoExpand", 0);
    WriteInt("DefItem_PasTextThroughClipboard", 0);
    WriteInt("DefItem_CanBePartOfWord", 0);
    WriteInt("DefItem_Enable", 1);   // holds the deactivated flag
    WriteInt("DefItem_RunMacroInSeparateProcess", 1);
    WriteInt("DefItem_RunMacroAtProgramStart", 1);
    WriteInt("DefItem_MacroPlayBackSpeed", 4);
    WriteInt("DefItem_RepeatPlayback", 3);
    WriteInt("DefItem_ShowInSystemTray", 1);

    LoadDefaultItem();
    const CItem& item = *DefaultItem;
    EXPECT_STREQ(item.m_textShortcut, "dm");
    EXPECT_TRUE(IsFiledUnder("dm"));
    EXPECT_STREQ(item.m_name, "Signature");
    EXPECT_STREQ(item.m_description, "Closing lines");
    EXPECT_STREQ(item.m_macro, "Regards\r\nAnn");
    EXPECT_EQ(item.m_keyShortcut, 0x20053u);
    EXPECT_EQ(item.m_autoExpand, 0);
    EXPECT_EQ(item.m_passTextThroughClipboard, 0);
    EXPECT_EQ(item.m_canBePartOfWord, 0);
    EXPECT_EQ(item.m_deactivated, 1);
    EXPECT_EQ(item.m_runInSeparateProcess, 1);
    EXPECT_EQ(item.m_runAtStartup, 1);
    EXPECT_EQ(item.m_playbackSpeed, 4);
    EXPECT_EQ(item.m_repeatCount, 3);
    EXPECT_EQ(item.m_showInTray, 1);
}

TEST_F(DefaultItemTest, SaveWritesEveryValueUnderItsName)
{
    CItem& item = *DefaultItem;
    item.SetTextShortcut("sig");
    item.m_name = "Sig";
    item.m_description = "D";
    item.m_macro = "M";
    item.m_keyShortcut = 0x10041;
    item.m_autoExpand = 0;
    item.m_passTextThroughClipboard = 0;
    item.m_canBePartOfWord = 0;
    item.m_deactivated = 1;
    item.m_runInSeparateProcess = 1;
    item.m_runAtStartup = 1;
    item.m_playbackSpeed = 2;
    item.m_repeatCount = 7;
    item.m_showInTray = 1;
    SaveDefaultItem();

    const std::pair<const char*, int> numbers[] = {
        {"DefItem_HotKey", 0x10041}, {"DefItem_AutoExpand", 0}, {"DefItem_PasTextThroughClipboard", 0},
        {"DefItem_CanBePartOfWord", 0}, {"DefItem_Enable", 1}, {"DefItem_RunMacroInSeparateProcess", 1},
        {"DefItem_RunMacroAtProgramStart", 1}, {"DefItem_MacroPlayBackSpeed", 2}, {"DefItem_RepeatPlayback", 7},
        {"DefItem_ShowInSystemTray", 1},
    };
    // Names are streamed into the messages because the loop runs one set of checks for many
    // values.
    for (const auto& [name, value] : numbers) {
        RawValue raw = ReadRaw("Settings_General", name);
        ASSERT_TRUE(raw.found) << name;
        // ReadRaw finds names without regard to case, so the exact spelling needs this comparison
        // of its own.
        EXPECT_STREQ(raw.name, name);
        EXPECT_EQ(raw.type, static_cast<DWORD>(REG_DWORD)) << name;
        // The fallback -99 is not among the expected numbers, so a missing value cannot pass for a
        // stored one. The "?" in the text loop does the same job.
        EXPECT_EQ(static_cast<int>(AppProfile().GetProfileInt("Settings_General", name, -99)), value) << name;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"DefItem_TextShortcut", "sig"}, {"DefItem_Name", "Sig"}, {"DefItem_Description", "D"}, {"DefItem_Macro", "M"},
    };
    for (const auto& [name, value] : texts) {
        EXPECT_EQ(ReadRaw("Settings_General", name).type, static_cast<DWORD>(REG_SZ)) << name;
        EXPECT_STREQ(AppProfile().GetProfileString("Settings_General", name, "?"), value) << name;
    }
}

TEST_F(DefaultItemTest, SharedModeTakesAllButTheMacroFromTheCache)
{
    // These three registry values compete with the cache. The name and the repeat count must lose,
    // the macro must win.
    WriteText("DefItem_Name", "Registry name");
    WriteText("DefItem_Macro", "Registry macro");
    WriteInt("DefItem_RepeatPlayback", 9);
    SetSharedOptionText("DefItem_TextShortcut", "sh");
    SetSharedOptionText("DefItem_Name", "Shared name");
    SetSharedOptionInt("DefItem_Enable", 1);
    g_sharedOptions = 1;

    LoadDefaultItem();
    EXPECT_STREQ(DefaultItem->m_name, "Shared name");
    EXPECT_STREQ(DefaultItem->m_description, "This is the default macro");
    EXPECT_STREQ(DefaultItem->m_macro, "Registry macro");
    // The registry says 9, but shared mode does not look there. The cache was given no repeat
    // count and answers with its initial 1.
    EXPECT_EQ(DefaultItem->m_repeatCount, 1);
    EXPECT_EQ(DefaultItem->m_deactivated, 1);
    EXPECT_TRUE(IsFiledUnder("sh"));
}

TEST_F(DefaultItemTest, SharedModeSavesOnlyTheMacro)
{
    g_sharedOptions = 1;
    DefaultItem->m_name = "Changed";
    DefaultItem->m_macro = "New macro";
    DefaultItem->m_repeatCount = 5;
    SaveDefaultItem();
    EXPECT_STREQ(AppProfile().GetProfileString("Settings_General", "DefItem_Macro", "?"), "New macro");
    // SetUp emptied the registry key, so a value found here could only come from this save.
    for (const char* name : {"DefItem_TextShortcut", "DefItem_Name", "DefItem_Description", "DefItem_HotKey",
                             "DefItem_AutoExpand", "DefItem_PasTextThroughClipboard", "DefItem_CanBePartOfWord",
                             "DefItem_Enable", "DefItem_RunMacroInSeparateProcess", "DefItem_RunMacroAtProgramStart",
                             "DefItem_MacroPlayBackSpeed", "DefItem_RepeatPlayback", "DefItem_ShowInSystemTray"})
        EXPECT_FALSE(ReadRaw("Settings_General", name).found) << name;
}

TEST_F(DefaultItemTest, LoadMakesTheItemWhenStartUpHasNot)
{
    delete DefaultItem;
    DefaultItem = nullptr;
    // With no item present, the load has to create one. TearDown deletes it through the same
    // global.
    LoadDefaultItem();
    ASSERT_NE(DefaultItem, nullptr);
    EXPECT_STREQ(DefaultItem->m_name, "DefaultMacro");
}

} // namespace
