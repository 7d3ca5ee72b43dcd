/*
 * Wraps WinINet handles for FTP and turns failed connections into exceptions. A session hands out
 * connections through GetFtpConnection, and each object closes its own handle. File operations on
 * a connection do not throw: they return WinINet's BOOL, and the caller reads GetLastError.
 */
#include "fw/CInternetSession.h"

namespace {

CString LastServerReply()
{
    DWORD error = 0;
    DWORD length = 0;
    // The first call has no buffer and only asks for the length. A reply of 20 characters then
    // gets a buffer of 21, leaving room for the terminator.
    InternetGetLastResponseInfoA(&error, nullptr, &length);
    if (length == 0)
        return CString();
    CString reply;
    char* buffer = reply.GetBufferSetLength(static_cast<int>(length) + 1);
    DWORD size = length + 1;
    if (!InternetGetLastResponseInfoA(&error, buffer, &size))
        size = 0;
    reply.ReleaseBuffer(static_cast<int>(size));
    return reply;
}

// Error 5 with the reply "busy" gives "Internet error 5: busy"; an empty reply leaves out the
// colon.
CString DescribeError(DWORD error, const CString& reply)
{
    CString text;
    text.Format("Internet error %lu", static_cast<unsigned long>(error));
    if (!reply.IsEmpty())
        text += ": " + reply;
    return text;
}

} // namespace

CInternetException::CInternetException(DWORD error, const CString& serverReply)
    : CException(DescribeError(error, serverReply)), m_dwError(error), m_serverReply(serverReply)
{
}

// A failed open leaves m_session null without throwing; GetFtpConnection reports it.
CInternetSession::CInternetSession(LPCSTR agent, DWORD_PTR context, DWORD accessType, LPCSTR proxy,
                                   LPCSTR proxyBypass, DWORD flags)
    : m_session(InternetOpenA(agent, accessType, proxy, proxyBypass, flags)), m_context(context)
{
}

CInternetSession::~CInternetSession()
{
    Close();
}

void CInternetSession::Close()
{
    if (m_session)
        InternetCloseHandle(m_session);
    // Nulling the handle makes a second Close, such as the destructor's, do nothing.
    m_session = nullptr;
}

std::unique_ptr<CFtpConnection> CInternetSession::GetFtpConnection(LPCSTR server, LPCSTR userName,
                                                                   LPCSTR password, INTERNET_PORT port,
                                                                   BOOL passive)
{
    if (!m_session)
        throw CInternetException(GetLastError(), CString());
    // WinINet sends an empty name as it stands; no name at all means the anonymous login.
    if (userName && !*userName) {
        userName = nullptr;
        // The password is dropped with the name, since it has no meaning without one.
        password = nullptr;
    }
    HINTERNET connection = InternetConnectA(m_session, server, port, userName, password,
                                            INTERNET_SERVICE_FTP, passive ? INTERNET_FLAG_PASSIVE : 0,
                                            m_context);
    if (!connection) {
        // The error code is saved first because LastServerReply makes further system calls that
        // can overwrite it.
        DWORD error = GetLastError();
        throw CInternetException(error, LastServerReply());
    }
    // The constructor is private and open to this class as a friend, so std::make_unique could not
    // call it.
    return std::unique_ptr<CFtpConnection>(new CFtpConnection(connection));
}

CFtpConnection::~CFtpConnection()
{
    Close();
}

void CFtpConnection::Close()
{
    if (m_connection)
        InternetCloseHandle(m_connection);
    m_connection = nullptr;
}

BOOL CFtpConnection::GetFile(LPCSTR remoteFile, LPCSTR localFile, BOOL failIfExists, DWORD attributes,
                             DWORD flags, DWORD_PTR context)
{
    return FtpGetFileA(m_connection, remoteFile, localFile, failIfExists, attributes, flags, context);
}

BOOL CFtpConnection::PutFile(LPCSTR localFile, LPCSTR remoteFile, DWORD flags, DWORD_PTR context)
{
    return FtpPutFileA(m_connection, localFile, remoteFile, flags, context);
}

BOOL CFtpConnection::Remove(LPCSTR fileName)
{
    return FtpDeleteFileA(m_connection, fileName);
}

BOOL CFtpConnection::Rename(LPCSTR existingName, LPCSTR newName)
{
    return FtpRenameFileA(m_connection, existingName, newName);
}

BOOL CFtpConnection::CreateDirectory(LPCSTR directory)
{
    return FtpCreateDirectoryA(m_connection, directory);
}

BOOL CFtpConnection::RemoveDirectory(LPCSTR directory)
{
    return FtpRemoveDirectoryA(m_connection, directory);
}
