#pragma once
// Helpers of the FTP tags, open to tests.

#include "fw/CString.h"

#include <windows.h>
#include <wininet.h>

// The address form is scheme "//" host "/" path. FALSE (the tag does nothing) for an empty address,
// one without "//" or one that starts with it. Without a "/" after the host the host is empty and
// the path is the whole address.
BOOL SplitFtpAddress(const char* address, CString& host, CString& path);

// The server port of every FTP tag. The program always uses the FTP default; tests point it at
// their own server.
extern INTERNET_PORT g_ftpPort;
