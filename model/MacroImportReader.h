#pragma once
// MacroImportReader: reads a text file in the format of the text export (model/TextExport.h)
// into folder and item records, which the import then turns into folders and items.
//
// A line beginning with "*" is a folder header; its path ("Tools/Web") gives the folder's place.
// Any other non-empty line is an item line, cut at "\t\t" into name, text shortcut, key text and
// description. A macro follows its item line on lines of its own, starting with "{" at the
// beginning of a line and ending at the first "}" not preceded by "\"; "\}" stands for "}".
//
// Limits of the format: a macro ending in "\" writes its closing brace as "\}" and so reads on
// into the following lines; labels holding "/" or "*", or blanks at their ends, do not come back
// as they were.

#include "fw/CString.h"
#include "fw/CStdioFile.h"
#include "model/HotkeyText.h"

#include <vector>

struct ImportItemRecord {
    CString name;
    CString textShortcut;
    CString description;
    CString macro;       // CR LF line ends, as items keep them
    HotkeyCode key = 0;
};

struct ImportFolderRecord {
    std::vector<CString> pathParts;
    std::vector<ImportItemRecord> items;
};

class MacroImportReader {
public:
    static constexpr int kMaxFolders = 1024;

    // Opens the file for reading in text mode; IsOpen tells whether that worked.
    explicit MacroImportReader(LPCSTR path);
    ~MacroImportReader();
    MacroImportReader(const MacroImportReader&) = delete;
    MacroImportReader& operator=(const MacroImportReader&) = delete;

    bool IsOpen() const { return m_open; }
    // Reads the whole file; FALSE when the file is not open, holds more than kMaxFolders folder
    // headers or a header without ":", ends inside a macro, or cannot be read.
    BOOL Read();

    int GetFolderCount() const { return m_lastFolder + 1; }
    const ImportFolderRecord& GetFolder(int index) const { return m_folders[index]; }
    bool HasFolderLines() const { return m_folderLineRead; }
    // The items met before any folder header.
    const std::vector<ImportItemRecord>& GetItemsWithoutFolder() const { return m_itemsWithoutFolder; }

private:
    BOOL ReadLines();
    BOOL ReadFolderLine(const CString& line);
    // Reads the item's macro when the next line starts one; `next` is then the line after it.
    // FALSE when the file ends inside the macro.
    BOOL ReadItem(const CString& line, CString& next, bool& haveNext);
    void AddItem(ImportItemRecord&& item);

    CStdioFile m_file;
    bool m_open = false;
    std::vector<ImportFolderRecord> m_folders;
    int m_lastFolder = -1;
    bool m_folderLineRead = false;
    std::vector<ImportItemRecord> m_itemsWithoutFolder;
};

// The path of a folder header ("************ Folder: Tools/Web *************"): the text
// between the leading stars and the next star, after its first ":", trimmed of blanks and split
// at every "/". FALSE, with no parts, when that text is empty or holds no ":".
BOOL ParseImportFolderLine(const CString& line, std::vector<CString>& parts);
// TRUE when the line holds a "}" at its first position or a "}" not preceded by "\".
BOOL FindUnescapedBrace(const CString& line);
