/*
 * Tests the registry-backed settings of CProfile, mostly through the shared AppProfile object. The
 * fixture redirects that object to a key of its own for each test, then deletes the key and
 * restores the old names. RawValue and SetRaw go to the registry directly, so the tests can check
 * the stored type and bytes, or plant values that the class would not write itself. The rest
 * covers defaults, deletion and a profile without a name.
 */
#include "fw/CProfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Points the program's profile at a key of this test process and removes the key afterwards.
class CProfileTest : public ::testing::Test {
protected:
    // The process id in the root key keeps test programs that run at the same time apart. The old
    // names are saved first because AppProfile outlives the single test.
    void SetUp() override
    {
        m_root.Format("OrbFwTest%lu", GetCurrentProcessId());
        m_savedKey = AppProfile().GetRegistryKey();
        m_savedName = AppProfile().GetProfileName();
        AppProfile().SetRegistryKey(m_root + "\\Maker");
        AppProfile().SetProfileName("ORB Keys 3");
    }

    void TearDown() override
    {
        // Deletes from m_root down, which takes the Maker level and every section with it. The
        // result is ignored, since a test that wrote nothing leaves no key to delete.
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\" + m_root);
        AppProfile().SetRegistryKey(m_savedKey);
        AppProfile().SetProfileName(m_savedName);
    }

    // Spells out the full path independently of GetSectionPath, so a wrong path in the class
    // cannot hide itself.
    CString SectionPath(const char* section) const { return "Software\\" + m_root + "\\Maker\\ORB Keys 3\\" + section; }

    // The raw value as the registry holds it; false when the key or value is missing.
    bool RawValue(const char* section, const char* entry, DWORD& type, std::vector<BYTE>& data) const
    {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath(section), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
            return false;
        data.resize(256);
        // Goes in as the room available and comes back as the size of the value. A value over 256
        // bytes makes the query fail, so the helper returns false for it.
        DWORD size = static_cast<DWORD>(data.size());
        LONG result = RegQueryValueExA(key, entry, nullptr, &type, data.data(), &size);
        RegCloseKey(key);
        data.resize(size);
        return result == ERROR_SUCCESS;
    }

    // Creates the section if needed and stores exactly the given bytes under the given type, even
    // a text without its final zero. A failed ASSERT_EQ leaves only this helper, not the calling
    // test.
    void SetRaw(const char* section, const char* entry, DWORD type, const void* data, DWORD size) const
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, SectionPath(section), 0, nullptr, 0, KEY_SET_VALUE,
                                                 nullptr, &key, nullptr));
        RegSetValueExA(key, entry, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }

    CString m_root;
    CString m_savedKey;
    CString m_savedName;
};

TEST_F(CProfileTest, SectionPathJoinsKeyProfileAndSection)
{
    CProfile profile("Velmora\\UJ_3.1_r111", "ORB Keys 3");
    EXPECT_EQ("Software\\Velmora\\UJ_3.1_r111\\ORB Keys 3\\Settings_General", profile.GetSectionPath("Settings_General"));
    // Every call must return the same object, or the redirection in SetUp would not reach later
    // calls.
    EXPECT_EQ(&AppProfile(), &AppProfile());
}

TEST_F(CProfileTest, IntegersAreDwordsUnderTheSectionKey)
{
    EXPECT_TRUE(AppProfile().WriteProfileInt("Settings_General", "KeyAutoAdd", 0x30041));
    // Value names may be plain numbers. The -1 is stored as 0xFFFFFFFF and comes back unsigned, so
    // the check below casts it to int.
    EXPECT_TRUE(AppProfile().WriteProfileInt("Columns", "3", -1));

    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(RawValue("Settings_General", "KeyAutoAdd", type, data));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
    // 0x30041 in little-endian order is 41 00 03 00.
    EXPECT_EQ((std::vector<BYTE>{0x41, 0x00, 0x03, 0x00}), data);

    EXPECT_EQ(0x30041u, AppProfile().GetProfileInt("Settings_General", "KeyAutoAdd", 0));
    EXPECT_EQ(-1, static_cast<int>(AppProfile().GetProfileInt("Columns", "3", 0)));
}

TEST_F(CProfileTest, TextsAreStringsUnderTheSectionKey)
{
    EXPECT_TRUE(AppProfile().WriteProfileString("Search", "Text", "a|b|"));
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(RawValue("Search", "Text", type, data));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    // The terminating zero is part of the stored value, so four characters take five bytes.
    EXPECT_EQ((std::vector<BYTE>{'a', '|', 'b', '|', 0}), data);
    EXPECT_EQ("a|b|", AppProfile().GetProfileString("Search", "Text"));

    EXPECT_TRUE(AppProfile().WriteProfileString("Search", "Text", ""));
    // An empty text that was stored counts as a value, so the default is not used.
    EXPECT_EQ("", AppProfile().GetProfileString("Search", "Text", "default"));
}

