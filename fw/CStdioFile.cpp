/*
 * Reads and writes a file through CFile, translating line ends in text mode and keeping up to 4096
 * bytes read ahead in m_ahead. Reads pull from that buffer through NextByte, with NextChar on top
 * for the translation; PeekByte refills it when it is used up. The system's file position thus
 * runs ahead of the caller's by Unread(), which Write, Seek and GetPosition must each allow for.
 */
#include "fw/CStdioFile.h"

#include <cstring>
#include <string>

namespace {

const UINT kReadAhead = 4096;

std::string ToCrLf(const char* data, UINT count)
{
    std::string out;
    out.reserve(count + count / 16);
    for (UINT i = 0; i < count; ++i) {
        if (data[i] == '\n')
            out += '\r';
        out += data[i];
    }
    return out;
}

} // namespace

CStdioFile::CStdioFile(LPCSTR path, UINT flags)
{
    CFileException error(CFileException::none, 0, CString());
    if (!Open(path, flags, &error))
        throw error;
}

BOOL CStdioFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    m_text = !(flags & typeBinary);
    return CFile::Open(path, flags, error);
}

void CStdioFile::Close()
{
    m_ahead.clear();
    m_next = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_ahead.clear();
    m_next = 0;
    CFile::Abort();
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    // Counts characters after translation, so in text mode more bytes may be consumed than are
    // returned.
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    for (int ch; done < count && (ch = m_text ? NextChar() : NextByte()) >= 0;)
        out[done++] = static_cast<char>(ch);
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    DropReadAhead();
    if (!m_text) {
        CFile::Write(buffer, count);
        return;
    }
    std::string translated = ToCrLf(static_cast<const char*>(buffer), count);
    CFile::Write(translated.data(), static_cast<UINT>(translated.size()));
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    DropReadAhead();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - Unread();
}

void CStdioFile::WriteString(LPCSTR text)
{
    if (text)
        Write(text, static_cast<UINT>(strlen(text)));
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    int ch = m_text ? NextChar() : NextByte();
    // Only the absence of any byte means the end: an empty line, or a last line without "\n",
    // still returns TRUE.
    if (ch < 0)
        return FALSE;
    std::string text;
    for (; ch >= 0 && ch != '\n'; ch = m_text ? NextChar() : NextByte())
        text += static_cast<char>(ch);
    line = CString(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

int CStdioFile::NextChar()
{
    int ch = NextByte();
    // The CR is already consumed, so the peek may refill the buffer even when the pair straddles
    // two chunks.
    if (ch == '\r' && PeekByte() == '\n')
        return NextByte();
    return ch;
}

int CStdioFile::NextByte()
{
    if (PeekByte() < 0)
        return -1;
    return static_cast<unsigned char>(m_ahead[m_next++]);
}

int CStdioFile::PeekByte()
{
    if (Unread() == 0) {
        char chunk[kReadAhead];
        UINT got = CFile::Read(chunk, kReadAhead);
        m_ahead.assign(chunk, chunk + got);
        m_next = 0;
    }
    return Unread() ? static_cast<unsigned char>(m_ahead[m_next]) : -1;
}

void CStdioFile::DropReadAhead()
{
    // Signed before it is negated below: a negated size_t would wrap to a huge forward offset.
    LONGLONG unread = static_cast<LONGLONG>(Unread());
    m_ahead.clear();
    m_next = 0;
    if (unread > 0)
        CFile::Seek(-unread, current);
}
