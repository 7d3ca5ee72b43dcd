/*
 * Checks the functions that read a tag's arguments piece by piece from a text and a position. Each
 * moves the position past what it has read, so that the next call can go on from there. Most
 * failures are thrown as an int, which Parse catches and returns, but ParseParen answers a miss
 * with FALSE so that a caller can treat the parenthesis as optional. The last test chains the
 * calls on one position.
 */
#include "model/TagTokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

// Runs a tokenizer call on a copy of text; checks that the text is never written to and gives
// the error code thrown (0 when none).
int Parse(const std::string& text, int& position, const std::function<void(const char*, int&)>& parse)
{
    const std::string before = text;
    // The parser gets this copy while the original text stays aside for the comparison.
    std::string buffer = text;
    int code = 0;
    try {
        parse(buffer.c_str(), position);
    } catch (int thrown) {
        code = thrown;
    }
    EXPECT_EQ(buffer, before) << "the macro text was written to";
    return code;
}

TEST(TagTokenizer, ParseParen)
{
    // An open of 1 looks for "(" and 0 for ")". In the second case four blanks and the parenthesis
    // are read, which gives position 5.
    struct Case { const char* text; int open; BOOL result; int position; } cases[] = {
        {"(", 1, TRUE, 1},
        {" \r\n\t(x", 1, TRUE, 5},
        {")", 0, TRUE, 1},
        {"  a", 1, FALSE, 0},     // blanks are not consumed on a miss
        {"(", 0, FALSE, 0},
        {"", 1, FALSE, 0},
    };
    for (const Case& c : cases) {
        int position = 0;
        BOOL result = FALSE;
        EXPECT_EQ(Parse(c.text, position, [&](const char* t, int& p) { result = ParseParen(t, p, c.open); }), 0);
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

TEST(TagTokenizer, ParseComma)
{
    int position = 0;
    EXPECT_EQ(Parse("\r\n ,x", position, [](const char* t, int& p) { ParseComma(t, p); }), 0);
    EXPECT_EQ(position, 4);
    // A missing comma throws, and "x," shows that the text is not searched for a later one.
    for (const char* text : {"x,", "", ")"}) {
        position = 0;
        EXPECT_EQ(Parse(text, position, [](const char* t, int& p) { ParseComma(t, p); }), TagErrorSyntax) << text;
    }
}

TEST(TagTokenizer, ParseNumber)
{
    // The whole run of signs and digits is consumed, even where the value uses only its beginning:
    // "5-3" gives 5 but leaves the position at 3.
    struct Case { const char* text; int value; int position; int error; } cases[] = {
        {"500)", 500, 3, 0},
        {"  -12,", -12, 5, 0},
        {"+7", 7, 2, 0},
        {"+-5)", 0, 3, 0},                // a sign inside the run ends the conversion
        {"5-3", 5, 3, 0},
        {"-", 0, 1, 0},
        {"007", 7, 3, 0},
        {"2147483647", INT_MAX, 10, 0},
        {"2147483648", INT_MAX, 10, 0},   // clamped, not wrapped
        {"99999999999999999999", INT_MAX, 20, 0},
        {"-2147483648", INT_MIN, 11, 0},
        {"-99999999999999999999", INT_MIN, 21, 0},
        {"x1", 0, 0, TagErrorNumberExpected},
        {"", 0, 0, TagErrorNumberExpected},
        {"\"1\"", 0, 0, TagErrorNumberExpected},
    };
    for (const Case& c : cases) {
        int position = 0;
        int value = 0;
        EXPECT_EQ(Parse(c.text, position, [&](const char* t, int& p) { value = ParseNumber(t, p); }), c.error) << c.text;
        // After an error the value and position are not compared; the zeros in those rows carry no
        // meaning.
        if (c.error)
            continue;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

TEST(TagTokenizer, ParseQuotedString)
{
    // The size includes the terminating zero: 299 characters fit into 300, and 300 characters do
    // not. The position for the 299 is 301, because both quotes are read. A missing closing quote
    // gives the same error as a missing opening one.
    struct Case { std::string text; int size; std::string value; int position; int error; } cases[] = {
        {"\"abc\")", 10, "abc", 5, 0},
        {" \r\n\"\"", 1, "", 5, 0},
        {"\"a\\\"b\"", 10, "a\\", 4, 0},                       // no escapes
        {"\"" + std::string(299, 'x') + "\"", 300, std::string(299, 'x'), 301, 0},
        {"\"" + std::string(300, 'x') + "\"", 300, "", 0, TagErrorStringTooLong},
        {"abc", 10, "", 0, TagErrorStringExpected},
        {"\"abc", 10, "", 0, TagErrorStringExpected},
        {"", 10, "", 0, TagErrorStringExpected},
    };
    for (const Case& c : cases) {
        int position = 0;
        // One byte longer than the size passed on, so that the last '#' reveals a write past the
        // end. It is checked for the failing cases too.
        std::string buffer(c.size + 1, '#');
        EXPECT_EQ(Parse(c.text, position, [&](const char* t, int& p) { ParseQuotedString(t, p, buffer.data(), c.size); }),
                  c.error) << c.text;
        EXPECT_EQ(buffer[c.size], '#') << "written past the buffer";
        if (c.error)
            continue;
        EXPECT_STREQ(buffer.c_str(), c.value.c_str());
        EXPECT_EQ(position, c.position);
    }
}

TEST(TagTokenizer, ParseOptionalNumber)
{
    // Without an opening parenthesis the result is 0 and even leading blanks stay unread. Once
    // there is one, the number and the closing parenthesis are required. In " ( 4 ) x" six
    // characters are read.
    struct Case { const char* text; int value; int position; int error; } cases[] = {
        {"abc", 0, 0, 0},
        {"  abc", 0, 0, 0},
        {" ( 4 ) x", 4, 6, 0},
        {"(4", 0, 0, TagErrorSyntax},
        {"()", 0, 0, TagErrorNumberExpected},
    };
    for (const Case& c : cases) {
        int position = 0;
        // A value that no case expects, so a result that was never set is noticed.
        int value = -1;
        EXPECT_EQ(Parse(c.text, position, [&](const char* t, int& p) { value = ParseOptionalNumber(t, p); }), c.error)
            << c.text;
        if (c.error)
            continue;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

// An argument list read as an executor reads it, across a line break after the comma.
TEST(TagTokenizer, SignatureSdSpansLines)
{
    const std::string text = "<x>( \"file.txt\",\r\n  3 )rest";
    // Starts just behind "<x>", where the arguments begin.
    int position = 3;
    char buffer[300];
    int number = 0;
    EXPECT_EQ(Parse(text, position, [&](const char* t, int& p) {
                  // A failed ASSERT leaves only the lambda, so the checks after the Parse call
                  // still run.
                  ASSERT_TRUE(ParseParen(t, p, 1));
                  ParseQuotedString(t, p, buffer, sizeof buffer);
                  ParseComma(t, p);
                  number = ParseNumber(t, p);
                  ASSERT_TRUE(ParseParen(t, p, 0));
              }), 0);
    EXPECT_STREQ(buffer, "file.txt");
    EXPECT_EQ(number, 3);
    // The closing parenthesis is consumed, and nothing after it.
    EXPECT_EQ(text.substr(position), "rest");
}

}  // namespace
