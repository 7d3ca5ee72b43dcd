#pragma once
// Writing a file so that a failure never costs the previous one: the bytes go to a temporary
// file in the same folder, which then replaces the target in one step.

#include "fw/CString.h"

#include <functional>

class CFile;

// Calls write with the temporary file, then puts it in place of path. Throws CFileException
// (after removing the temporary file) when anything fails; exceptions of write pass through
// the same way. The target is untouched unless everything succeeded.
void SaveFileAtomically(const CString& path, const std::function<void(CFile&)>& write);
