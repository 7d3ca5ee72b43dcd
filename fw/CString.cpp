/*
 * Keeps the text in one std::string, m_text, whose size is the length. Null text pointers pass
 * through OrEmpty, positions are clamped or the call is ignored, and npos becomes -1. Much of the
 * interface funnels into a few methods: extraction into Mid, trimming into TrimLeftAt and
 * TrimRightAfter, formatting into AppendFormatV, the comparison operators into Compare. A pointer
 * into the text, from GetString or GetBuffer, holds only until the text next changes.
 */
#include "fw/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char kWhitespace[] = " \t\n\v\f\r";

char AsciiLower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char AsciiUpper(char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Needs low <= high; callers pass 0 as low and a length or remaining length as high, which is
// never negative.
int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

CString::CString(const char* text) : m_text(OrEmpty(text)) {}

CString::CString(const char* text, int length)
{
    // A null pointer or a length of zero or less leaves the text empty; otherwise length bytes
    // must be readable, as no terminator is looked for.
    if (text && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    m_text = OrEmpty(text);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    m_text += OrEmpty(text);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    return result += b;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    return result += b;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    return result += b;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    return result += b;
}

CString operator+(char a, const CString& b)
{
    CString result(a);
    return result += b;
}

int CString::Compare(const CString& other) const
{
    // std::string promises only the sign of its result, so Sign reduces it to -1, 0 or 1.
    return Sign(m_text.compare(other.m_text));
}

int CString::Compare(const char* other) const
{
    // The argument ends at its first zero byte while this text does not: the three bytes "a\0b"
    // compare greater than "a".
    return Sign(m_text.compare(OrEmpty(other)));
}

int CString::CompareNoCase(const char* other) const
{
    // Both sides are folded to lower case, which also fixes where punctuation sorts: "a_" comes
    // before "AB", since '_' is 95 and 'b' is 98. If the common part is equal, the shorter text
    // comes first.
    const std::string& a = m_text;
    const char* b = OrEmpty(other);
    size_t lengthB = strlen(b);
    size_t common = (std::min)(a.size(), lengthB);
    for (size_t i = 0; i < common; ++i) {
        auto ca = static_cast<unsigned char>(AsciiLower(a[i]));
        auto cb = static_cast<unsigned char>(AsciiLower(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < lengthB ? -1 : (a.size() > lengthB ? 1 : 0);
}

int CString::Find(char ch, int start) const
{
    if (start >= GetLength())
        return -1;
    size_t pos = m_text.find(ch, static_cast<size_t>((std::max)(start, 0)));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    // Unlike the search for a character, start may equal the length here: an empty sub is found at
    // that position.
    if (start > GetLength())
        return -1;
    size_t pos = m_text.find(OrEmpty(sub), static_cast<size_t>((std::max)(start, 0)));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const
{
    size_t pos = m_text.find_first_of(OrEmpty(chars));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // The count is limited after first has been clamped, so first + count cannot pass the end. On
    // "hello", Mid(3, 10) gives "lo"; Mid(-2, 3) gives "hel", as a negative start does not shorten
    // the count.
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.data() + first, count);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamped before the subtraction, so a count beyond the length takes the whole text instead of
    // giving a negative start.
    count = Clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const char* chars) const
{
    size_t end = m_text.find_first_not_of(OrEmpty(chars));
    // No byte outside the set means the whole text belongs to the span.
    return end == std::string::npos ? *this : Left(static_cast<int>(end));
}

CString CString::SpanExcluding(const char* chars) const
{
    size_t end = m_text.find_first_of(OrEmpty(chars));
    return end == std::string::npos ? *this : Left(static_cast<int>(end));
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    size_t oldLength = strlen(OrEmpty(oldText));
    // An empty search text would match at every position without moving from forward, and the loop
    // would not end. A null one leaves here too, before find gets it.
    if (oldLength == 0)
        return 0;
    // The result is built apart and m_text changes only at the swap, so both arguments may point
    // into this text. Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives
    // "ba" and a count of 1.
    std::string replacement(OrEmpty(newText));
    std::string result;
    int count = 0;
    size_t from = 0;
    for (size_t pos; (pos = m_text.find(oldText, from, oldLength)) != std::string::npos; from = pos + oldLength) {
        result.append(m_text, from, pos - from).append(replacement);
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_text, from, std::string::npos);
    m_text.swap(result);
    return count;
}

int CString::Remove(char ch)
{
    auto newEnd = std::remove(m_text.begin(), m_text.end(), ch);
    // Must be counted before the erase, which invalidates newEnd.
    int count = static_cast<int>(m_text.end() - newEnd);
    m_text.erase(newEnd, m_text.end());
    return count;
}

int CString::Insert(int index, char ch)
{
    // An index below zero inserts at the start, one past the end appends.
    m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), OrEmpty(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A count reaching past the end is cut by erase to what remains; an index outside the text
    // deletes nothing.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const char* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}

CString& CString::TrimLeft(char ch)
{
    return TrimLeftAt(m_text.find_first_not_of(ch));
}

CString& CString::TrimLeft(const char* chars)
{
    return TrimLeftAt(m_text.find_first_not_of(OrEmpty(chars)));
}

// Drops the bytes before first, the first one to keep; npos means that nothing is to be kept and
// empties the text.
CString& CString::TrimLeftAt(size_t first)
{
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimRight(char ch)
{
    return TrimRightAfter(m_text.find_last_not_of(ch));
}

CString& CString::TrimRight(const char* chars)
{
    return TrimRightAfter(m_text.find_last_not_of(OrEmpty(chars)));
}

// The counterpart for the right end: last is the last byte to keep, so the cut falls one after it,
// and npos empties the text.
CString& CString::TrimRightAfter(size_t last)
{
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Cleared before the arguments are read, so none of them may point into this text.
    m_text.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    // The first vsnprintf only measures and uses up its va_list, so it gets a copy and args stays
    // fresh for the second pass.
    va_list measure;
    va_copy(measure, args);
    int length = vsnprintf(nullptr, 0, OrEmpty(format), measure);
    va_end(measure);
    // A negative length is a formatting error; then, as with empty output, the text stays as it
    // was.
    if (length <= 0)
        return;
    size_t oldSize = m_text.size();
    m_text.resize(oldSize + static_cast<size_t>(length));
    // The extra byte is for the terminator, which lands on the string's own. Appending "%d" with
    // 42 to "ab" measures 2, resizes to 4 and writes 3 bytes from offset 2.
    vsnprintf(m_text.data() + oldSize, static_cast<size_t>(length) + 1, OrEmpty(format), args);
}

char* CString::GetBuffer(int minLength)
{
    // Grows the text with zero bytes and never shrinks it; GetLength includes that padding until
    // ReleaseBuffer is called.
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>((std::max)(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // The search for a zero is bounded by the size. After GetBuffer(260) and a call that writes
    // "abc", the length becomes 3. An explicit length can only shorten the text.
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_text.c_str(), m_text.size()));
    m_text.resize(static_cast<size_t>(Clamp(newLength, 0, GetLength())));
}

bool operator==(const CString& a, const CString& b)
{
    return a.Compare(b) == 0;
}

bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}

std::strong_ordering operator<=>(const CString& a, const CString& b)
{
    // The -1, 0 or 1 from Compare is itself compared with 0 to give the ordering type.
    return a.Compare(b) <=> 0;
}

std::strong_ordering operator<=>(const CString& a, const char* b)
{
    return a.Compare(b) <=> 0;
}
