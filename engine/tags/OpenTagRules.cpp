/*
 * Turns the arguments of the open tags and the result codes of Windows into show states,
 * command-line switches, wait decisions and message texts. Nothing here starts a program or shows
 * a message; the callers act on the answers. No state is kept between calls, and a show index is
 * normalized wherever it is used, so callers may pass it as the macro gave it.
 */
#include "engine/tags/OpenTagRules.h"

#include "model/PathHelpers.h"

#include <cstdlib>
#include <memory>

namespace {

// The path helpers hand out texts of the C heap.
struct FreeText {
    void operator()(char* text) const { std::free(text); }
};
using HeapText = std::unique_ptr<char, FreeText>;

} // namespace

int NormalizeShowIndex(int index)
{
    return index >= 0 && index <= 2 ? index : 0;
}

int OpenShowCommand(int index)
{
    static const int commands[] = {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_MINIMIZE};
    return commands[NormalizeShowIndex(index)];
}

// Differs from OpenShowCommand at index 0 only: SW_SHOW instead of SW_SHOWNORMAL.
int ShellShowCommand(int index)
{
    static const int commands[] = {SW_SHOW, SW_SHOWMAXIMIZED, SW_MINIMIZE};
    return commands[NormalizeShowIndex(index)];
}

const char* ShellExecuteErrorText(int code)
{
    switch (code) {
    case 0: return "The operating system is out of memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied access to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    // The space after \xAE is needed: a hex escape takes in every hex digit that follows it.
    case 11: return "The .exe file is invalid (non-Win32\xAE .exe or error in .exe image).";
    case 26: return "A sharing violation occurred.";
    case 27: return "The file name association is incomplete or invalid.";
    case 28: return "The DDE transaction could not be completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30: return "The DDE transaction could not be completed because other DDE transactions were being processed.";
    case 31:
        return "There is no application associated with the given file name extension. This error will also be "
               "returned if you attempt to print a file that is not printable.";
    case 32: return "The specified dynamic-link library was not found.";
    default: return "";
    }
}

const char* DirectStartSwitch(const char* file, const char* program)
{
    HeapText fileNamePart(GetFileNamePart(file));
    HeapText programNamePart(GetFileNamePart(program));
    if (!fileNamePart || !programNamePart)
        return nullptr;
    const char* fileName = fileNamePart.get();
    const char* programName = programNamePart.get();
    if (!*fileName || lstrcmpiA(fileName, programName) == 0)
        return nullptr;
    if (lstrcmpiA(programName, "excel.exe") == 0)
        return "/e";
    if (lstrcmpiA(programName, "winword.exe") == 0)
        return "/n";
    return nullptr;
}

bool NeedsInputIdleWait(const char* testedPath, bool programFound)
{
    HeapText extensionText(GetFileExtension(testedPath));
    const char* extension = extensionText.get();
    // The null test must come first, as the comparisons need a text. Batch files are ruled out
    // even when a program was found.
    if (!extension || lstrcmpiA(extension, "bat") == 0 || lstrcmpiA(extension, "cmd") == 0)
        return false;
    return programFound || lstrcmpiA(extension, "exe") == 0;
}

const char* InputIdleFailureText(DWORD waitResult)
{
    if (waitResult == WAIT_TIMEOUT)
        return "Timeout";
    if (waitResult == WAIT_FAILED)
        return "Initialization failed.";
    return nullptr;
}

int OpenFailedFlag(bool failed, int showIndex)
{
    // Index 2 (minimized) gives 0 even on failure, while an index of 5 counts as 0 and so gives 1.
    return failed && NormalizeShowIndex(showIndex) <= 1 ? 1 : 0;
}

std::string InternetShortcutText(const char* address)
{
    return std::string("[InternetShortcut]\r\nURL=") + address;
}
