#pragma once
// Copy, move and delete through the shell's file operation, owned by the window in front: no
// questions asked, missing target folders created. A path is one path or one wildcard pattern.

#include "fw/CString.h"

#include <windows.h>

// 0 on success and when the user aborted the operation; otherwise the shell's result. target is
// ignored for FO_DELETE.
int RunShellFileOperation(UINT operation, const CString& source, const CString& target);
