/*
 * Tests the dial-up selection dialog and the listing behind it against a fake phone book. The
 * fixture swaps the two RAS functions and the library handle for its own and puts them back
 * afterwards, while the names, the error to give and the record of calls sit in one shared global.
 * A test fills that global first, then runs the dialog or the listing, and checks the entries, the
 * tag and the message boxes.
 */
#include "CommandDialogsFixture.h"

#include "dialogs/commands/DialUpEntries.h"
#include "dialogs/commands/SelectDialUpDlg.h"
#include "engine/RasApi.h"
#include "res/resource.h"

#include <cstring>

namespace {

// The phone book as the service reports it.
struct FakePhoneBook {
    std::vector<std::string> names;
    // Non-zero makes each call that has a valid record size fail with this code.
    DWORD failWith = 0;
    bool errorHasText = true;
    std::vector<DWORD> sizesAsked;   // the buffer size of each call
} g_book;

DWORD WINAPI FakeEnumEntries(LPCSTR, LPCSTR, LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count)
{
    g_book.sizesAsked.push_back(*size);
    // The caller has to write the record size into the first record before calling. This is
    // checked ahead of everything else, so even a call that only asks for the size must set it.
    if (reinterpret_cast<DWORD*>(entries)[0] != kDialUpEntryRecordSize)
        return 632;   // the service's "invalid size"
    if (g_book.failWith)
        return g_book.failWith;
    DWORD needed = static_cast<DWORD>(g_book.names.size()) * kDialUpEntryRecordSize;
    // Too small a buffer gets the size needed and error 603, and nothing is written to the
    // records. Three names against room for one record ask for three record sizes.
    if (*size < needed) {
        *size = needed;
        return 603;
    }
    // Records are stepped over by kDialUpEntryRecordSize in bytes, not by the declared structure's
    // size. The name starts right after the leading DWORD that holds the record size.
    auto* bytes = reinterpret_cast<char*>(entries);
    for (size_t i = 0; i < g_book.names.size(); ++i)
        std::strcpy(bytes + i * kDialUpEntryRecordSize + sizeof(DWORD), g_book.names[i].c_str());
    *count = static_cast<DWORD>(g_book.names.size());
    return 0;
}

DWORD WINAPI FakeErrorString(UINT error, LPSTR buffer, DWORD size)
{
    if (!g_book.errorHasText)
        return ERROR_INVALID_PARAMETER;
    snprintf(buffer, size, "Phone book error %u.", error);
    return 0;
}

class SelectDialUpTest : public CommandDialogsTest {
protected:
    void SetUp() override
    {
        CommandDialogsTest::SetUp();
        m_savedRas = g_ras;
        m_savedModule = g_hRasApi32;
        g_ras.enumEntries = &FakeEnumEntries;
        g_ras.getErrorString = &FakeErrorString;
        // The listing needs a non-null handle before it calls the service; the test program's own
        // module serves. GetModuleHandleA adds no reference, so there is nothing to release.
        g_hRasApi32 = GetModuleHandleA(nullptr);
        // The book is global, so names, errors and sizes from an earlier test have to go.
        g_book = {};
    }
    void TearDown() override
    {
        g_ras = m_savedRas;
        g_hRasApi32 = m_savedModule;
        CommandDialogsTest::TearDown();
    }

private:
    RasSeam m_savedRas;
    HMODULE m_savedModule = nullptr;
};

}  // namespace

TEST_F(SelectDialUpTest, ListsEveryEntryInOrderGrowingTheBufferOnce)
{
    g_book.names = {"Work", "Home", "Backup line"};
    CSelectDialUpDlg dialog;
    std::vector<std::string> listed;
    bool openWithoutChoice = false;
    INT_PTR result = RunDialogScenario(dialog, [&](HWND window) {
        for (int i = 0; i < Count(window, IDC_CMD_CONNECTION); ++i)
            listed.push_back(Entry(window, IDC_CMD_CONNECTION, i));
        // Nothing is chosen yet, so OK must leave the dialog open.
        Click(window, IDOK);
        openWithoutChoice = Open(window);
        Choose(window, IDC_CMD_CONNECTION, 2);
        Click(window, IDOK);
    });
    EXPECT_EQ(g_book.names, listed);
    // The first call offers room for one record, is told that three are needed, and the second
    // call fits. A third size here would mean a needless retry.
    EXPECT_EQ((std::vector<DWORD>{kDialUpEntryRecordSize, 3 * kDialUpEntryRecordSize}), g_book.sizesAsked);
    EXPECT_TRUE(openWithoutChoice);
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ("<dialup>(\"Backup line\")", dialog.m_result);
    EXPECT_TRUE(g_commandMessages.empty());
}

TEST_F(SelectDialUpTest, AnErrorIsShownWithTheServicesTextOrAFixedOne)
{
    struct Case {
        bool hasText;
        const char* expected;
    } cases[] = {{true, "Phone book error 623."}, {false, "Undefined RasEnumEntries Error."}};
    for (const Case& c : cases) {
        // Both cases run inside one test, so SetUp does not clear the messages between them.
        g_commandMessages.clear();
        g_commandMessageCaptions.clear();
        g_book.failWith = 623;
        g_book.errorHasText = c.hasText;
        CSelectDialUpDlg dialog;
        // Starts at -1 so that the 0 expected below can only come from the scenario having run.
        int entries = -1;
        RunDialogScenario(dialog, [&](HWND window) {
            entries = Count(window, IDC_CMD_CONNECTION);
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(0, entries);
        EXPECT_EQ((std::vector<std::string>{c.expected}), g_commandMessages);
        EXPECT_EQ((std::vector<std::string>{"Error"}), g_commandMessageCaptions);
    }
}

TEST_F(SelectDialUpTest, WithoutTheLibraryTheListStaysEmpty)
{
    // The fake functions stay in place, so the empty list of sizes shows that the missing handle
    // alone stops the call. TearDown restores the handle.
    g_hRasApi32 = nullptr;
    DialUpEntryListing listing = ListDialUpEntries();
    EXPECT_TRUE(listing.names.empty());
    EXPECT_EQ(0u, listing.error);
    EXPECT_TRUE(g_book.sizesAsked.empty());
}
