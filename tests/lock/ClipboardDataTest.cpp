// Clipboard data files: what is saved from the clipboard, the file's name and bytes, and what a
// loaded file puts back, foreign and damaged files included.
#include "LockFixture.h"
#include "tests/documents/DocBytes.h"
#include "tests/documents/DocumentFixture.h"

#include "model/ClipboardRecords.h"
#include "ui/ClipboardDataFile.h"

#include <fstream>
#include <iterator>

namespace {

// A block of one item: the count, then the record. The tests use it both as clipboard content and
// as the bytes expected back.
std::string ItemBlock()
{
    return Bytes().Int(1).Raw(ItemRecord({"ab", "Copied item"})).str();
}

// A data file is the clipboard format's id in four bytes followed by the block, and this makes the
// id part.
std::string Int32(UINT value)
{
    return Bytes().Int(static_cast<int>(value)).str();
}

// The blocks go on in the given order, which lets a test put text ahead of items. After
// SetClipboardData the system owns the memory, so it is not freed here. A failed ASSERT leaves
// only this helper, not the calling test.
void PutOnClipboard(HWND owner, const std::vector<std::pair<UINT, std::string>>& blocks)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    for (const auto& [format, bytes] : blocks) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        SetClipboardData(format, block);
    }
    CloseClipboard();
}

