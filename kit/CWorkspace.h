#pragma once
// The kit's workspace values (the visual style AppLook among them), kept in the profile below
// the section "Settings" as section "Settings\Workspace".

#include <windows.h>

int GetWorkspaceInt(LPCSTR name, int defaultValue);
BOOL WriteWorkspaceInt(LPCSTR name, int value);
