#include "model/Scramble.h"

namespace {

// A shift of one per position keeps every printable password of up to 31 characters printable
// (0x20 - 30 is still above zero and nothing rises above 0x7E), so the lock values survive being
// stored as registry texts, where a zero would cut the text and high bytes pass through
// code-page conversion.
constexpr int kShiftPerPosition = 1;

CString ShiftBytes(const CString& text, int direction)
{
    CString result = text;
    for (int i = 0; i < result.GetLength(); ++i) {
        auto byte = static_cast<unsigned char>(result.GetAt(i));
        result.SetAt(i, static_cast<char>((byte + direction * i * kShiftPerPosition) & 0xFF));
    }
    return result;
}

} // namespace

CString ScrambleText(const CString& plain)
{
    return ShiftBytes(plain, -1);
}

CString UnscrambleText(const CString& scrambled)
{
    return ShiftBytes(scrambled, +1);
}