// The clipboard's block of the format, empty when there is none.
std::string ClipboardBytes(HWND owner, UINT format)
{
    std::string bytes;
    if (!OpenClipboard(owner))
        return bytes;
    if (HGLOBAL block = GetClipboardData(format)) {
        bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return bytes;
}

std::string FileText(const CString& path)
{
    // Binary mode keeps line ends and zero bytes as they are. A missing file reads as an empty
    // string.
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const CString& path, const std::string& bytes)
{
    // The stream is a temporary, so the file is closed by the end of the statement and can be
    // loaded straight after.
    std::ofstream(path.GetString(), std::ios::binary) << bytes;
}

// Save and Load run the real menu commands: the path goes into g_chosenFiles as the user's choice,
// then WM_COMMAND is sent to the frame. SendMessage returns only when the command is done, so the
// tests can check files, clipboard and prompts right away.
class ClipboardDataTest : public LockFixture {
protected:
    void SetUp() override
    {
        LockFixture::SetUp();
        // Registered format ids are handed out at run time, so the formats are registered before
        // their ids are read.
        RegisterOrbClipboardFormats();
        m_item = GetItemClipboardFormat();
        m_folder = GetFolderClipboardFormat();
    }
    void Save(const CString& chosen)
    {
        g_chosenFiles = {chosen};
        m_frame->SendMessage(WM_COMMAND, ID_SAVE_CLIPBOARD);
    }
    void Load(const CString& path)
    {
        g_chosenFiles = {path};
        m_frame->SendMessage(WM_COMMAND, ID_LOAD_CLIPBOARD);
    }
    UINT m_item = 0;
    UINT m_folder = 0;
    TempFolder m_files;
};

TEST(ClipboardDataFileName, ClxIsAppendedUnlessTheNameEndsInIt)
{
    EXPECT_EQ(ClipboardDataFileName("C:\\d\\items"), "C:\\d\\items.clx");
    EXPECT_EQ(ClipboardDataFileName("C:\\d\\items.clx"), "C:\\d\\items.clx");
    // The ending is compared with its case, so .CLX counts as another extension and gets .clx
    // added.
    EXPECT_EQ(ClipboardDataFileName("C:\\d\\items.CLX"), "C:\\d\\items.CLX.clx");
    EXPECT_EQ(ClipboardDataFileName("C:\\d\\items.txt"), "C:\\d\\items.txt.clx");
}

TEST_F(ClipboardDataTest, ItemsBeforeTextAreSavedAndLoadBackByteForByte)
{
    UINT other = RegisterClipboardFormatA("OrbKeysTestOtherFormat");
    PutOnClipboard(m_frameHwnd, {{other, "x"}});
    // A format the program does not save counts as no data, and the save that follows writes no
    // file.
    EXPECT_FALSE(m_frame->HasClipboardData());
    Save(m_files.Path("nothing"));
    EXPECT_EQ(m_files.FileCount(), 0);

    std::string block = ItemBlock();
    // Text stands first on the clipboard, yet the items must be the block that is saved. The
    // length 5 keeps the text's closing zero.
    PutOnClipboard(m_frameHwnd, {{CF_TEXT, std::string("text\0", 5)}, {m_item, block}});
    EXPECT_TRUE(m_frame->HasClipboardData());
    Save(m_files.Path("items"));
    std::string saved = FileText(m_files.Path("items.clx"));
    ASSERT_EQ(saved.size(), block.size() + 4);
    EXPECT_EQ(saved, Int32(m_item) + block);

    // Replaces the items on the clipboard, so the block found after the load can only have come
    // from the file.
    PutOnClipboard(m_frameHwnd, {{other, "x"}});
    Load(m_files.Path("items.clx"));
    EXPECT_EQ(ClipboardBytes(m_frameHwnd, m_item), block);
    EXPECT_TRUE(g_recordedPrompts.empty());
}

TEST_F(ClipboardDataTest, AnExistingFileIsReplacedOnlyAfterAYes)
{
    WriteText(m_files.Path("kept.clx"), "old");
    PutOnClipboard(m_frameHwnd, {{CF_TEXT, std::string("new\0", 4)}});
    g_recordedPrompts.clear();
    Save(m_files.Path("kept"));   // ".clx" appended: the final name exists
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_NE(g_recordedPrompts[0].text.find("kept.clx"), std::string::npos);
    // The low four bits of the type hold the button set, without the icon flags.
    EXPECT_EQ(g_recordedPrompts[0].type & 0xF, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(FileText(m_files.Path("kept.clx")), "old") << "the test's answer is IDOK, not Yes";

    g_prompts.messageBox = [](HWND, const char* text, const char*, UINT type) {
        g_recordedPrompts.push_back({text, type});
        return IDYES;
    };
    Save(m_files.Path("kept.clx"));
    EXPECT_EQ(FileText(m_files.Path("kept.clx")), Int32(CF_TEXT) + std::string("new\0", 4));
    // The first save was refused and the second replaced the file, so one file is all there may
    // be.
    EXPECT_EQ(m_files.FileCount(), 1) << "no temporary file left";
}

TEST_F(ClipboardDataTest, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    PutOnClipboard(m_frameHwnd, {{CF_TEXT, std::string("t\0", 2)}});
    // The folder does not exist, so the file cannot be created. The message must show the final
    // path, with .clx added.
    CString path = m_files.Path("missing folder\\data");
    Save(path);
    ASSERT_EQ(g_recordedPrompts.size(), 1u);
    EXPECT_NE(g_recordedPrompts[0].text.find(std::string(path + ".clx")), std::string::npos);
    EXPECT_EQ(g_recordedPrompts[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(ClipboardDataTest, LoadedFilesAreCheckedBeforeTheyReachTheClipboard)
{
    UINT foreign = RegisterClipboardFormatA("OrbKeysTestForeignRun");
    UINT other = RegisterClipboardFormatA("OrbKeysTestOtherFormat");
    struct Case {
        const char* name;
        std::string bytes;
        UINT expectedFormat;    // 0: refused, the clipboard left as it was
        std::string expected;   // the block put on the clipboard
    };
    const std::string block = ItemBlock();
    // The foreign id stands for one registered elsewhere: a valid item block under it is put back
    // under this run's item format, while other bytes under it are refused. short.clx has 3 bytes,
    // fewer than an id needs. The text lacks its closing zero and gets one, 7 bytes for "no end".
    const Case cases[] = {
        {"id2.clx", Int32(2) + "bitmap", 0, ""},
        {"foreign_item.clx", Int32(foreign) + block, m_item, block},
        {"garbage.clx", Int32(foreign) + "\x05garbage", 0, ""},
        {"short.clx", "\x01\x00\x00", 0, ""},
        {"text.clx", Int32(CF_TEXT) + "no end", CF_TEXT, std::string("no end\0", 7)},
        {"missing.clx", "", 0, ""},
    };
    for (const Case& c : cases) {
        // missing.clx is never written, so its load meets a file that does not exist.
        if (std::string(c.name) != "missing.clx")
            WriteText(m_files.Path(c.name), c.bytes);
        // A marker block: a refused file must leave it there, an accepted one replaces the
        // clipboard's content.
        PutOnClipboard(m_frameHwnd, {{other, "before"}});
        g_recordedPrompts.clear();
        Load(m_files.Path(c.name));
        if (!c.expectedFormat) {
            EXPECT_EQ(ClipboardBytes(m_frameHwnd, other), "before") << c.name;
            ASSERT_EQ(g_recordedPrompts.size(), 1u) << c.name;
            EXPECT_NE(g_recordedPrompts[0].text.find(c.name), std::string::npos) << c.name;
            continue;
        }
        EXPECT_TRUE(g_recordedPrompts.empty()) << c.name;
        // Compares only as many bytes as expected, so a longer block passes as well.
        EXPECT_EQ(ClipboardBytes(m_frameHwnd, c.expectedFormat).substr(0, c.expected.size()), c.expected) << c.name;
    }
    // An id of 0 ends the load silently.
    WriteText(m_files.Path("zero.clx"), Int32(0) + "x");
    g_recordedPrompts.clear();
    Load(m_files.Path("zero.clx"));
    EXPECT_TRUE(g_recordedPrompts.empty());
}

} // namespace
