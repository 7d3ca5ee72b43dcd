#pragma once
// The settings file "orbkeys3.reg": the option values in the registry editor's REGEDIT4 format.
// Export Options writes it into the program folder, Import Options hands a chosen one to the
// registry editor, and a network installation reads one as its shared options.
//
// As written, every line ends in CR CR LF (text written in text mode from CR LF lines) and texts
// stand between double quotes unescaped; numbers are "dword:" and 8 lower-case hex digits. The
// reader takes a value only from a line that starts with its quoted name, and drops one CR at
// the end of a line, so files whose lines end in CR LF alone read the same.
//
// The registry editor reads "\" and double quotes inside texts as escapes, and a file may name
// any key. So the import never gives it the chosen file: it gets a copy holding only the
// program's own sections and the values the program knows, with texts escaped as it expects
// and texts that span several lines left out (the registry keeps those).

#include "fw/CString.h"

#include <windows.h>

#include <functional>

// The settings file's text with CR LF line ends, every value read just before its line.
CString BuildSettingsFileText();
// Writes the settings file to path through a temporary file beside it, so a failure leaves the
// previous file whole. FALSE when anything failed.
BOOL WriteSettingsFile(const CString& path);
// "orbkeys3.reg" in the program folder.
CString GetSettingsFilePath();

// Reads the settings file into the shared-options cache. FALSE for an empty path or a file that
// does not open (without a message), or when reading failed (after message 61449; the values
// read until then stay in the cache). Setting g_sharedOptions from the result is the caller's.
BOOL ReadSharedOptions(LPCSTR path);
// Its reading, over any source of lines that behaves as CStdioFile::ReadString (FALSE at the end,
// an exception for a read error).
BOOL ReadSharedOptionLines(const std::function<BOOL(CString& line)>& readLine);

// The registry editor's copy of a settings file's bytes (see above), in REGEDIT4 form.
CString BuildRegistryEditorCopy(const CString& fileBytes);

// What the import does outside the registry: the hook switch, the registry editor's run, the
// repaint and the item lists. Tests record; the main frame adapts itself.
class SettingsImportHost {
public:
    virtual ~SettingsImportHost() = default;
    virtual void EnableHook(int on) = 0;
    virtual void Repaint() = 0;
    // Starts the registry editor with the command line and waits, without dispatching messages,
    // until it ends; FALSE when it could not be started.
    virtual BOOL RunRegistryEditor(const CString& commandLine) = 0;
    // Every open item list inserts its columns again and refreshes its rows.
    virtual void RefreshItemLists() = 0;
};

// Import Options after the file was chosen: the sanitised copy goes to the registry editor
// ("regedit.exe" and the copy's path in double quotes) with the hook library switched off;
// message 466 when the editor cannot be started or the copy cannot be written. After a run,
// outside shared-options mode, DefaultItem is loaded again from the imported values.
BOOL ImportSettingsFile(SettingsImportHost& host, const CString& path);

// Export Options: the file written to path, then message 462, or 465 when it failed.
BOOL ExportSettingsWithMessage(HWND owner, const CString& path);

// The file dialog of Import Options ("orbkeys3.reg" only); tests put scripted answers here.
struct SettingsFilePrompts {
    BOOL (*chooseSettingsFile)(HWND owner, CString& path);
};
extern SettingsFilePrompts g_settingsFilePrompts;
void ResetSettingsFilePrompts();
