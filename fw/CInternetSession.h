#pragma once
// CInternetSession and CFtpConnection: a synchronous WinINet session and one FTP connection of it.
//
// Every handle is closed by its owner's destructor, so an exception or an early return can never
// leave a connection open. A failed connection throws CInternetException with WinINet's error and
// the server's last reply (which never holds the password: WinINet does not echo it).

#include "fw/CException.h"

#include <windows.h>
#include <wininet.h>

#include <memory>

class CInternetException : public CException {
public:
    CInternetException(DWORD error, const CString& serverReply);

    DWORD m_dwError;
    CString m_serverReply;
};

class CFtpConnection {
public:
    CFtpConnection(const CFtpConnection&) = delete;
    CFtpConnection& operator=(const CFtpConnection&) = delete;
    ~CFtpConnection();

    BOOL GetFile(LPCSTR remoteFile, LPCSTR localFile, BOOL failIfExists = TRUE,
                 DWORD attributes = FILE_ATTRIBUTE_NORMAL, DWORD flags = FTP_TRANSFER_TYPE_BINARY,
                 DWORD_PTR context = 1);
    BOOL PutFile(LPCSTR localFile, LPCSTR remoteFile, DWORD flags = FTP_TRANSFER_TYPE_BINARY,
                 DWORD_PTR context = 1);
    BOOL Remove(LPCSTR fileName);
    BOOL Rename(LPCSTR existingName, LPCSTR newName);
    BOOL CreateDirectory(LPCSTR directory);
    BOOL RemoveDirectory(LPCSTR directory);
    void Close();

private:
    friend class CInternetSession;
    explicit CFtpConnection(HINTERNET connection) : m_connection(connection) {}

    HINTERNET m_connection;
};

class CInternetSession {
public:
    explicit CInternetSession(LPCSTR agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG, LPCSTR proxy = nullptr,
                              LPCSTR proxyBypass = nullptr, DWORD flags = 0);
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;
    ~CInternetSession();

    // Throws CInternetException when the session or the connection cannot be opened. An empty or
    // null user name logs in anonymously.
    std::unique_ptr<CFtpConnection> GetFtpConnection(LPCSTR server, LPCSTR userName = nullptr,
                                                     LPCSTR password = nullptr,
                                                     INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER,
                                                     BOOL passive = FALSE);
    void Close();

private:
    HINTERNET m_session;
    DWORD_PTR m_context;
};
