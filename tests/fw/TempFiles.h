#pragma once
// Files of a test in the user's temporary folder, removed when the test ends.

#include "fw/CString.h"
#include "tests/support/FileBytes.h"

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

    static std::string ReadAll(const char* path) { return ReadFileBytes(path); }
    static void WriteAll(const char* path, const std::string& bytes) { WriteFileBytes(path, bytes); }

private:
    std::vector<CString> m_paths;
};
