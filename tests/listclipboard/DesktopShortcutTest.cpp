// The desktop shortcut of an item (command 463), written into a folder of the test's own and read
// back through the shell.

#include "ListTransferFixture.h"

#include "fw/CShellLink.h"
#include "fw/FwPrompt.h"
#include "model/PathHelpers.h"
#include "res/resource.h"

#include "ShellHelpers.h"

namespace {

// A global, since the desktop seam takes a plain function and TestDesktop can carry no state of
// its own.
std::string g_desktop;

CString TestDesktop()
{
    return g_desktop.c_str();
}

class DesktopShortcut : public ListTransferTest {
protected:
    void SetUp() override
    {
        ListTransferTest::SetUp();
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        g_desktop = std::string(temp) + "orb-desktop-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(g_desktop.c_str(), nullptr);
        g_listTransferSeams.desktopFolder = &TestDesktop;
        // The space in the name makes the quotes around the path in the link's arguments matter,
        // as the ':' in "sig:1" does for the cleaning of the file name.
        m_documentPath = g_desktop + "\\my macros.ujd";
        m_document->SetPathName(m_documentPath.c_str());
        m_folder = &AddFolder("F");
        m_item = AddItem(*m_folder, "Sign", "sig:1", "Regards");
        m_item->m_iconFile = "C:\\icons\\sign.ico";
        m_item->m_iconIndex = 4;
        Show(*m_folder);
        // Marked as changed so that the test can see the command save the document.
        m_document->SetModifiedFlag(TRUE);
    }
    void TearDown() override
    {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((g_desktop + "\\*").c_str(), &found);
        while (search != INVALID_HANDLE_VALUE) {
            // The search also returns "." and ".."; DeleteFileA fails on folders, and its result
            // is not looked at.
            DeleteFileA((g_desktop + "\\" + found.cFileName).c_str());
            if (!FindNextFileA(search, &found)) {
                FindClose(search);
                break;
            }
        }
        ListTransferTest::TearDown();
    }
    std::string m_documentPath;
    CFolder* m_folder = nullptr;
    CItem* m_item = nullptr;
};

TEST_F(DesktopShortcut, SavesTheDocumentThenWritesTheShortcut)
{
    m_view->OnCmdMsg(ID_CREATE_DESKTOP_SHORTCUT, nullptr);
    EXPECT_FALSE(m_document->IsModified()) << "the document is saved first";
    EXPECT_NE(GetFileAttributesA(m_documentPath.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(ListPrompts::shown.empty());
    // The ':' of the text shortcut would name a hidden stream of another file: the file name has '_'.
    LinkFields link;
    ASSERT_TRUE(ReadShortcutFile(g_desktop + "\\Run sig_1 macro in ORB Keys.lnk", link));
    EXPECT_EQ(link.target, GetProgramPath().GetString());
    EXPECT_EQ(link.arguments, "app \"" + m_documentPath + "\" m:\"sig:1\"");
    EXPECT_EQ(link.folder, GetProgramDirectory().GetString());
    EXPECT_EQ(link.description, "Run sig:1 macro in ORB Keys");
    EXPECT_EQ(link.icon, "C:\\icons\\sign.ico");
    EXPECT_EQ(link.iconIndex, 4);
}

TEST_F(DesktopShortcut, DoubleQuoteInTheTextShortcutIsRefusedWith496)
{
    // The index finds items by their text shortcut, so the item leaves it before the rename and
    // comes back under the new text.
    m_document->m_itemIndex->RemoveItem(m_item);
    // The quote would end the quoted m: argument early, and " -path:x" would then stand as a
    // further argument of its own.
    m_item->SetTextShortcut("a\" -path:x");
    m_document->m_itemIndex->AddItem(m_item->GetTextShortcut(), m_item);
    m_view->OnCreateDesktopShortcut();
    ASSERT_EQ(ListPrompts::shown.size(), 1u);
    EXPECT_EQ(ListPrompts::shown[0], "Failed to create desktop shortcut !");
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((g_desktop + "\\*.lnk").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

TEST(DesktopShortcutRules, FileNamesAndArguments)
{
    // Eight characters that a Windows file name cannot contain, each replaced by one '_' of its
    // own.
    EXPECT_EQ(DesktopShortcutFileName("a/b\\c*d?e<f>g|h:i"), "Run a_b_c_d_e_f_g_h_i macro in ORB Keys.lnk");
    EXPECT_EQ(DesktopShortcutArguments("C:\\d.ujd", "xx"), "app \"C:\\d.ujd\" m:\"xx\"");
    std::string longPath(300, 'p');
    // The 12 are five characters up to the quote that opens the path, five from its closing quote
    // through m: and the next quote, the key itself and the last quote.
    EXPECT_EQ(DesktopShortcutArguments(longPath.c_str(), "k").GetLength(), 300 + 12) << "nothing is cut";
}

} // namespace
