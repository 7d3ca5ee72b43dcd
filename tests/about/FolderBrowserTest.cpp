// The folder browser: what it asks of the shell's folder dialog and what it makes of the answer.
#include "dialogs/FolderBrowser.h"

#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace {

// What the replaced shell dialog was asked for. Pointers are reduced to whether they were set and
// the title is copied, so nothing here refers to the caller's BROWSEINFOA once Browse has
// returned.
struct Asked {
    HWND owner;
    bool hasRoot;
    bool hasNameBuffer;
    std::string title;
    UINT flags;
    int answerToValidateFailed;
    int answerToInitialized;
};
Asked g_asked;
int g_answerFolder;   // a CSIDL_ folder, or -1 for a cancelled dialog

// Stands in for the shell's dialog. It records the request, plays two dialog messages into the
// caller's callback with a null window, and answers with the folder in g_answerFolder.
ITEMIDLIST* AnswerTheDialog(BROWSEINFOA* info)
{
    // A braced list is evaluated from left to right, so the callback gets the failed validation
    // before the initialization, whatever the order in a real dialog.
    g_asked = {info->hwndOwner, info->pidlRoot != nullptr, info->pszDisplayName != nullptr, info->lpszTitle,
               info->ulFlags, info->lpfn(nullptr, BFFM_VALIDATEFAILEDA, 0, 0),
               info->lpfn(nullptr, BFFM_INITIALIZED, 0, 0)};
    if (g_answerFolder < 0)
        return nullptr;
    ITEMIDLIST* chosen = nullptr;
    // The shell allocates this item list just as it does for a real choice, and it passes to the
    // code under test with the return. If the lookup fails, chosen stays null and looks like a
    // cancelled dialog.
    SHGetSpecialFolderLocation(nullptr, g_answerFolder, &chosen);
    return chosen;
}

class FolderBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_asked = {};
        g_answerFolder = CSIDL_WINDOWS;
        g_prompts.browseForFolder = &AnswerTheDialog;
    }
    void TearDown() override { ResetSeams(); }
};

} // namespace

TEST(FolderBrowserFlags, EachSwitchAsksForExactlyItsOwnFlags)
{
    struct Case {
        BOOL fileSystemOnly, includeFiles, editBox, statusText, validate;
        UINT flags;
    };
    // One row for no switch, one for each switch alone, and a last one for two combined. Whole
    // values are compared, so a stray extra bit fails as well as a missing one. The first switch
    // brings two flags, the others one each.
    const Case cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, 0},
        {TRUE, FALSE, FALSE, FALSE, FALSE, BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS},
        {FALSE, TRUE, FALSE, FALSE, FALSE, BIF_BROWSEINCLUDEFILES},
        {FALSE, FALSE, TRUE, FALSE, FALSE, BIF_EDITBOX},
        {FALSE, FALSE, FALSE, TRUE, FALSE, BIF_STATUSTEXT},
        {FALSE, FALSE, FALSE, FALSE, TRUE, BIF_VALIDATE},
        {TRUE, FALSE, FALSE, FALSE, TRUE, BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_VALIDATE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.flags, FolderBrowserFlags(c.fileSystemOnly, c.includeFiles, c.editBox, c.statusText, c.validate))
            << c.fileSystemOnly << c.includeFiles << c.editBox << c.statusText << c.validate;
    }
}

TEST_F(FolderBrowserTest, ShowsTheDialogFromTheDesktopWithTheTitleAndTheRequestedFlags)
{
    CFolderBrowser browser;
    EXPECT_TRUE(browser.Browse("Select directory", TRUE, FALSE, FALSE, FALSE, TRUE));
    EXPECT_EQ(GetDesktopWindow(), g_asked.owner) << "no owner given: the desktop owns the dialog";
    EXPECT_FALSE(g_asked.hasRoot);
    EXPECT_TRUE(g_asked.hasNameBuffer);
    EXPECT_EQ("Select directory", g_asked.title);
    EXPECT_EQ(UINT(BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_VALIDATE), g_asked.flags);
    EXPECT_EQ(1, g_asked.answerToValidateFailed) << "a name that is not valid keeps the dialog open";
    EXPECT_EQ(1, g_asked.answerToInitialized);
}

