#pragma once
// CString: ANSI text of explicit length.
//
// The length is kept apart from any terminator, so zero bytes inside a text survive copies,
// concatenation and the archive; the LPCSTR view ends at the first one. Positions are byte
// indexes. Arguments out of range are clamped instead of being fatal, since many positions
// come from texts read off disk or typed by the user. Case changes and case-blind comparisons
// touch the ASCII letters only, so they do not depend on the thread's locale.

#include <windows.h>

#include <compare>
#include <cstdarg>
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text);                 // a null pointer gives the empty text
    CString(const char* text, int length);     // exactly length bytes, zeros included
    explicit CString(char ch, int repeat = 1);

    CString& operator=(const char* text);
    CString& operator=(char ch);

    // Size and access
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;               // '\0' outside the text
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);            // ignored outside the text
    operator LPCSTR() const { return m_text.c_str(); }
    LPCSTR GetString() const { return m_text.c_str(); }

    // Concatenation
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    // Comparison: negative, zero or positive as with strcmp, bytes compared unsigned
    int Compare(const CString& other) const;
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // Search: a position, or -1
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // Extraction
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    // Editing; the counts returned are of replaced or removed occurrences, the lengths new lengths
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // Trimming: whitespace (space, \t, \n, \v, \f, \r), one character or any of a set
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* chars);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* chars);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* chars);

    CString& MakeLower();
    CString& MakeUpper();
    CString& MakeReverse();

    // printf-style formatting; objects must be passed as LPCSTR (the compiler refuses CString)
    void Format(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);

    // Direct writing into the text (for API calls that fill a buffer): GetBuffer gives room for at
    // least minLength bytes plus a terminator; ReleaseBuffer sets the length (-1: up to the first zero).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    CString& TrimLeftAt(size_t first);
    CString& TrimRightAfter(size_t last);

    std::string m_text;
};

// Equality and order with CString or LPCSTR on either side (the reversed forms come from C++20).
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
std::strong_ordering operator<=>(const CString& a, const CString& b);
std::strong_ordering operator<=>(const CString& a, const char* b);
