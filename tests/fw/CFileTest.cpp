/*
 * Exercises CFile, CStdioFile and CMemFile through the interface they share: open, read, write,
 * seek and position. The disk tests take their paths from the fixture's m_temp, prepare or inspect
 * the raw bytes with TempFiles, and do the work in between through the class under test. Checking
 * the raw bytes matters most for CStdioFile, whose text mode changes line ends in both directions.
 * Files are closed, by Close or by leaving a block, before their content is read back from
 * outside.
 */
#include "fw/CFile.h"
#include "fw/CMemFile.h"
#include "fw/CStdioFile.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees the files of another. Files
// opened inside a test body are destroyed before m_temp is.
class CFileTest : public ::testing::Test {
protected:
    TempFiles m_temp;
};

TEST_F(CFileTest, OpenFailureFillsTheExceptionWithoutThrowing)
{
    CString path = m_temp.Path("missing.bin");
    CFile file;
    // Begins with neutral values, so the checks below prove that Open itself filled in the cause,
    // the system error and the path.
    CFileException error(CFileException::none, 0, CString());
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, error.m_lOsError);
    EXPECT_EQ(path, error.m_strFileName);
    EXPECT_NE(-1, error.GetErrorMessage().Find("missing.bin"));
    EXPECT_FALSE(file.Open(path, CFile::modeRead));   // no exception object wanted

    // A constructor has no result to return, so the same failure arrives as an exception here.
    try {
        CFile thrown(path, CFile::modeRead);
        FAIL() << "the constructor opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
    }
}

TEST_F(CFileTest, OperationsOnAClosedFileThrow)
{
    CFile file;
    char byte;
    EXPECT_THROW(file.Read(&byte, 1), CFileException);
    EXPECT_THROW(file.Write("x", 1), CFileException);
    EXPECT_THROW(file.GetLength(), CFileException);
}

TEST_F(CFileTest, WriteSeekAndReadBack)
{
    CString path = m_temp.Path("data.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_EQ(path, file.GetFilePath());
    EXPECT_NE(-1, file.GetFileName().Find("data.bin"));
    EXPECT_EQ(-1, file.GetFileName().Find('\\'));
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetLength());
    EXPECT_EQ(10u, file.GetPosition());
    // Six back from the end of ten bytes is offset 4, and the three bytes read there are "456".
    // The buffer was zeroed, which ends the text for the comparison.
    EXPECT_EQ(4u, file.Seek(-6, CFile::end));
    char buffer[16] = {};
    EXPECT_EQ(3u, file.Read(buffer, 3));
    EXPECT_STREQ("456", buffer);
    file.SeekToBegin();
    EXPECT_EQ(10u, file.Read(buffer, sizeof buffer));   // short read at the end, no error
    EXPECT_EQ(0u, file.Read(buffer, sizeof buffer));
    // A target before the start of the file is an error and is not clamped to 0.
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    file.Close();
    EXPECT_EQ("0123456789", TempFiles::ReadAll(path));
}

TEST_F(CFileTest, CreateTruncatesUnlessNoTruncateIsGiven)
{
    CString path = m_temp.Path("log.txt");
    TempFiles::WriteAll(path, "old");
    {
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        // Opening leaves the position at 0, so without this step "+new" would overwrite "old".
        file.SeekToEnd();
        file.Write("+new", 4);
    }
    EXPECT_EQ("old+new", TempFiles::ReadAll(path));
    {
        // Nothing is written: opening alone empties the file.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
    }
    EXPECT_EQ("", TempFiles::ReadAll(path));
}

