#include "model/MacroImportReader.h"

#include "fw/CException.h"

#include <new>
#include <utility>

namespace {

const char kSeparator[] = "\t\t";

// The text between `from` and the next "\t\t"; empty when that separator is missing. `from`
// moves past the separator (to the end when there is none).
CString NextField(const CString& line, int& from)
{
    if (from < 0)
        return CString();
    int end = line.Find(kSeparator, from);
    if (end < 0) {
        from = -1;
        return CString();
    }
    CString field = line.Mid(from, end - from);
    from = end + 2;
    return field;
}

ImportItemRecord ParseItemLine(const CString& line)
{
    ImportItemRecord item;
    int from = 0;
    item.name = NextField(line, from);
    item.textShortcut = NextField(line, from);
    item.key = HotkeyFromText(NextField(line, from));
    item.description = NextField(line, from);
    return item;
}

// The collected macro lines, "{" through the closing "}", as the macro text.
CString MacroFromLines(CString text)
{
    text.Replace("\\}", "}");
    int open = text.Find('{');
    text.Delete(0, open + 1);
    int close = text.ReverseFind('}');
    if (close >= 0)
        text = text.Left(close);
    return text;
}

} // namespace

BOOL ParseImportFolderLine(const CString& line, std::vector<CString>& parts)
{
    parts.clear();
    int start = 0;
    while (line[start] == '*')
        ++start;
    int end = line.Find('*', start);
    CString text = end < 0 ? line.Mid(start) : line.Mid(start, end - start);
    int colon = text.Find(':');
    if (text.IsEmpty() || colon < 0)
        return FALSE;
    text = text.Mid(colon + 1);
    text.Trim(" \t");
    int from = 0;
    for (int slash; (slash = text.Find('/', from)) >= 0; from = slash + 1)
        parts.push_back(text.Mid(from, slash - from));
    parts.push_back(text.Mid(from));
    return TRUE;
}

BOOL FindUnescapedBrace(const CString& line)
{
    for (int brace = line.Find('}'); brace >= 0; brace = line.Find('}', brace + 1)) {
        if (brace == 0 || line[brace - 1] != '\\')
            return TRUE;
    }
    return FALSE;
}

MacroImportReader::MacroImportReader(LPCSTR path)
{
    m_open = path && *path && m_file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText);
}

MacroImportReader::~MacroImportReader()
{
    if (m_open)
        m_file.Abort();
}

BOOL MacroImportReader::Read()
{
    if (!m_open)
        return FALSE;
    try {
        return ReadLines();
    } catch (const CException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL MacroImportReader::ReadLines()
{
    CString line;
    bool haveLine = false;
    for (;;) {
        if (!haveLine && !m_file.ReadString(line))
            return TRUE;
        haveLine = false;
        if (line.IsEmpty())
            continue;
        if (line[0] == '*') {
            if (!ReadFolderLine(line))
                return FALSE;
            continue;
        }
        CString next;
        if (!ReadItem(line, next, haveLine))
            return FALSE;
        if (haveLine)
            line = next;
    }
}

// A header without ":" names no folder: the file is not one of ours, so nothing is imported.
BOOL MacroImportReader::ReadFolderLine(const CString& line)
{
    if (m_lastFolder + 1 >= kMaxFolders)
        return FALSE;
    ImportFolderRecord folder;
    if (!ParseImportFolderLine(line, folder.pathParts))
        return FALSE;
    m_folders.push_back(std::move(folder));
    ++m_lastFolder;
    m_folderLineRead = true;
    return TRUE;
}

// A macro starts only at the beginning of a line, as the writer puts it: an item line holding
// "{" in its name or description is an item line still.
BOOL MacroImportReader::ReadItem(const CString& line, CString& next, bool& haveNext)
{
    ImportItemRecord item = ParseItemLine(line);
    haveNext = false;
    if (!m_file.ReadString(next) || next.IsEmpty()) {
        AddItem(std::move(item));
        return TRUE;
    }
    if (next[0] != '{') {
        AddItem(std::move(item));
        haveNext = true;
        return TRUE;
    }
    CString collected = next;
    for (CString taken = next; !FindUnescapedBrace(taken);) {
        if (!m_file.ReadString(taken))
            return FALSE;
        collected += '\n';
        collected += taken;
    }
    item.macro = MacroFromLines(collected);
    AddItem(std::move(item));
    return TRUE;
}

void MacroImportReader::AddItem(ImportItemRecord&& item)
{
    if (m_folderLineRead)
        m_folders[m_lastFolder].items.push_back(std::move(item));
    else
        m_itemsWithoutFolder.push_back(std::move(item));
}