TEST_F(FolderBrowserTest, AGivenOwnerOwnsTheDialog)
{
    HWND window = CreateWindowA("STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd owner;
    owner.Attach(window);
    CFolderBrowser browser(&owner);
    browser.Browse("Select destination directory");
    EXPECT_EQ(window, g_asked.owner);
    // The handle is detached before the window is destroyed, so the CWnd is not left holding a
    // dead one.
    owner.Detach();
    DestroyWindow(window);
}

TEST_F(FolderBrowserTest, GivesTheChosenFoldersPathOrNothing)
{
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    struct Case {
        const char* what;
        int answer;
        BOOL chosen;
        CString path;
    };
    // One browser serves all rows, in this order on purpose. After the first row it holds the
    // Windows path; the virtual folder has no path on disk, so Browse still gives TRUE but the old
    // path must be gone.
    const Case cases[] = {
        {"a folder on disk", CSIDL_WINDOWS, TRUE, windows},
        {"a virtual folder", CSIDL_DRIVES, TRUE, ""},
        {"a cancelled dialog", -1, FALSE, ""},
    };
    CFolderBrowser browser;
    EXPECT_STREQ("", browser.GetSelectedPath()) << "before any choice";
    for (const Case& c : cases) {
        g_answerFolder = c.answer;
        EXPECT_EQ(c.chosen, browser.Browse("Select directory")) << c.what;
        EXPECT_STREQ(c.path, browser.GetSelectedPath()) << c.what;
    }
}

namespace {

// Drives the shell's own dialog from another thread as a person would: once it shows, a folder is
// selected in its tree and a button pressed.
struct Driver {
    // The thread that runs the dialog, whose windows are searched. The dialog field stays null
    // until the window is found, which both ends the search and tells the test that the dialog
    // appeared.
    DWORD thread;
    const char* select;
    int button;
    HWND dialog = nullptr;
};

// The dialog is recognised by being visible and having a tree view as a direct child. Returning
// TRUE goes on to the next window of the thread, FALSE ends the enumeration.
BOOL CALLBACK FindFolderDialog(HWND window, LPARAM driver)
{
    if (!IsWindowVisible(window) || !FindWindowExA(window, nullptr, "SysTreeView32", nullptr))
        return TRUE;
    reinterpret_cast<Driver*>(driver)->dialog = window;
    return FALSE;
}

DWORD WINAPI DriveFolderDialog(LPVOID param)
{
    auto* driver = static_cast<Driver*>(param);
    // 500 tries 20 ms apart give the dialog about 10 seconds to appear before the thread gives up.
    for (int i = 0; i < 500 && !driver->dialog; ++i) {
        Sleep(20);
        EnumThreadWindows(driver->thread, FindFolderDialog, reinterpret_cast<LPARAM>(driver));
    }
    if (!driver->dialog)
        return 1;
    // TRUE says that the last parameter is a path and not an item list. SendMessageA waits for the
    // dialog to handle it, so the selection is made before the button is pressed.
    if (driver->select)
        SendMessageA(driver->dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(driver->select));
    SendMessageA(GetDlgItem(driver->dialog, driver->button), BM_CLICK, 0, 0);
    return 0;
}

} // namespace

TEST(FolderBrowserDialog, TheShellsDialogGivesTheFolderChosenInItOrNothing)
{
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    struct Case {
        const char* what;
        const char* select;
        int button;
        BOOL chosen;
        CString path;
    };
    // Both rows select the same folder and differ in the button, so the second shows that a
    // selection alone gives no path.
    const Case cases[] = {
        {"a folder chosen", windows, IDOK, TRUE, windows},
        {"the dialog cancelled", windows, IDCANCEL, FALSE, ""},
    };
    for (const Case& c : cases) {
        Driver driver{GetCurrentThreadId(), c.select, c.button};
        // The thread has to start first, because Browse holds this one until the dialog closes. It
        // works on the local driver, so it is waited for before that goes out of scope.
        HANDLE person = CreateThread(nullptr, 0, DriveFolderDialog, &driver, 0, nullptr);
        CFolderBrowser browser;
        BOOL chosen = browser.Browse("Select directory", TRUE, FALSE, FALSE, FALSE, TRUE);
        WaitForSingleObject(person, 10000);
        CloseHandle(person);
        ASSERT_NE(nullptr, driver.dialog) << c.what << ": the dialog never showed";
        EXPECT_EQ(c.chosen, chosen) << c.what;
        EXPECT_STREQ(c.path, browser.GetSelectedPath()) << c.what;
    }
}
