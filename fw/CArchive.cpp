/*
 * Streams typed values to or from a CFile through one buffer, in a direction fixed at
 * construction. The << operators break values into bytes for Write; the >> operators rebuild them
 * through ReadExactly, which turns a short Read into an exception. Both directions share m_next
 * and the buffer, so Read and Write check the direction first. While bytes sit in the buffer the
 * file's own position is off, until Flush or Close settles it.
 */
#include "fw/CArchive.h"

#include "fw/CArchiveException.h"
#include "fw/CFile.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const DWORD kStringChunk = 64 * 1024;   // strings grow by this much as their bytes arrive
const int kMinimumBuffer = 64;

} // namespace

// The maximum is taken before the cast to size_t, so a bufferSize of 0 or -1 gives 64 bytes, not
// an empty or enormous buffer. The file is borrowed: nothing here deletes it.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_loading((mode & load) != 0),
      m_buffer(static_cast<size_t>((std::max)(bufferSize, kMinimumBuffer)))
{
}

CArchive::~CArchive()
{
    try {
        Flush();
    } catch (...) {
        // Close reports these; a destructor cannot.
    }
}

void CArchive::Flush()
{
    if (!m_file)
        return;
    if (m_loading) {
        // Bytes fetched but not handed out are given back: with 4096 read and 10 used, the file
        // moves back 4086.
        auto unread = static_cast<LONGLONG>(m_end - m_next);
        m_next = m_end = 0;
        if (unread > 0)
            m_file->Seek(-unread, CFile::current);
        return;
    }
    size_t held = m_next;
    // Cleared before the write, so that if Write throws, the destructor's Flush does not send the
    // same bytes again.
    m_next = 0;
    if (held > 0)
        m_file->Write(m_buffer.data(), static_cast<UINT>(held));
}

void CArchive::Close()
{
    Flush();
    m_file = nullptr;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_next == m_end) {
            UINT wanted = count - done;
            // The buffer is empty here, so a large request can go straight to the caller's memory
            // in the right order: 5000 bytes with 100 still buffered become a copy of 100 and a
            // file read of 4900.
            if (wanted >= m_buffer.size()) {
                UINT got = m_file->Read(out + done, wanted);
                done += got;
                if (got == 0)
                    break;
                continue;
            }
            m_next = 0;
            m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_end == 0)
                break;
        }
        size_t step = (std::min)(static_cast<size_t>(count - done), m_end - m_next);
        memcpy(out + done, m_buffer.data() + m_next, step);
        m_next += step;
        done += static_cast<UINT>(step);
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    // Held bytes must reach the file before newer ones: with 4090 of 4096 held, 10 more exceed the
    // 6 free and force a Flush.
    if (count > m_buffer.size() - m_next)
        Flush();
    if (count >= m_buffer.size()) {
        m_file->Write(buffer, count);
        return;
    }
    memcpy(m_buffer.data() + m_next, buffer, count);
    m_next += count;
}

// 0xFFFF is reserved as the marker, so 65534 takes two bytes (FE FF) and 65535 takes six (FF FF FF
// FF 00 00).
void CArchive::WriteCount(DWORD count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << static_cast<WORD>(0xFFFF) << count;
}

DWORD CArchive::ReadCount()
{
    WORD count;
    *this >> count;
    if (count != 0xFFFF)
        return count;
    DWORD longCount;
    *this >> longCount;
    return longCount;
}

CArchive& CArchive::operator<<(BYTE value)
{
    WriteUnsigned(value, 1);
    return *this;
}

CArchive& CArchive::operator<<(WORD value)
{
    WriteUnsigned(value, 2);
    return *this;
}

CArchive& CArchive::operator<<(int value)
{
    WriteUnsigned(static_cast<DWORD>(value), 4);
    return *this;
}

CArchive& CArchive::operator<<(UINT value)
{
    WriteUnsigned(value, 4);
    return *this;
}

CArchive& CArchive::operator<<(LONG value)
{
    WriteUnsigned(static_cast<DWORD>(value), 4);
    return *this;
}

CArchive& CArchive::operator<<(DWORD value)
{
    WriteUnsigned(value, 4);
    return *this;
}

CArchive& CArchive::operator<<(const CString& value)
{
    auto length = static_cast<DWORD>(value.GetLength());
    WriteLength(length);
    Write(value.GetString(), length);
    return *this;
}

CArchive& CArchive::operator<<(const CTime& value)
{
    // Only the low 32 bits are stored: times after January 2038 do not survive.
    WriteUnsigned(static_cast<DWORD>(static_cast<ULONGLONG>(value.GetTime()) & 0xFFFFFFFFu), 4);
    return *this;
}

// ReadUnsigned throws before the assignment, so on short data the caller's variable keeps its old
// value, here and in the operators below.
CArchive& CArchive::operator>>(BYTE& value)
{
    value = static_cast<BYTE>(ReadUnsigned(1));
    return *this;
}

