#pragma once
// Files of a test in the user's temporary folder, removed when the test ends.

#include "fw/CString.h"

#include <windows.h>

#include <string>
#include <vector>

class TempFiles {
public:
    TempFiles() = default;
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    ~TempFiles()
    {
        for (const CString& path : m_paths)
            DeleteFileA(path);
    }

    // A path of its own for this process, removed at the end whether or not it was created.
    CString Path(const char* name)
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        CString path;
        path.Format("%sorbfw_%lu_%s", folder, GetCurrentProcessId(), name);
        DeleteFileA(path);
        m_paths.push_back(path);
        return path;
    }

    static std::string ReadAll(const char* path)
    {
        std::string bytes;
        HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return bytes;
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
            bytes.append(chunk, got);
        CloseHandle(file);
        return bytes;
    }

    static void WriteAll(const char* path, const std::string& bytes)
    {
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD done = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
        CloseHandle(file);
    }

private:
    std::vector<CString> m_paths;
};
