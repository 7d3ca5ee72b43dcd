#pragma once
// CStdioFile: a file of text lines.
//
// In text mode (the default; typeBinary switches it off) every "\n" written is stored as CR LF,
// so a text that already holds "\r\n" is stored as CR CR LF; reading turns each CR LF back into
// "\n" and keeps any other CR. ReadString returns a line without its "\n": a line stored as
// CR CR LF comes back ending in "\r". Errors are reported as by CFile.

#include "fw/CFile.h"

#include <vector>

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(LPCSTR path, UINT flags);   // throws CFileException when the file does not open
    ~CStdioFile() override = default;

    BOOL Open(LPCSTR path, UINT flags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;

    void WriteString(LPCSTR text);
    BOOL ReadString(CString& line);   // FALSE at the end of the file, with line emptied

private:
    int NextChar();   // one character after text translation; -1 at the end
    int NextByte();
    int PeekByte();
    void DropReadAhead();
    size_t Unread() const { return m_ahead.size() - m_next; }

    bool m_text = true;
    std::vector<char> m_ahead;   // bytes read from the system but not yet handed out
    size_t m_next = 0;
};