TEST_F(CProfileTest, MissingValuesAndOtherTypesGiveTheDefault)
{
    EXPECT_EQ(7u, AppProfile().GetProfileInt("Nowhere", "Value", 7));
    EXPECT_EQ("DefaultMacro", AppProfile().GetProfileString("Nowhere", "DefItem_Name", "DefaultMacro"));

    DWORD number = 5;
    // Each entry exists but has a type that the matching getter does not accept. The text "1" is
    // not converted to a number, and the expandable string is neither expanded nor returned.
    SetRaw("Settings_General", "DefItem_Name", REG_DWORD, &number, sizeof number);
    SetRaw("Settings_General", "AutoExpand", REG_SZ, "1", 2);
    SetRaw("Settings_General", "Expanded", REG_EXPAND_SZ, "%TEMP%", 7);
    EXPECT_EQ(0u, AppProfile().GetProfileInt("Settings_General", "AutoExpand", 0));
    EXPECT_EQ(0u, AppProfile().GetProfileInt("Settings_General", "Missing", 0));
    EXPECT_EQ("DefaultMacro", AppProfile().GetProfileString("Settings_General", "DefItem_Name", "DefaultMacro"));
    EXPECT_EQ("", AppProfile().GetProfileString("Settings_General", "Expanded"));
}

TEST_F(CProfileTest, StringsWithoutTerminatorReadWhole)
{
    // The size of 3 leaves out the zero. The registry stores such a text as it is, so the reader
    // has to go by the size.
    SetRaw("Settings", "CommandLine", REG_SZ, "abc", 3);
    EXPECT_EQ("abc", AppProfile().GetProfileString("Settings", "CommandLine"));
}

TEST_F(CProfileTest, ValueNamesIgnoreCase)
{
    // Written with "Passtext" and read with "PassText"; registry value names are not
    // case-sensitive.
    AppProfile().WriteProfileInt("Settings_General", "PasstextThroughClipboard", 1);
    EXPECT_EQ(1u, AppProfile().GetProfileInt("Settings_General", "PassTextThroughClipboard", 0));
}

TEST_F(CProfileTest, NullValueDeletesTheEntryAndNullEntryTheSection)
{
    AppProfile().WriteProfileString("Recent File List", "File1", "a.ujd");
    AppProfile().WriteProfileString("Recent File List", "File2", "b.ujd");
    // A null value deletes just this entry, and its neighbour File2 survives.
    EXPECT_TRUE(AppProfile().WriteProfileString("Recent File List", "File1", nullptr));
    EXPECT_EQ("gone", AppProfile().GetProfileString("Recent File List", "File1", "gone"));
    EXPECT_EQ("b.ujd", AppProfile().GetProfileString("Recent File List", "File2"));

    // With a null entry name the whole section key goes, so opening it afterwards must fail.
    EXPECT_TRUE(AppProfile().WriteProfileString("Recent File List", nullptr, nullptr));
    HKEY key;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, SectionPath("Recent File List"), 0, KEY_READ, &key));
}

TEST_F(CProfileTest, BinaryBlocks)
{
    const int rect[4] = {10, 20, -300, 400};
    EXPECT_TRUE(AppProfile().WriteProfileBinary("Global", "MainWindowRect", rect, sizeof rect));
    std::vector<BYTE> data;
    ASSERT_TRUE(AppProfile().GetProfileBinary("Global", "MainWindowRect", data));
    ASSERT_EQ(sizeof rect, data.size());
    EXPECT_EQ(0, memcmp(rect, data.data(), sizeof rect));
    EXPECT_FALSE(AppProfile().GetProfileBinary("Global", "Missing", data));
    // A failed read empties the vector, so the rectangle from the earlier call cannot be taken for
    // the missing value.
    EXPECT_TRUE(data.empty());
}

TEST_F(CProfileTest, UnnamedProfileReadsDefaultsAndWritesNothing)
{
    // Without a key and a name there is no place to store anything: writes return false and reads
    // fall back to the default.
    CProfile unnamed;
    EXPECT_FALSE(unnamed.WriteProfileInt("Settings", "X", 1));
    EXPECT_FALSE(unnamed.WriteProfileString("Settings", "X", "y"));
    EXPECT_EQ(3u, unnamed.GetProfileInt("Settings", "X", 3));
    EXPECT_EQ("d", unnamed.GetProfileString("Settings", "X", "d"));
}

} // namespace
