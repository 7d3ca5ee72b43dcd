#include "model/Scramble.h"

namespace {

// Stored files depend on this value: never change it.
constexpr int kScrambleStep = 7;

CString ShiftBytes(const CString& text, int direction)
{
    CString result(text);
    for (int i = 0; i < result.GetLength(); ++i) {
        const int shifted = static_cast<unsigned char>(result[i]) + direction * i * kScrambleStep;
        result.SetAt(i, static_cast<char>(shifted & 0xFF));
    }
    return result;
}

}  // namespace

CString ScrambleText(const CString& plain)
{
    return ShiftBytes(plain, -1);
}

CString UnscrambleText(const CString& scrambled)
{
    return ShiftBytes(scrambled, 1);
}
