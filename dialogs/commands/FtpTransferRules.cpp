/*
 * Maps an FtpAction to the state of the local file edit and to its tag. FormatFtpTransfer asks
 * FtpActionControlsFor whether the local file counts, so text left in a disabled edit does not
 * reach the tag.
 */
#include "dialogs/commands/FtpTransferRules.h"

FtpActionControls FtpActionControlsFor(int action)
{
    switch (action) {
    case FtpDownloadFile:
    case FtpUploadFile:
        return {true, true, "Local file"};
    case FtpRenameFile:
        return {true, true, "Remote file (old)"};
    case FtpDeleteFile:
    case FtpCreateDirectory:
    case FtpDeleteDirectory:
        return {true, false, "Local file"};
    default:
        return {false, false, ""};
    }
}

CString FormatFtpTransfer(int action, const CString& localFile, const CString& remoteFile, const CString& userName,
                          const CString& password)
{
    // Indexed directly by the action, so the names must follow the order of FtpAction.
    static const char* const kTags[FtpActionCount] = {
        "ftp_getfile", "ftp_putfile", "ftp_delfile", "ftp_renamefile", "ftp_createdir", "ftp_deldir",
    };
    CString result;
    if (action < 0 || action >= FtpActionCount)
        return result;
    // The actions that have no local file write an empty first argument.
    const char* local = FtpActionControlsFor(action).localFile ? localFile.GetString() : "";
    // Deleting "a.txt" as user "u" with password "p" gives <ftp_delfile>("", "a.txt", "u", "p").
    result.Format("<%s>(\"%s\", \"%s\", \"%s\", \"%s\")", kTags[action], local, remoteFile.GetString(),
                  userName.GetString(), password.GetString());
    return result;
}
