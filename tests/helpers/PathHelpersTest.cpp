/*
 * Checks the helpers that take paths apart, find the program, desktop and Windows folders, and
 * load icons. The text helpers run through tables of inputs with their expected results, edge
 * cases included. The folder and icon tests use the real system, so they check properties such as
 * a trailing backslash or an existing directory in place of fixed paths. Parts that come back as
 * raw heap text go through one checking function, which also frees them.
 */
#include "model/PathHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using HeapText = std::unique_ptr<char, decltype(&free)>;

// The part helpers hand over memory that the caller must release with free, not delete. A null
// result is fine here, because unique_ptr then calls no deleter.
HeapText Own(char* text)
{
    return HeapText(text, &free);
}

// Null stands for "no part".
void ExpectText(char* actual, const char* expected, const char* input)
{
    // Ownership is taken before the checks, because a failing ASSERT returns from this function at
    // once and the text would leak.
    HeapText owned = Own(actual);
    if (!expected) {
        EXPECT_EQ(owned.get(), nullptr) << input;
        return;
    }
    ASSERT_NE(owned.get(), nullptr) << input;
    EXPECT_STREQ(owned.get(), expected) << input;
}

struct PartCase {
    const char* path;
    const char* fileName;
    const char* extension;
    const char* stripped;
};

TEST(PathHelpersTest, PartsOfAPath)
{
    // A null extension means there is no dot after the last separator, while "name." has a dot
    // with nothing behind it and gives an empty text. Only the last dot counts: "archive.tar.gz"
    // loses "gz" and keeps ".tar". Both slash directions end a folder.
    const PartCase cases[] = {
        {"a.txt", "a.txt", "txt", "a"},
        {"C:\\Tools\\app.exe", "app.exe", "exe", "C:\\Tools\\app"},
        {"C:\\a.b\\file", "file", nullptr, "C:\\a.b\\file"},   // a dot in a folder is no extension
        {"docs/a.b/file", "file", nullptr, "docs/a.b/file"},
        {"C:\\x\\archive.tar.gz", "archive.tar.gz", "gz", "C:\\x\\archive.tar"},
        {"name.", "name.", "", "name"},
        {"noext", "noext", nullptr, "noext"},
        {"C:\\folder\\", "", nullptr, "C:\\folder\\"},
        {"", "", nullptr, ""},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const PartCase& c : cases) {
        const char* label = c.path ? c.path : "(null)";
        ExpectText(GetFileNamePart(c.path), c.fileName, label);
        ExpectText(GetFileExtension(c.path), c.extension, label);
        ExpectText(StripExtension(c.path), c.stripped, label);
    }
}

TEST(PathHelpersTest, DirectoryOfPathKeepsItsBackslash)
{
    // A path without a backslash comes back whole, so "file.txt" is its own result and not an
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Tools\\app.exe", "C:\\Tools\\"},
        {"file.txt", "file.txt"},
        {"C:\\", "C:\\"},
        {"\\\\server\\share\\doc.ujd", "\\\\server\\share\\"},
        {"", ""},
    };
    for (const auto& [path, directory] : cases)
        EXPECT_STREQ(GetDirectoryOfPath(path), directory) << path;
}

// Started from a share under Wine the program's path comes as "UNC\server\share\...": the
// settings file, help and hook library beside it must still be found.
TEST(PathHelpersTest, AModulePathFromAShareGetsItsServerBack)
{
    // Only a leading "UNC\" in either case is replaced by two backslashes. "UNCLE\" lacks the
    // backslash after the C, and in "C:\UNC\" the word isn't at the start, so both stay as they
    // are.
    const std::pair<const char*, const char*> cases[] = {
        {"UNC\\orbserver\\orb apps\\ORBKeys.exe", "\\\\orbserver\\orb apps\\ORBKeys.exe"},
        {"unc\\srv\\a.exe", "\\\\srv\\a.exe"},
        {"\\\\srv\\share\\a.exe", "\\\\srv\\share\\a.exe"},
        {"C:\\UNC\\a.exe", "C:\\UNC\\a.exe"},
        {"UNCLE\\a.exe", "UNCLE\\a.exe"},
        {"", ""},
    };
    for (const auto& [given, plain] : cases)
        EXPECT_STREQ(PlainModulePath(given), plain) << given;
}

TEST(PathHelpersTest, LastSubstringCountsOverlaps)
{
    struct Case {
        const char* text;
        const char* part;
        int index;
    };
    // In "aaaa" the part "aa" fits at 0, 1 and 2, and the last one wins even though it overlaps
    // the others. An empty part counts as not found.
    const Case cases[] = {
        {"aaaa", "aa", 2}, {"abcabc", "bc", 4}, {"abc", "d", -1}, {"abc", "", -1}, {"", "a", -1}, {"abc", "abc", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindLastSubstring(c.text, c.part), c.index) << c.text << " / " << c.part;
}

TEST(PathHelpersTest, ProgramFolderAndPath)
{
    CString folder = GetProgramDirectory();
    CString path = GetProgramPath();
    ASSERT_FALSE(folder.IsEmpty());
    // Callers can append a file name directly, as the folder already ends in its separator.
    EXPECT_EQ(folder[folder.GetLength() - 1], '\\');
    EXPECT_EQ(path.Left(folder.GetLength()), folder);
    EXPECT_EQ(path.Right(4).CompareNoCase(".exe"), 0) << path.GetString();
    EXPECT_NE(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES);
}

TEST(PathHelpersTest, DesktopAndWindowsFoldersExistWithoutTrailingBackslash)
{
    // These two folders follow the opposite rule to the program folder: whoever appends a name
    // must add the backslash.
    for (const CString& folder : {GetDesktopPath(), GetWindowsFolder()}) {
        ASSERT_FALSE(folder.IsEmpty());
        EXPECT_NE(folder[folder.GetLength() - 1], '\\') << folder.GetString();
        DWORD attributes = GetFileAttributesA(folder);
        EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            << folder.GetString();
    }
}

TEST(PathHelpersTest, IconsComeFromTheFileOrTheSystemFolders)
{
    HICON direct = ExtractIconWithFallback(GetWindowsFolder() + "\\system32\\shell32.dll", 0, TRUE);
    EXPECT_NE(direct, nullptr);
    // A file that does not exist where it was recorded is looked for in the system folders.
    HICON moved = ExtractIconWithFallback("Z:\\nowhere\\shell32.dll", 0, FALSE);
    EXPECT_NE(moved, nullptr);
    EXPECT_EQ(ExtractIconWithFallback("Z:\\nowhere\\no-such-file.dll", 0, TRUE), nullptr);
    // The caller owns the returned icons. Either may be null here, because the EXPECT checks above
    // don't stop the test.
    for (HICON icon : {direct, moved}) {
        if (icon)
            DestroyIcon(icon);
    }
}

} // namespace
