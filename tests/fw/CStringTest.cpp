/*
 * Covers the text class CString from construction to formatting, one group of operations per test.
 * Two rules run through the tests: the length is stored, so a zero byte is ordinary content, and
 * positions or counts outside the text are clamped or ignored instead of failing. Character work
 * is done on single bytes, with letter case known for ASCII only. Where zero bytes matter, the
 * helper Bytes compares the full content.
 */
#include "fw/CString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Takes the length from the object, so bytes behind an embedded zero take part in the comparison.
std::string Bytes(const CString& s)
{
    return std::string(s.GetString(), static_cast<size_t>(s.GetLength()));
}

TEST(CString, EmbeddedZeroSurvivesCopyConcatenationAndComparison)
{
    // The explicit length is needed, since a plain literal would be cut at its zero.
    CString s("a\0b", 3);
    CString copy = s + "c";
    EXPECT_EQ(3, s.GetLength());
    EXPECT_EQ(std::string("a\0bc", 4), Bytes(copy));
    EXPECT_EQ('\0', copy[1]);
    EXPECT_STREQ("a", copy);                // the C view ends at the zero
    EXPECT_NE(CString("a"), s);             // but the text does not
    EXPECT_EQ(2, copy.Find('b'));
}

TEST(CString, NullPointersAreEmptyTexts)
{
    // A typed variable makes the calls pick the const char* overloads.
    const char* none = nullptr;
    CString s(none);
    s += none;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(0, s.Replace(none, "x"));
    EXPECT_EQ(0, s.Compare(none));
}

TEST(CString, OutOfRangeArgumentsAreClamped)
{
    CString s("hello");
    EXPECT_EQ("llo", s.Mid(2));
    EXPECT_EQ("el", s.Mid(1, 2));
    // The start is raised to 0 and the count is cut to what is there.
    EXPECT_EQ("hello", s.Mid(-3, 99));
    EXPECT_EQ("", s.Mid(9));
    EXPECT_EQ("", s.Left(-1));
    EXPECT_EQ("hello", s.Left(99));
    EXPECT_EQ("lo", s.Right(2));
    EXPECT_EQ("hello", s.Right(99));
    // Index 5 is the position of the terminator, and reading there or at -1 gives a zero.
    EXPECT_EQ('\0', s[5]);
    EXPECT_EQ('\0', s.GetAt(-1));
    // Writing outside the text is ignored and does not extend it.
    s.SetAt(9, 'x');
    EXPECT_EQ("hello", s);
    // Nothing lies at 7, so the unchanged length 5 is returned. Insert clamps in the other
    // direction: 99 becomes the end, and the text grows to 6.
    EXPECT_EQ(5, s.Delete(7, 2));
    EXPECT_EQ(6, s.Insert(99, '!'));
    EXPECT_EQ("hello!", s);
}

TEST(CString, FindAndReverseFind)
{
    CString s("abcabc");
    EXPECT_EQ(1, s.Find('b'));
    EXPECT_EQ(4, s.Find('b', 2));
    // A start equal to the length is allowed and finds nothing.
    EXPECT_EQ(-1, s.Find('b', 6));
    EXPECT_EQ(3, s.Find("abc", 1));
    EXPECT_EQ(0, s.Find(""));
    EXPECT_EQ(-1, s.Find("abd"));
    EXPECT_EQ(4, s.ReverseFind('b'));
    EXPECT_EQ(-1, s.ReverseFind('z'));
    EXPECT_EQ(2, s.FindOneOf("xc"));
}

TEST(CString, ReplaceCountsNonOverlappingOccurrencesLeftToRight)
{
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* result;
    };
    // The search goes on behind each match in the old text. In "aaa" the match at 0 uses two
    // letters, the search resumes at 2 and the single "a" stays, giving "ba". Inserted text is not
    // searched again, so "a" to "aa" ends after one replacement. An empty search text matches
    // nothing.
    const Case cases[] = {
        {"<execappexe>x<execappexe>", "<execappexe>", "<open>", 2, "<open>x<open>"},
        {"<EXECAPPEXE>", "<execappexe>", "<open>", 0, "<EXECAPPEXE>"},
        {"aaa", "aa", "b", 1, "ba"},
        {"abab", "ab", "", 2, ""},
        {"abc", "", "x", 0, "abc"},
        {"a", "a", "aa", 1, "aa"},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(c.count, s.Replace(c.oldText, c.newText)) << c.text;
        EXPECT_EQ(c.result, s) << c.text;
    }
    CString s("a.b.c");
    EXPECT_EQ(2, s.Replace('.', '/'));
    EXPECT_EQ("a/b/c", s);
}

