#pragma once
// The FTP command dialog's actions: whether the local file edit is used, its label, and the tag
// written. The tags take local file, remote file, user name and password in that order; Rename
// uses the local-file edit for the old remote name.

#include "fw/CString.h"

enum FtpAction {
    FtpDownloadFile,
    FtpUploadFile,
    FtpDeleteFile,
    FtpRenameFile,
    FtpCreateDirectory,
    FtpDeleteDirectory,
    FtpActionCount
};

struct FtpActionControls {
    bool known;        // false: no action chosen, the dialog leaves its controls as they are
    bool localFile;    // the local file edit
    const char* localLabel;
};

FtpActionControls FtpActionControlsFor(int action);

// The tag for the action; empty with no action (or one outside the list).
CString FormatFtpTransfer(int action, const CString& localFile, const CString& remoteFile, const CString& userName,
                          const CString& password);
