#pragma once
// Reversible scrambling of stored secrets (item and folder passwords, the lock state).
//
// Not encryption: it only keeps the values from being readable at a glance in a document file
// or the registry. Each byte is shifted by its position, so the first byte is unchanged and the
// length is kept; a byte that becomes zero stays in the text.

#include "fw/CString.h"

// Applied to a copy just before a secret is stored.
CString ScrambleText(const CString& plain);
// Applied just after a secret is loaded; UnscrambleText(ScrambleText(t)) == t for every t.
CString UnscrambleText(const CString& scrambled);
