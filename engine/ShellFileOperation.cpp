#include "engine/ShellFileOperation.h"

#include "engine/FolderLevels.h"
#include "platform/Seams.h"

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// The shell takes lists of paths, each ended by a zero, the list by a second one.
std::string PathList(const CString& path)
{
    std::string list(path.GetString(), path.GetLength());
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

int RunOne(UINT operation, const CString& source, const CString& target)
{
    const std::string from = PathList(source);
    const std::string to = PathList(target);
    SHFILEOPSTRUCTA request = {};
    request.hwnd = g_input.getForegroundWindow();
    request.wFunc = operation;
    request.pFrom = from.c_str();
    request.pTo = operation == FO_DELETE ? nullptr : to.c_str();
    request.fFlags = FOF_NOCONFIRMMKDIR | FOF_NOCONFIRMATION;
    const int result = SHFileOperationA(&request);
    return request.fAnyOperationsAborted ? 0 : result;
}

bool HasWildcard(const CString& path)
{
    return path.FindOneOf("*?") >= 0;
}

// The names that match the pattern, without their folder.
std::vector<CString> Matches(const CString& pattern)
{
    std::vector<CString> matches;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return matches;
    do {
        const CString name = found.cFileName;
        if (name != "." && name != "..")
            matches.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return matches;
}

// Some shells refuse to move several sources in one request (Wine moves nothing), so a pattern
// is expanded here and each match moved on its own into the target folder, which is made first,
// as the shell makes it for a request of several sources.
int MoveEachMatch(const CString& pattern, const CString& target)
{
    const std::vector<CString> matches = Matches(pattern);
    if (matches.empty())
        return ERROR_FILE_NOT_FOUND;
    const CString folder = pattern.Left(pattern.ReverseFind('\\') + 1);
    const CString targetFolder = target.Right(1) == "\\" ? target : target + "\\";
    if (!CreateFolderLevels(targetFolder))
        return ERROR_PATH_NOT_FOUND;
    int firstFailure = 0;
    for (const CString& match : matches) {
        const int result = RunOne(FO_MOVE, folder + match, targetFolder + match);
        if (result != 0 && firstFailure == 0)
            firstFailure = result;
    }
    return firstFailure;
}

}  // namespace

int RunShellFileOperation(UINT operation, const CString& source, const CString& target)
{
    if (operation == FO_MOVE && HasWildcard(source))
        return MoveEachMatch(source, target);
    return RunOne(operation, source, target);
}
