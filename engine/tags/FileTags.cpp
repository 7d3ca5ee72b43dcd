// File and folder tags. Copy, move and delete go through the shell; creation uses the file system
// directly. A failure is reported in a message box and the macro goes on.

#include "engine/FolderLevels.h"
#include "engine/ShellFileOperation.h"
#include "engine/ShowMessageBox.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "fw/CString.h"
#include "res/resource.h"

#include <shellapi.h>

namespace {

constexpr int kPathSize = 300;

void ExpectParen(const char* text, int& position, int open)
{
    if (!ParseParen(text, position, open))
        ThrowTagError(TagErrorSyntax);
}

CString ParsePath(const char* text, int& position)
{
    char path[kPathSize];
    ParseQuotedString(text, position, path, kPathSize);
    return path;
}

// The numbers after the paths are read for their syntax only.
void ParseIgnoredNumbers(const char* text, int& position, int count)
{
    // Each number must follow a comma, and the closing parenthesis is read here too, so position
    // ends up past the whole tag. The values are thrown away.
    for (int i = 0; i < count; ++i) {
        ParseComma(text, position);
        ParseNumber(text, position);
    }
    ExpectParen(text, position, 0);
}

// "(" source "," target "," d "," d ")"
void ParseTransfer(const char* text, int& position, CString& source, CString& target)
{
    ExpectParen(text, position, 1);
    // Source and target are set only as the text is read; a syntax error further on throws before
    // a caller has started any file operation.
    source = ParsePath(text, position);
    ParseComma(text, position);
    target = ParsePath(text, position);
    ParseIgnoredNumbers(text, position, 2);
}

// "(" path "," d ... ")"
CString ParseSinglePath(const char* text, int& position, int numbers)
{
    // The number count differs by tag: two after the path for a file deletion, one for a folder
    // deletion and for both creations.
    ExpectParen(text, position, 1);
    CString path = ParsePath(text, position);
    ParseIgnoredNumbers(text, position, numbers);
    return path;
}

void Transfer(UINT operation, const CString& source, const CString& target, UINT failureMessage)
{
    // Zero is success. Any other result shows the message and returns normally, so the macro goes
    // on.
    if (RunShellFileOperation(operation, source, target) != 0)
        ShowMessageBox(EngineMessageText(failureMessage), MB_OK);
}

// An empty path would leave the shell to pick what to delete: it is refused.
void Delete(const CString& path, UINT failureMessage)
{
    if (path.IsEmpty()) {
        ShowMessageBox(EngineMessageText(failureMessage), MB_OK);
        return;
    }
    // A deletion has no target, so an empty one fills the parameter.
    Transfer(FO_DELETE, path, CString(), failureMessage);
}

void RefuseWildcard(const CString& folder)
{
    // FindOneOf gives -1 when neither character occurs. A match throws a tag error, unlike a
    // failed operation, which only shows a box.
    if (folder.FindOneOf("*?") >= 0)
        ThrowTagError(TagErrorFolderWildcard);
}

void ShowCreateFileError(const CString& path, DWORD error)
{
    CString message;
    message.Format("Error creating %s. Code %lu ", path.GetString(), error);
    ShowMessageBox(message, MB_OK);
}

void ShowCreateFolderError(const CString& path)
{
    CString message;
    message.Format("Error creating folder %s ", path.GetString());
    ShowMessageBox(message, MB_OK);
}

// Creates the file (or empties it with CREATE_ALWAYS); ERROR_SUCCESS or the system's error.
DWORD CreateEmptyFile(const CString& path, DWORD disposition)
{
    // Write access is asked for only when an existing file may be emptied. The share mode of 0
    // keeps others from opening the file until the handle is closed.
    HANDLE file = CreateFileA(path, GENERIC_READ | (disposition == CREATE_ALWAYS ? GENERIC_WRITE : 0), 0,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(file);
    return ERROR_SUCCESS;
}

}  // namespace

void ExecFileCopy(const char* text, int& position, char*, int&, int)
{
    CString source, target;
    ParseTransfer(text, position, source, target);
    // No wildcard check here, unlike the folder tags: a source such as "*.txt" goes to the shell
    // as it stands.
    Transfer(FO_COPY, source, target, IDS_ERROR_COPYING_FILES);
}

void ExecFileMove(const char* text, int& position, char*, int&, int)
{
    CString source, target;
    ParseTransfer(text, position, source, target);
    Transfer(FO_MOVE, source, target, IDS_ERROR_MOVING_FILES);
}

void ExecFileDel(const char* text, int& position, char*, int&, int)
{
    Delete(ParseSinglePath(text, position, 2), IDS_ERROR_DELETING_FILES);
}

void ExecFldCopy(const char* text, int& position, char*, int&, int)
{
    CString source, target;
    ParseTransfer(text, position, source, target);
    // Comes after the whole tag is read and before the shell is called, so a refused folder tag
    // has copied nothing.
    RefuseWildcard(source);
    Transfer(FO_COPY, source, target, IDS_ERROR_COPYING_FOLDER);
}

void ExecFldMove(const char* text, int& position, char*, int&, int)
{
    CString source, target;
    ParseTransfer(text, position, source, target);
    RefuseWildcard(source);
    Transfer(FO_MOVE, source, target, IDS_ERROR_MOVING_FOLDER);
}

void ExecFldDel(const char* text, int& position, char*, int&, int)
{
    Delete(ParseSinglePath(text, position, 1), IDS_ERROR_DELETING_FOLDER);
}

void ExecFileCreate(const char* text, int& position, char*, int&, int)
{
    const CString path = ParseSinglePath(text, position, 1);
    // CREATE_NEW fails on a file that exists and leaves its content alone, so nothing is lost
    // before the user has answered.
    DWORD error = CreateEmptyFile(path, CREATE_NEW);
    if (error == ERROR_SUCCESS)
        return;
    if (error == ERROR_FILE_EXISTS) {
        CString question;
        question.Format("File %s already exists. Overwrite ?", path.GetString());
        // Any answer but Yes leaves error at ERROR_FILE_EXISTS, and control then falls through to
        // the error message at the end. After Yes, error holds the result of the second attempt.
        if (ShowMessageBox(question, MB_YESNO) == IDYES)
            error = CreateEmptyFile(path, CREATE_ALWAYS);
        if (error == ERROR_SUCCESS)
            return;
    }
    ShowCreateFileError(path, error);
}

void ExecFldCreate(const char* text, int& position, char*, int&, int)
{
    CString path = ParseSinglePath(text, position, 1);
    // A bare name such as "New" has no folder to stand in and is refused before the disk is
    // touched.
    if (path.Find('\\') < 0) {
        ShowCreateFolderError(path);
        return;
    }
    // The path is handed on with a closing backslash: "C:\a\b" becomes "C:\a\b\", and one that
    // already ends so is left as it is.
    if (path.Right(1) != "\\")
        path += '\\';
    if (!CreateFolderLevels(path))
        ShowCreateFolderError(path);
}
