#pragma once
// The reversible scrambling of stored passwords and the stored lock state: a position-dependent
// shift of each byte, so the first byte and the length stay as they are. Text in memory is plain.

#include "fw/CString.h"

CString ScrambleText(const CString& plain);
CString UnscrambleText(const CString& scrambled);
