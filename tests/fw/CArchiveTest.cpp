/*
 * Pins down the byte layout that CArchive and CStringList write and how loading reacts to damaged
 * input. Stored runs a writing action over a memory file and returns the bytes it produced, while
 * Loader does the reverse and offers a loading archive over given bytes. Many tests join the two:
 * they compare the stored bytes with a literal, then load them back and compare the values.
 * CauseOf and ArchiveFailure turn a thrown CArchiveException into its cause number, so failures
 * can be checked as plain values. The later tests use real files to show how an archive shares the
 * position of its file and names it in errors.
 */
#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "fw/CMemFile.h"
#include "fw/CStringList.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Bytes = std::string;

// Returns a copy, because the memory file that owns the data dies with this function.
Bytes Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    write(ar);
    // Closing comes before GetData because a storing archive buffers its output, and the tail
    // would otherwise not have reached the memory file.
    ar.Close();
    const std::vector<BYTE>& data = memory.GetData();
    return Bytes(data.begin(), data.end());
}

// A loading archive over a copy of the bytes.
struct Loader {
    explicit Loader(const Bytes& bytes) : memory(bytes.data(), bytes.size()), ar(&memory, CArchive::load) {}
    // Declared before ar on purpose: members are built in this order and destroyed in reverse, so
    // the archive's pointer stays valid for its whole life. Copying a Loader would leave that
    // pointer on the old object's file.
    CMemFile memory;
    CArchive ar;
};

CString PatternText(int length)
{
    // Because 7 is odd, i * 7 cut to a byte runs through all 256 values before it repeats, with a
    // zero at index 0, 256, 512 and so on. The length is set up front, so these zeros cannot
    // shorten the text.
    CString text;
    char* bytes = text.GetBufferSetLength(length);
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i * 7);   // zeros included
    return text;
}

// Other exception types pass through and fail the test. A result of none means that the action
// returned normally.
int CauseOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

// The loader is built outside CauseOf, so only a failure of the read itself is reported as a
// cause.
int ArchiveFailure(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    Loader in(bytes);
    return CauseOf([&] { read(in.ar); });
}

TEST(CArchive, IntegersAreLittleEndian)
{
    Bytes bytes = Stored([](CArchive& ar) {
        ar << BYTE(0xAB) << WORD(0x1234) << -2 << DWORD(0x89ABCDEF) << LONG(-3) << UINT(7);
    });
    // The sizes add up as 1 + 2 + 4 + 4 + 4 + 4 = 19. The length must be spelled out, since
    // building a string from the bare literal would stop at the first zero byte.
    EXPECT_EQ(Bytes("\xAB\x34\x12\xFE\xFF\xFF\xFF\xEF\xCD\xAB\x89\xFD\xFF\xFF\xFF\x07\x00\x00\x00", 19), bytes);

    Loader in(bytes);
    BYTE b;
    WORD w;
    int i;
    DWORD d;
    LONG l;
    UINT u;
    in.ar >> b >> w >> i >> d >> l >> u;
    EXPECT_EQ(0xAB, b);
    EXPECT_EQ(0x1234, w);
    EXPECT_EQ(-2, i);
    EXPECT_EQ(0x89ABCDEFu, d);
    EXPECT_EQ(-3, l);
    EXPECT_EQ(7u, u);
}

