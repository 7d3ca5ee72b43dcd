/*
 * Checks the program's own file browse and the media folder path it offers as a start. An override
 * stands in for running the file dialog: it copies the dialog's settings into a static record,
 * then gives the answer the test set beforehand. The test sets that answer, browses, and then
 * looks at the record and at the path it passed in.
 */
#include "CommandDialogsFixture.h"

#include <cstring>

namespace {

// What the system's file dialog was handed.
struct SeenFileDialog {
    std::string filter;   // '\0' shown as '|'
    std::string defaultExtension;
    std::string initialFolder;
};

std::string JoinFilter(const char* filter)
{
    std::string joined;
    if (!filter)
        return joined;
    // Each string ends in a null and an empty one closes the run, so length plus one lands on the
    // next string or on the end. "A\0B\0\0" gives "A|B|".
    while (*filter) {
        joined += filter;
        joined += '|';
        filter += std::strlen(filter) + 1;
    }
    return joined;
}

}  // namespace

TEST_F(CommandDialogsTest, BrowseHandsTheFilterAsPairsAndReturnsThePathOnlyOnOk)
{
    // Static, so that the override can use both without capturing anything.
    static SeenFileDialog seen;
    static INT_PTR answer;
    CFileDialog::SetModalOverride([](CFileDialog& dialog) {
        seen = {JoinFilter(dialog.m_ofn.lpstrFilter), dialog.m_ofn.lpstrDefExt ? dialog.m_ofn.lpstrDefExt : "",
                dialog.m_ofn.lpstrInitialDir ? dialog.m_ofn.lpstrInitialDir : ""};
        if (answer == IDOK)
            dialog.SetPathName("C:\\Sounds\\ding.wav");
        return answer;
    });

    // A value to lose: a cancelled browse must leave it as it is.
    CString path = "kept";
    answer = IDCANCEL;
    CommandFileBrowse browse{"wav", "Sound Files(*.wav)|*.wav", "C:\\windows\\Media"};
    EXPECT_FALSE(g_commandDialogPickers.browseFile(nullptr, browse, path));
    EXPECT_STREQ("kept", path);

    answer = IDOK;
    EXPECT_TRUE(g_commandDialogPickers.browseFile(nullptr, browse, path));
    EXPECT_STREQ("C:\\Sounds\\ding.wav", path);
    EXPECT_EQ("Sound Files(*.wav)|*.wav|", seen.filter);
    EXPECT_EQ("wav", seen.defaultExtension);
    EXPECT_EQ("C:\\windows\\Media", seen.initialFolder);

    // No default extension, a trailing '|' already there, no start folder.
    CommandFileBrowse all{nullptr, "All Files(*.*)|*.*|", CString()};
    EXPECT_TRUE(g_commandDialogPickers.browseFile(nullptr, all, path));
    EXPECT_EQ("All Files(*.*)|*.*|", seen.filter);
    EXPECT_EQ("", seen.defaultExtension);
    EXPECT_EQ("", seen.initialFolder);
}

TEST_F(CommandDialogsTest, MediaFolderIsBelowTheWindowsFolder)
{
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, sizeof(windows));
    EXPECT_STREQ((std::string(windows) + "\\Media").c_str(), WindowsMediaFolder());
}
