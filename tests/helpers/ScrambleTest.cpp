#include "model/Scramble.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLength = 300;

// Text number b holds the byte (b + i) at position i, so the 256 texts cover every byte value
// at every position.
CString PatternText(int b)
{
    CString text;
    for (int i = 0; i < kLength; ++i)
        text += static_cast<char>((b + i) & 0xFF);
    return text;
}

TEST(ScrambleTest, UnscrambleUndoesScrambleForEveryByteAtEveryPosition)
{
    for (int b = 0; b < 256; ++b) {
        CString plain = PatternText(b);
        CString scrambled = ScrambleText(plain);
        ASSERT_EQ(scrambled.GetLength(), kLength);
        EXPECT_EQ(scrambled[0], plain[0]);
        EXPECT_EQ(UnscrambleText(scrambled), plain) << b;
    }
}

TEST(ScrambleTest, ScrambledTextDiffersAndKeepsZeroBytes)
{
    CString scrambled = ScrambleText("abc");
    EXPECT_NE(scrambled, CString("abc"));
    CString withZero = ScrambleText(CString("\x01\x01", 2));   // the second byte becomes zero
    EXPECT_EQ(withZero.GetLength(), 2);
    EXPECT_EQ(withZero[1], '\0');
    EXPECT_EQ(UnscrambleText(withZero), CString("\x01\x01", 2));
    EXPECT_EQ(ScrambleText(""), CString(""));
}

// The lock values are stored as registry texts: no zero that would cut them, nothing beyond
// ASCII that a code-page conversion could change.
TEST(ScrambleTest, PrintablePasswordsUpTo31CharactersStayPrintable)
{
    for (int position = 0; position < 31; ++position) {
        for (int byte = 0x20; byte <= 0x7E; ++byte) {
            CString plain(' ', position + 1);
            plain.SetAt(position, static_cast<char>(byte));
            auto scrambled = static_cast<unsigned char>(ScrambleText(plain)[position]);
            EXPECT_GT(scrambled, 0) << position << " " << byte;
            EXPECT_LE(scrambled, 0x7E) << position << " " << byte;
        }
    }
}

} // namespace