TEST(CString, RemoveInsertDelete)
{
    CString s("a-b-c");
    // Remove returns how many characters went, while Insert and Delete return the new length.
    EXPECT_EQ(2, s.Remove('-'));
    EXPECT_EQ("abc", s);
    EXPECT_EQ(5, s.Insert(1, "XY"));
    EXPECT_EQ("aXYbc", s);
    EXPECT_EQ(3, s.Delete(1, 2));
    EXPECT_EQ("abc", s);
    EXPECT_EQ(2, s.Delete(2, 99));
    EXPECT_EQ("ab", s);
}

TEST(CString, Trimming)
{
    EXPECT_EQ("a b", CString(" \t\r\na b \v\f").Trim());
    EXPECT_EQ("a b  ", CString("  a b  ").TrimLeft());
    EXPECT_EQ("  a b", CString("  a b  ").TrimRight());
    EXPECT_EQ("b", CString("xxbxx").Trim('x'));
    EXPECT_EQ("bxx", CString("xxbxx").TrimLeft('x'));
    // The argument is a set of characters, not a suffix, so any mix of them is stripped from the
    // end.
    EXPECT_EQ("a", CString("a|;|").TrimRight("|;"));
    EXPECT_EQ("", CString("   ").Trim());
    EXPECT_EQ("", CString("").TrimRight('x'));
}

TEST(CString, CaseChangesTouchAsciiLettersOnly)
{
    CString s("Abc\xC9z");
    EXPECT_EQ("abc\xC9z", s.MakeLower());
    EXPECT_EQ("ABC\xC9Z", s.MakeUpper());
    // Reverses the upper-case text left by the line above. The literal is split because the C
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ("Z\xC9" "CBA", s.MakeReverse());
}

TEST(CString, ComparisonAndOrder)
{
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_GT(CString("abc").Compare("ab"), 0);
    EXPECT_EQ(0, CString("abc").Compare("abc"));
    // 0xE9 is 233 and sorts after z at 122. As a signed char it would be negative and sort before
    // it.
    EXPECT_GT(CString("\xE9").Compare("z"), 0);    // bytes compare unsigned
    EXPECT_EQ(0, CString("HeLLo").CompareNoCase("hello"));
    EXPECT_LT(CString("apple").CompareNoCase("BANANA"), 0);
    EXPECT_GT(CString("apples").CompareNoCase("APPLE"), 0);
    EXPECT_NE(0, CString("\xC9").CompareNoCase("\xE9"));

    EXPECT_TRUE("abc" == CString("abc"));
    EXPECT_TRUE(CString("abc") != "abd");
    EXPECT_TRUE("abc" < CString("abd"));
    EXPECT_TRUE(CString("b") > "a");
    EXPECT_TRUE(CString("b") >= CString("b"));

    // The map relies on operator< for its order, so "a" comes first although it was added second.
    std::map<CString, int> byName{{"b", 2}, {"a", 1}, {"c", 3}};
    EXPECT_EQ("a", byName.begin()->first);
}

TEST(CString, FormatAndAppendFormat)
{
    CString s;
    s.Format("<time>(%d, %d, %s)", -5, 1, "x");
    EXPECT_EQ("<time>(-5, 1, x)", s);
    s.AppendFormat("[%03d]", 7);
    EXPECT_EQ("<time>(-5, 1, x)[007]", s);

    // Makes a result of 5001 characters, to show that long output is not cut off.
    std::string longText(5000, 'q');
    s.Format("%s!", longText.c_str());
    EXPECT_EQ(5001, s.GetLength());
    EXPECT_EQ('!', s[5000]);
}

TEST(CString, GetBufferAndReleaseBuffer)
{
    CString s("ab");
    char* buffer = s.GetBuffer(10);
    strcpy(buffer, "filled");
    // Without an argument the new length is found by looking for the first zero.
    s.ReleaseBuffer();
    EXPECT_EQ("filled", s);

    buffer = s.GetBuffer(4);
    buffer[2] = '\0';
    // With a length given, the zero at index 2 is kept and the text becomes four characters of the
    // old "filled".
    s.ReleaseBuffer(4);
    EXPECT_EQ(std::string("fi\0l", 4), Bytes(s));

    buffer = s.GetBufferSetLength(3);
    buffer[2] = 'x';
    s.ReleaseBuffer(3);
    EXPECT_EQ(std::string("fix"), Bytes(s));
}

TEST(CString, Spans)
{
    // Only the leading run counts: the span ends at the first character that breaks the rule, and
    // is empty if that is the very first one.
    EXPECT_EQ("123", CString("123abc").SpanIncluding("0123456789"));
    EXPECT_EQ("", CString("abc").SpanIncluding("0123456789"));
    EXPECT_EQ("name", CString("name=value").SpanExcluding("=;"));
    EXPECT_EQ("novalue", CString("novalue").SpanExcluding("=;"));
}

} // namespace