TEST(CArchive, StringLengthPrefixes)
{
    struct Case {
        int length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, FF announces a 16-bit length, and FF FF FF a
    // 32-bit one. The 16-bit form ends at 65533, because 65534 would come out as FF FE FF, the
    // marker of a UTF-16 text. 70000 is 0x11170, hence 70 11 01 00 after the three FF bytes.
    const Case cases[] = {
        {0, Bytes("\x00", 1)},
        {254, Bytes("\xFE")},
        {255, Bytes("\xFF\xFF\x00", 3)},
        {65533, Bytes("\xFF\xFD\xFF")},
        {65534, Bytes("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, Bytes("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CString text = PatternText(c.length);
        Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(c.prefix.size() + static_cast<size_t>(c.length), bytes.size());
        EXPECT_EQ(c.prefix, bytes.substr(0, c.prefix.size()));
        EXPECT_EQ(Bytes(text.GetString(), static_cast<size_t>(c.length)), bytes.substr(c.prefix.size()));

        Loader in(bytes);
        // Starts with text in it, so the zero-length case proves that loading replaces the old
        // content.
        CString back("not empty");
        in.ar >> back;
        EXPECT_EQ(text, back);
    }
}

TEST(CArchive, ReadsUtf16StringsAsAnsi)
{
    // "a", e acute and the euro sign, which is 0x80 in the ANSI code page of the test prefix.
    Loader shortForm(Bytes("\xFF\xFE\xFF\x03" "a\x00\xE9\x00\xAC\x20" "\x07", 11));
    CString text;
    BYTE next;
    shortForm.ar >> text >> next;
    EXPECT_EQ("a\xE9\x80", text);
    EXPECT_EQ(7, next);

    // After the marker, the length uses the same escape as a plain text: FF, then 2C 01, which is
    // 0x012C.
    Bytes longForm("\xFF\xFE\xFF\xFF\x2C\x01", 6);   // 300 units
    for (int i = 0; i < 300; ++i)
        longForm += Bytes("z\x00", 2);
    Loader in(longForm);
    in.ar >> text;
    EXPECT_EQ(CString('z', 300), text);
}

TEST(CArchive, TimesKeepTheLow32BitsAndReadBackSignExtended)
{
    struct Case {
        LONGLONG written;
        Bytes bytes;
        LONGLONG read;
    };
    // Only four bytes are stored, so 0x80000000 comes back negative because its top bit is taken
    // as the sign, and 0x100000005 loses bit 32 and comes back as 5.
    const Case cases[] = {
        {-86400LL * 365, Bytes("\x80\xCC\x1E\xFE"), -86400LL * 365},                     // 1969
        {0x7FFFFFFFLL, Bytes("\xFF\xFF\xFF\x7F"), 0x7FFFFFFFLL},                         // 2038-01-19
        {0x80000000LL, Bytes("\x00\x00\x00\x80", 4), -0x80000000LL},                     // one second later
        {0x100000005LL, Bytes("\x05\x00\x00\x00", 4), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Bytes bytes = Stored([&](CArchive& ar) { ar << CTime(c.written); });
        EXPECT_EQ(c.bytes, bytes);
        Loader in(bytes);
        CTime back;
        in.ar >> back;
        EXPECT_EQ(c.read, back.GetTime());
    }
}

TEST(CArchive, CountsAreAWordOrAnEscapedDword)
{
    struct Case {
        DWORD count;
        Bytes bytes;
    };
    // FFFF is the escape, so a count of exactly 0xFFFF cannot use the short form and takes six
    // bytes like the larger ones. The last short count is 0xFFFE.
    const Case cases[] = {
        {0, Bytes("\x00\x00", 2)},
        {0xFFFE, Bytes("\xFE\xFF")},
        {0xFFFF, Bytes("\xFF\xFF\xFF\xFF\x00\x00", 6)},
        {70000, Bytes("\xFF\xFF\x70\x11\x01\x00", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Bytes bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(c.bytes, bytes);
        Loader in(bytes);
        EXPECT_EQ(c.count, in.ar.ReadCount());
    }
}

TEST(CArchive, DamagedDataThrowsInsteadOfReadingOn)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> read;
        int cause;
    };
    auto readInt = [](CArchive& ar) { int i; ar >> i; };
    auto readString = [](CArchive& ar) { CString s; ar >> s; };
    auto readCount = [](CArchive& ar) { ar.ReadCount(); };
    // Two causes are told apart. A length that could be valid but exceeds the data gives
    // endOfFile, as with 0x0A promising 10 characters where 3 follow, or 0x7FFFFFFF with 3 bytes
    // left. A prefix that cannot be valid gives badIndex: a length of 0xFFFFFFFF, or a second
    // UTF-16 marker where the length belongs.
    const Case cases[] = {
        {"int of 3 bytes", Bytes("\x01\x02\x03"), readInt, CArchiveException::endOfFile},
        {"empty data", Bytes(), readInt, CArchiveException::endOfFile},
        {"string longer than the data", Bytes("\x0A" "abc"), readString, CArchiveException::endOfFile},
        {"cut inside the prefix", Bytes("\xFF\x10"), readString, CArchiveException::endOfFile},
        {"absurd length", Bytes("\xFF\xFF\xFF\xFF\xFF\xFF\x7F" "abc"), readString, CArchiveException::endOfFile},
        {"absurd UTF-16 length", Bytes("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x3F" "ab"), readString,
         CArchiveException::endOfFile},
        {"length beyond any text", Bytes("\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), readString, CArchiveException::badIndex},
        {"marker twice", Bytes("\xFF\xFE\xFF\xFF\xFE\xFF\x01" "a"), readString, CArchiveException::badIndex},
        {"count cut short", Bytes("\xFF\xFF\x01"), readCount, CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cause, ArchiveFailure(c.bytes, c.read)) << c.what;
}

TEST(CArchive, RawReadStopsQuietlyAtTheEnd)
{
    Loader in(Bytes("abc"));
    char buffer[8] = {};
    // Unlike the typed operators, Read reports a shortage through its return value: of three bytes
    // it delivers 2, then 1 of the 8 wanted, then 0.
    EXPECT_EQ(2u, in.ar.Read(buffer, 2));
    EXPECT_EQ(1u, in.ar.Read(buffer, 8));
    EXPECT_EQ('c', buffer[0]);
    EXPECT_EQ(0u, in.ar.Read(buffer, 8));
}

TEST(CArchive, UsingTheWrongDirectionThrows)
{
    Loader in(Bytes("abcd"));
    EXPECT_EQ(CArchiveException::readOnly, CauseOf([&] { in.ar << 1; }));

    CMemFile memory;
    CArchive out(&memory, CArchive::store);
    int i;
    EXPECT_EQ(CArchiveException::writeOnly, CauseOf([&] { out >> i; }));
    out.Close();
    // A closed archive has neither direction any more, so the cause differs from the two above.
    EXPECT_EQ(CArchiveException::genericException, CauseOf([&] { out << 1; }));
}

TEST(CArchive, LargeWritesAndReadsPassTheBuffer)
{
    CString big = PatternText(10000);
    // The small numbers on both sides of the 10000-byte text show that a large block keeps its
    // place between buffered values.
    Bytes bytes = Stored([&](CArchive& ar) { ar << 1 << big << 2; });
    Loader in(bytes);
    int first, last;
    CString back;
    in.ar >> first >> back >> last;
    EXPECT_EQ(1, first);
    EXPECT_EQ(big, back);
    EXPECT_EQ(2, last);
}

// The templates file: a count written or read straight through the file, records through an archive.
TEST(CArchive, SharesAFileWithDirectAccess)
{
    TempFiles temp;
    CString path = temp.Path("templates.ujt");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        int count = 2;
        // Written without the archive, so these four bytes must be in the file before the archive
        // starts to append at the current position.
        file.Write(&count, 4);
        file.SeekToEnd();
        CArchive ar(&file, CArchive::store);
        ar << CString("one") << CString("two");
        // Flushes the two texts but leaves the file open, so its length can be asked: 4 + (1 + 3)
        // + (1 + 3) = 12.
        ar.Close();
        EXPECT_EQ(12u, file.GetLength());
    }
    EXPECT_EQ(Bytes("\x02\x00\x00\x00\x03one\x03two", 12), TempFiles::ReadAll(path));

    CFile file(path, CFile::modeRead);
    int count = 0;
    file.Read(&count, 4);
    CArchive ar(&file, CArchive::load);
    CString first;
    ar >> first;
    // Must precede GetPosition, since closing is what moves the file back to the first unread
    // byte, 4 + 4 = 8.
    ar.Close();
    EXPECT_EQ(2, count);
    EXPECT_EQ("one", first);
    EXPECT_EQ(8u, file.GetPosition());   // the bytes read ahead were given back
}

TEST(CArchive, FileErrorsNameTheFile)
{
    TempFiles temp;
    CString path = temp.Path("short.bin");
    // The prefix promises five characters and none follow.
    TempFiles::WriteAll(path, "\x05");
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    try {
        CString s;
        ar >> s;
        FAIL() << "read past the end";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(path, e.m_strFileName);
        EXPECT_NE(-1, CString(e.what()).Find("short.bin"));
    }
}

TEST(CStringList, SerializesACountAndTheTexts)
{
    CStringList titles;
    titles.AddTail("Notepad");
    titles.AddTail("");
    titles.AddTail("Word");
    Bytes bytes = Stored([&](CArchive& ar) { titles.Serialize(ar); });
    // A 16-bit count, then each text with its own prefix: 2 + 8 + 1 + 5 = 16 bytes. The empty text
    // still takes its one zero byte.
    EXPECT_EQ(Bytes("\x03\x00\x07Notepad\x00\x04Word", 16), bytes);

    CStringList back;
    // This entry must vanish, because loading replaces the list instead of appending to it.
    back.AddTail("replaced");
    Loader in(bytes);
    back.Serialize(in.ar);
    ASSERT_EQ(3, back.GetCount());
    auto it = back.begin();
    EXPECT_EQ("Notepad", *it++);
    EXPECT_EQ("", *it++);
    EXPECT_EQ("Word", *it);

    // The escaped count claims 0x7FFFFFFF texts but only "x" is there, so the load has to end with
    // an exception at the second text.
    CStringList damaged;
    EXPECT_EQ(CArchiveException::endOfFile,
              ArchiveFailure(Bytes("\xFF\xFF\xFF\xFF\xFF\x7F\x01x"), [&](CArchive& ar) { damaged.Serialize(ar); }));
}

TEST(CStringList, AppendsAnotherListEvenItself)
{
    CStringList list;
    list.AddTail("a");
    // The list being read is the one that grows, so the copy must stop at the entries present at
    // the start: one entry becomes two.
    list.AddTail(list);
    EXPECT_EQ(2, list.GetCount());
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