TEST_F(CFileTest, SharingFlags)
{
    CString path = m_temp.Path("shared.bin");
    CFile first(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite);
    CFile reader;
    // The reader has to allow others to write, because the first handle already holds write access
    // and Windows checks the sharing of both sides.
    EXPECT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyNone));
    reader.Close();
    CFile writer;
    CFileException error(CFileException::none, 0, CString());
    // The writer itself denies nothing. It is refused by the shareDenyWrite of the first handle,
    // and succeeds once that one is closed.
    EXPECT_FALSE(writer.Open(path, CFile::modeWrite | CFile::shareDenyNone, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
    first.Close();
    EXPECT_TRUE(writer.Open(path, CFile::modeWrite));
}

TEST_F(CFileTest, TextModeWritesEveryLineFeedAsCrLf)
{
    CString path = m_temp.Path("text.txt");
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        // The carriage return already in front of the second line feed is not recognized as part
        // of a pair, so "b\r\n" becomes "b\r\r\n". Write translates in the same way as
        // WriteString.
        file.WriteString("a\nb\r\n");
        file.Write("c\n", 2);
    }
    EXPECT_EQ("a\r\nb\r\r\nc\r\n", TempFiles::ReadAll(path));
}

TEST_F(CFileTest, TextModeReadsLinesWithoutTheirEnds)
{
    CString path = m_temp.Path("lines.txt");
    TempFiles::WriteAll(path, "a\r\nb\r\r\n\r\nlone\rcr\nlast");
    CStdioFile file(path, CFile::modeRead);
    // Only a line feed ends a line, and at most one carriage return before it is dropped, so
    // "b\r\r\n" yields "b\r". A lone carriage return stays inside its line, and the last line
    // counts even without an end.
    const char* expected[] = {"a", "b\r", "", "lone\rcr", "last"};
    CString line;
    for (const char* text : expected) {
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(text, line);
    }
    // At the end the target is emptied too, so a caller cannot mistake the previous line for a new
    // one.
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST_F(CFileTest, BinaryModeKeepsTheBytes)
{
    CString path = m_temp.Path("binary.txt");
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb\r\n");
    }
    EXPECT_EQ("a\nb\r\n", TempFiles::ReadAll(path));
    CStdioFile file(path, CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ("a", line);
    ASSERT_TRUE(file.ReadString(line));
    // In binary mode the line feed still splits lines, but the carriage return before it is kept.
    EXPECT_EQ("b\r", line);
}

TEST_F(CFileTest, ReadingAheadDoesNotMoveTheVisiblePosition)
{
    CString path = m_temp.Path("mixed.txt");
    TempFiles::WriteAll(path, "one\r\ntwo\r\n");
    CStdioFile file(path, CFile::modeReadWrite);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // Counts only the line handed out, "one" plus its two end bytes, however much was read ahead.
    EXPECT_EQ(5u, file.GetPosition());
    // With the line feed expanded this is five bytes, exactly the size of "two\r\n", so the
    // overwrite leaves nothing of the old line behind.
    file.WriteString("TWO\n");   // lands where the reading stopped
    file.SeekToBegin();
    ASSERT_TRUE(file.ReadString(line));
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ("TWO", line);
    file.Close();
    EXPECT_EQ("one\r\nTWO\r\n", TempFiles::ReadAll(path));
}

TEST(CMemFile, GrowsWhenWrittenAndReadsACopyOfGivenBytes)
{
    CMemFile out;
    out.Write("abc", 3);
    // Seeking beyond the end is allowed. The later write fills the gap at offsets 3 and 4 with
    // zeros and brings the length to 6.
    out.Seek(5, CFile::begin);
    out.Write("z", 1);
    EXPECT_EQ(6u, out.GetLength());
    std::vector<BYTE> data = out.Detach();
    EXPECT_EQ(std::string("abc\0\0z", 6), std::string(data.begin(), data.end()));
    EXPECT_EQ(0u, out.GetLength());

    CMemFile in(data.data(), data.size());
    // Emptying the source shows that the file reads from its own copy.
    data.clear();
    char buffer[8] = {};
    EXPECT_EQ(6u, in.Read(buffer, sizeof buffer));
    EXPECT_EQ('z', buffer[5]);
    EXPECT_EQ(0u, in.Read(buffer, 1));
    // The position is 6 after the reads, so going back 7 would land at -1.
    EXPECT_THROW(in.Seek(-7, CFile::current), CFileException);
}

} // namespace
