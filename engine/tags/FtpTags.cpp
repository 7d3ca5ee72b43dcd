// FTP tags: each execution opens its own session and connection, does one operation and closes
// them. Failures are shown and the macro goes on; none returns text.
//
//   <ftp_getfile>("local file", "ftp://host/path", "user", "password")
//   <ftp_renamefile>("ftp://host/old path", "ftp://host/new path", "user", "password")

#include "engine/tags/FtpTags.h"

#include "engine/ShowMessageBox.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "fw/CInternetSession.h"
#include "res/resource.h"

#include <functional>

// Read afresh at each connection, so a new value counts from the next FTP tag on.
INTERNET_PORT g_ftpPort = INTERNET_DEFAULT_FTP_PORT;

namespace {

const int kArgumentSize = 260;  // 259 characters and the terminator

// What first holds depends on the tag: the local file for get and put, the old address for rename.
// The delete and directory tags read it too but work with the other three fields alone.
struct FtpArguments {
    char first[kArgumentSize] = "";
    char address[kArgumentSize] = "";
    char user[kArgumentSize] = "";
    char password[kArgumentSize] = "";
};

// Reads the four quoted texts in their fixed order. Callers finish this before they open a
// session, so a malformed tag throws while there is no connection to close.
FtpArguments ParseFtpArguments(const char* text, int& position)
{
    FtpArguments args;
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    ParseQuotedString(text, position, args.first, kArgumentSize);
    ParseComma(text, position);
    ParseQuotedString(text, position, args.address, kArgumentSize);
    ParseComma(text, position);
    ParseQuotedString(text, position, args.user, kArgumentSize);
    ParseComma(text, position);
    ParseQuotedString(text, position, args.password, kArgumentSize);
    if (!ParseParen(text, position, 0))
        ThrowTagError(TagErrorSyntax);
    return args;
}

using FtpOperation = std::function<BOOL(CFtpConnection&, const CString& remotePath)>;

// Shared course of all FTP tags: split the address, connect, run the operation once with the
// remote path. An address that cannot be split ends the tag without a message, before any session
// exists.
void RunFtpOperation(const FtpArguments& args, const FtpOperation& operation)
{
    CString host, path;
    if (!SplitFtpAddress(args.address, host, path))
        return;

    CInternetSession session("ORB Keys", 1, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    // Declared after the session on purpose: locals are destroyed in reverse order, so the
    // connection closes before the session it came from.
    std::unique_ptr<CFtpConnection> connection;
    try {
        connection = session.GetFtpConnection(host, args.user, args.password, g_ftpPort, FALSE);
    } catch (const CInternetException&) {
        ShowMessageBox(EngineMessageText(IDS_FTP_CONNECT_FAILED), MB_ICONERROR, "ORB Keys");
        return;
    }
    // The operation reports failure by its return value, unlike the connect above, which throws.
    if (!operation(*connection, path))
        ShowMessageBox(EngineMessageText(IDS_FTP_TRANSFER_FAILED), MB_ICONINFORMATION, "ORB Keys");
}

void ExecFtp(const char* text, int& position, const FtpOperation& operation)
{
    FtpArguments args = ParseFtpArguments(text, position);
    RunFtpOperation(args, operation);
}

} // namespace

BOOL SplitFtpAddress(const char* address, CString& host, CString& path)
{
    CString text(address);
    int slashes = text.Find("//");
    // Covers both -1 (no "//") and 0 (nothing before it).
    if (slashes <= 0)
        return FALSE;
    int hostStart = slashes + 2;
    int pathStart = text.Find('/', hostStart);
    if (pathStart < 0) {
        host.Empty();
        path = text;
        return TRUE;
    }
    host = text.Mid(hostStart, pathStart - hostStart);
    path = text.Mid(pathStart);
    return TRUE;
}

void ExecFtpGetFile(const char* text, int& position, char*, int&, int)
{
    FtpArguments args = ParseFtpArguments(text, position);
    CString local(args.first);
    // Capturing by reference works because the operation runs before RunFtpOperation returns.
    // Binary transfer keeps the bytes as they are, without line end conversion.
    RunFtpOperation(args, [&](CFtpConnection& ftp, const CString& remote) {
        return ftp.GetFile(remote, local, FALSE, FILE_ATTRIBUTE_NORMAL, FTP_TRANSFER_TYPE_BINARY, 1);
    });
}

void ExecFtpPutFile(const char* text, int& position, char*, int&, int)
{
    FtpArguments args = ParseFtpArguments(text, position);
    CString local(args.first);
    RunFtpOperation(args, [&](CFtpConnection& ftp, const CString& remote) {
        // The local file comes first here, the reverse of GetFile.
        return ftp.PutFile(local, remote, FTP_TRANSFER_TYPE_BINARY, 1);
    });
}

void ExecFtpDelFile(const char* text, int& position, char*, int&, int)
{
    ExecFtp(text, position, [](CFtpConnection& ftp, const CString& remote) { return ftp.Remove(remote); });
}

void ExecFtpRenameFile(const char* text, int& position, char*, int&, int)
{
    FtpArguments args = ParseFtpArguments(text, position);
    CString oldHost, oldPath;
    // Only the path of the old address is used. The server is taken from the new address, so both
    // must name the same host.
    if (!SplitFtpAddress(args.first, oldHost, oldPath))
        return;
    RunFtpOperation(args, [&](CFtpConnection& ftp, const CString& remote) {
        return ftp.Rename(oldPath, remote);
    });
}

void ExecFtpCreateDir(const char* text, int& position, char*, int&, int)
{
    ExecFtp(text, position,
            [](CFtpConnection& ftp, const CString& remote) { return ftp.CreateDirectory(remote); });
}

void ExecFtpDelDir(const char* text, int& position, char*, int&, int)
{
    ExecFtp(text, position,
            [](CFtpConnection& ftp, const CString& remote) { return ftp.RemoveDirectory(remote); });
}