CArchive& CArchive::operator>>(WORD& value)
{
    value = static_cast<WORD>(ReadUnsigned(2));
    return *this;
}

CArchive& CArchive::operator>>(int& value)
{
    value = static_cast<int>(ReadUnsigned(4));
    return *this;
}

CArchive& CArchive::operator>>(UINT& value)
{
    value = ReadUnsigned(4);
    return *this;
}

CArchive& CArchive::operator>>(LONG& value)
{
    value = static_cast<LONG>(ReadUnsigned(4));
    return *this;
}

CArchive& CArchive::operator>>(DWORD& value)
{
    value = ReadUnsigned(4);
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    bool wide = false;
    DWORD length = ReadLength(wide);
    value = wide ? ReadWide(length) : ReadNarrow(length);
    return *this;
}

CArchive& CArchive::operator>>(CTime& value)
{
    // Going through LONG extends the sign: stored FF FF FF FF comes back as -1, not 4294967295.
    value = CTime(static_cast<LONGLONG>(static_cast<LONG>(ReadUnsigned(4))));
    return *this;
}

// Shifts put the low byte first on any processor: 0x1234 in two bytes is 34 12. size may be at
// most 4, the room in bytes.
void CArchive::WriteUnsigned(DWORD value, UINT size)
{
    BYTE bytes[4];
    for (UINT i = 0; i < size; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    Write(bytes, size);
}

DWORD CArchive::ReadUnsigned(UINT size)
{
    BYTE bytes[4];
    ReadExactly(bytes, size);
    DWORD value = 0;
    for (UINT i = 0; i < size; ++i)
        value |= static_cast<DWORD>(bytes[i]) << (8 * i);
    return value;
}

// 200 is written as C8, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00.
void CArchive::WriteLength(DWORD length)
{
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    // 0xFFFE would read as the UTF-16 marker, so 65534 already takes the long form.
    if (length < 0xFFFE) {
        *this << static_cast<WORD>(length);
        return;
    }
    *this << static_cast<WORD>(0xFFFF) << length;
}

DWORD CArchive::ReadLength(bool& wide)
{
    wide = false;
    // The marker sends the loop round once more for the real prefix: FF FE FF 03 means three
    // UTF-16 units. A second marker counts as malformed.
    for (;;) {
        BYTE shortLength;
        *this >> shortLength;
        if (shortLength < 0xFF)
            return shortLength;
        WORD mediumLength;
        *this >> mediumLength;
        if (mediumLength == 0xFFFE) {
            if (wide)
                Fail(CArchiveException::badIndex);
            wide = true;
            continue;
        }
        if (mediumLength < 0xFFFF)
            return mediumLength;
        DWORD longLength;
        *this >> longLength;
        return longLength;
    }
}

CString CArchive::ReadNarrow(DWORD length)
{
    if (length > INT_MAX)
        Fail(CArchiveException::badIndex);
    CString text;
    // Memory follows the data: 150000 bytes arrive in steps of 65536, 65536 and 18928. The pointer
    // is fetched anew each round because growth can move the text.
    for (DWORD done = 0; done < length;) {
        DWORD step = (std::min)(length - done, kStringChunk);
        char* bytes = text.GetBufferSetLength(static_cast<int>(done + step));
        ReadExactly(bytes + done, step);
        done += step;
    }
    return text;
}

CString CArchive::ReadWide(DWORD length)
{
    // Halving the limit keeps the size in bytes, two per unit, within an int.
    if (length > INT_MAX / 2)
        Fail(CArchiveException::badIndex);
    std::vector<WCHAR> units;
    for (DWORD done = 0; done < length;) {
        DWORD step = (std::min)(length - done, kStringChunk);
        units.resize(done + step);
        ReadExactly(units.data() + done, step * sizeof(WCHAR));
        done += step;
    }
    // WideCharToMultiByte fails on a count of zero, which would turn an empty string into
    // badIndex.
    if (units.empty())
        return CString();
    int unitCount = static_cast<int>(units.size());
    // The units are converted in one piece, so a surrogate pair split between two chunks stays
    // whole. This first call only measures; with an explicit count the size includes no
    // terminator.
    int size = WideCharToMultiByte(CP_ACP, 0, units.data(), unitCount, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        Fail(CArchiveException::badIndex);
    CString text;
    WideCharToMultiByte(CP_ACP, 0, units.data(), unitCount, text.GetBufferSetLength(size), size, nullptr, nullptr);
    return text;
}

void CArchive::ReadExactly(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        Fail(CArchiveException::endOfFile);
}

void CArchive::CheckLoading() const
{
    if (!m_file)
        Fail(CArchiveException::genericException);
    if (!m_loading)
        Fail(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    if (!m_file)
        Fail(CArchiveException::genericException);
    if (m_loading)
        Fail(CArchiveException::readOnly);
}

void CArchive::Fail(int cause) const
{
    throw CArchiveException(cause, m_file ? m_file->GetFilePath() : CString());
}
