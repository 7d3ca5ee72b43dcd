/*
 * Moves the program's options between the registry, a settings file in registry-editor format and
 * the shared-options cache. Export walks kFileValues, asks each entry's getter for its value and
 * saves the text atomically. Shared options go the other way: lines are matched against
 * kSharedKeys and put into the cache, without touching the registry. Import filters the chosen
 * file through BuildRegistryEditorCopy, has the registry editor load the filtered temporary copy,
 * then refreshes the running program. The two tables are separate, so a new option usually needs
 * an entry in both, spelled alike.
 */
#include "model/SettingsFile.h"

#include "fw/FwPrompt.h"
#include "fw/CException.h"
#include "fw/CFile.h"
#include "fw/CProfile.h"
#include "fw/CStdioFile.h"
#include "model/AtomicFileSave.h"
#include "model/ItemRegistries.h"
#include "model/PathHelpers.h"
#include "model/Settings.h"
#include "model/SettingsStore.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commdlg.h>

#include <cctype>
#include <new>
#include <string>

namespace {

using namespace SettingsSection;

// Has no constant in SettingsSection because the item list's columns are not options with getters
// in Settings.h; their values are read straight from the profile.
constexpr char kColumns[] = "Columns";

// Decides which of the two getters in FileValue is called and whether a line is written as a dword
// or as quoted text. The import also drops a line whose form does not fit its kind.
enum class Kind { Number, Text };

// One value of the file: where it lives, how it is written, and how the export reads it.
struct FileValue {
    // Entries of one section must stand together in the table, because BuildSettingsFileText
    // starts a new header whenever the section differs from the one before.
    const char* section;
    // Written to the file as spelled here, but matched without regard to case on import.
    const char* name;
    Kind kind;
    // Exactly one of the two getters is set for an exported entry, the one that fits kind. Plain
    // function pointers suffice because the lambdas in the table capture nothing.
    DWORD (*number)();
    CString (*text)();
    // Must be false where both getters are null, or the export would call through a null pointer.
    bool exported = true;
};

// Bypasses the getters of Settings.h, and with them the shared-options cache, so the result is
// this user's own registry value.
DWORD RegistryInt(LPCSTR section, LPCSTR name, int fallback)
{
    return AppProfile().GetProfileInt(section, name, fallback);
}

// The default item's values come straight from the registry, whatever the mode.
#define DEF_INT(name, fallback) {General, name, Kind::Number, [] { return RegistryInt(General, name, fallback); }, nullptr}
// The macros name General, Settings and the other sections without a qualifier, which works
// through the using-directive above.
#define DEF_TEXT(name, fallback) \
    {General, name, Kind::Text, nullptr, [] { return AppProfile().GetProfileString(General, name, fallback); }}
// The getter call is placed inside a lambda, so it runs at each export and not when the table is
// set up. The cast lets flags, counts and hotkey codes share one return type.
#define GET_INT(section, name, getter) {section, name, Kind::Number, [] { return static_cast<DWORD>(getter); }, nullptr}
#define GET_TEXT(section, name, getter) {section, name, Kind::Text, nullptr, [] { return CString(getter); }}

// A title missing from the registry is the column's own default title, so a file exported
// before any item list existed imports seven distinct columns.
const char* const kColumnTitles[7] = {"Name", "Description", "Text Shortcut", "Key Shortcut", "Macro",
                                      "Created", "Modified"};
// Builds two entries from one digit: COLUMN(2) gives the text value "2N" with the default title
// "Text Shortcut" and the number "2" with the default 2. The argument must be a literal digit, as
// it is turned into the value name.
#define COLUMN(i)                                                                                                  \
    {kColumns, #i "N", Kind::Text, nullptr, [] { return AppProfile().GetProfileString(kColumns, #i "N", kColumnTitles[i]); }}, \
    {kColumns, #i, Kind::Number, [] { return RegistryInt(kColumns, #i, i); }, nullptr}

// The file's lines in their order; the last two are read back by the import but not exported.
const FileValue kFileValues[] = {
    GET_INT(General, "AutoExpand", GetAutoExpand(TRUE)),
    GET_INT(General, "AutoRecord", GetAutoRecord()),
    GET_INT(General, "CanBePartOfWord", GetCanBePartOfWord(TRUE)),
    GET_INT(General, "PasstextThroughClipboard", GetPassTextThroughClipboard(TRUE)),
    GET_INT(General, "KeyActivateOrb", GetKeyActivateOrb()),
    GET_INT(General, "KeyAutoAdd", GetKeyAutoAdd()),
    GET_INT(General, "KeyFindDialog", GetKeyFindDialog()),
    GET_INT(General, "KeyHideRestore", GetKeyHideRestore()),
    GET_INT(General, "KeyMacroWizard", GetKeyMacroWizard()),
    GET_INT(General, "KeyStartStopMacro", GetKeyStartStopMacro()),
    DEF_TEXT("DefItem_TextShortcut", ""),
    DEF_TEXT("DefItem_Name", "DefaultMacro"),
    DEF_TEXT("DefItem_Description", "This is the default macro"),
    DEF_TEXT("DefItem_Macro", ""),
    DEF_INT("DefItem_HotKey", 0),
    DEF_INT("DefItem_AutoExpand", 1),
    DEF_INT("DefItem_PasTextThroughClipboard", 1),
    DEF_INT("DefItem_CanBePartOfWord", 1),
    DEF_INT("DefItem_Enable", 0),
    DEF_INT("DefItem_RunMacroInSeparateProcess", 0),
    DEF_INT("DefItem_RunMacroAtProgramStart", 0),
    DEF_INT("DefItem_MacroPlayBackSpeed", 0),
    DEF_INT("DefItem_RepeatPlayback", 1),
    DEF_INT("DefItem_ShowInSystemTray", 0),
    GET_INT(Settings, "ExpandAfterPressing", GetExpandAfterPressing()),
    GET_INT(Settings, "HideMainScreenWhenLockoutIsOn", GetHideMainScreenWhenLockoutIsOn()),
    GET_INT(Settings, "LoadOrbKeysHidden", GetLoadOrbKeysHidden()),
    GET_INT(Settings, "LogMacroExecution", GetLogMacroExecution()),
    GET_INT(Settings, "LoadOnWidowsStartup", GetLoadOnWidowsStartup()),
    GET_INT(Settings, "LoadUJDFilesOnStartup", GetLoadUJDFilesOnStartup()),
    GET_TEXT(Settings, "OpenUJDFileName", GetOpenUJDFileName()),
    GET_TEXT(Settings, "OpenItem", GetOpenItem()),
    GET_INT(Settings, "PlaySound", GetPlaySound()),
    GET_INT(Settings, "SaveSettingsOnExit", GetSaveSettingsOnExit()),
    GET_INT(Settings, "ShowSystemTray", GetShowSystemTray()),
    GET_INT(Settings, "LoadLastUJDFile", GetLoadLastUJDFile()),
    GET_INT(Settings, "AllowBlankName", GetAllowBlankName()),
    GET_INT(Settings, "MADeadZone", GetMADeadZone()),
    GET_INT(Settings, "LogTaskExecution", GetLogTaskExecution()),
    GET_INT(Network, "AllowSharedItems", GetAllowSharedItems()),
    GET_TEXT(Network, "SharedFilesPath", GetSharedFilesPath()),
    GET_TEXT(Advance, "LastTextShortcutSeq", GetLastTextShortcutSeq()),
    GET_TEXT(Advance, "LastKeyShortcutSeq", GetLastKeyShortcutSeq()),
    GET_INT(Advance, "UseTextShortcutsSeq", GetUseTextShortcutsSeq()),
    GET_INT(Advance, "UseNumInTextSeq", GetUseNumInTextSeq()),
    GET_TEXT(Advance, "LeadingTextShortcut", GetLeadingTextShortcut()),
    GET_TEXT(Advance, "ExceptCharsInSeq", GetExceptCharsInSeq()),
    GET_INT(Advance, "UseKeyShortcutsSeq", GetUseKeyShortcutsSeq()),
    GET_INT(Advance, "LeadingKeyShortcut", GetLeadingKeyShortcut()),
    GET_TEXT(Advance, "ExceptKeysInSeq", GetExceptKeysInSeq()),
    GET_INT(Advance, "LastNumInTextSeq", GetLastNumInTextSeq()),
    GET_INT(Advance, "WaitAppOpenTimeout", GetWaitAppOpenTimeout()),
    COLUMN(0),
    COLUMN(1),
    COLUMN(2),
    COLUMN(3),
    COLUMN(4),
    COLUMN(5),
    COLUMN(6),
    GET_INT(RecordMacroDlg, "KM", GetKM()),
    GET_INT(RecordMacroDlg, "ActWnd", GetActWnd()),
    GET_TEXT(RecordMacroDlg, "DefWinTitle", GetDefWinTitle()),
    GET_INT(RecordMacroDlg, "SaveAs", GetSaveAs()),
    GET_TEXT(RecordMacroDlg, "SelectWinTitle", GetSelectWinTitle()),
    {Settings, "PlaySoundFileName", Kind::Text, nullptr, nullptr, false},
    {Settings, "HideWhenMinimized", Kind::Number, nullptr, nullptr, false},
};

#undef DEF_INT
#undef DEF_TEXT
#undef GET_INT
#undef GET_TEXT
#undef COLUMN

// The reader's keys, in the order they are tried.
enum class ReadKind { Flag, Number, Text };

// A key has no section: the shared reader ignores headers altogether, so a name must be unique
// across the whole file.
struct SharedKey {
    const char* name;
    // Selects the prefix to look for and the conversion. Flag reduces a value to 0 or 1, Number
    // keeps all 32 bits, and Text takes what stands between the quotes.
    ReadKind kind;
};

// Names are compared with regard to case, so they have to repeat the spelling used in kFileValues.
// The values that are always read from the registry, such as WaitAppOpenTimeout and DefItem_Macro,
// have no entry.
const SharedKey kSharedKeys[] = {
    {"AutoExpand", ReadKind::Flag},
    {"AutoRecord", ReadKind::Flag},
    {"CanBePartOfWord", ReadKind::Flag},
    {"PasstextThroughClipboard", ReadKind::Flag},
    {"KeyActivateOrb", ReadKind::Number},
    {"KeyAutoAdd", ReadKind::Number},
    {"KeyFindDialog", ReadKind::Number},
    {"KeyHideRestore", ReadKind::Number},
    {"KeyMacroWizard", ReadKind::Number},
    {"KeyStartStopMacro", ReadKind::Number},
    {"DefItem_TextShortcut", ReadKind::Text},
    {"DefItem_Name", ReadKind::Text},
    {"DefItem_Description", ReadKind::Text},
    {"DefItem_HotKey", ReadKind::Number},
    {"DefItem_AutoExpand", ReadKind::Flag},
    {"DefItem_PasTextThroughClipboard", ReadKind::Flag},
    {"DefItem_CanBePartOfWord", ReadKind::Flag},
    {"DefItem_Enable", ReadKind::Flag},
    {"DefItem_RunMacroInSeparateProcess", ReadKind::Flag},
    {"DefItem_RunMacroAtProgramStart", ReadKind::Flag},
    {"DefItem_MacroPlayBackSpeed", ReadKind::Number},
    {"DefItem_RepeatPlayback", ReadKind::Number},
    {"DefItem_ShowInSystemTray", ReadKind::Flag},
    {"AllowSharedItems", ReadKind::Flag},
    {"SharedFilesPath", ReadKind::Text},
    {"HideMainScreenWhenLockoutIsOn", ReadKind::Flag},
    {"LoadOrbKeysHidden", ReadKind::Flag},
    {"LoadUJDFilesOnStartup", ReadKind::Flag},
    {"LoadOnWidowsStartup", ReadKind::Flag},
    {"LogMacroExecution", ReadKind::Flag},
    {"LogTaskExecution", ReadKind::Flag},
    {"PlaySound", ReadKind::Flag},
    {"PlaySoundFileName", ReadKind::Text},
    {"SaveSettingsOnExit", ReadKind::Flag},
    {"ShowSystemTray", ReadKind::Flag},
    {"LoadLastUJDFile", ReadKind::Flag},
    {"AllowBlankName", ReadKind::Number},
    {"ExpandAfterPressing", ReadKind::Number},
    {"OpenUJDFileName", ReadKind::Text},
    {"OpenItem", ReadKind::Text},
    {"MADeadZone", ReadKind::Number},
    {"HideWhenMinimized", ReadKind::Flag},
    {"UseKeyShortcutsSeq", ReadKind::Flag},
    {"UseTextShortcutsSeq", ReadKind::Flag},
    {"UseNumInTextSeq", ReadKind::Flag},
    {"LeadingKeyShortcut", ReadKind::Number},
    {"LastNumInTextSeq", ReadKind::Number},
    {"ExceptKeysInSeq", ReadKind::Text},
    {"LastKeyShortcutSeq", ReadKind::Text},
    {"LeadingTextShortcut", ReadKind::Text},
    {"ExceptCharsInSeq", ReadKind::Text},
    {"KM", ReadKind::Number},
    {"ActWnd", ReadKind::Number},
    {"DefWinTitle", ReadKind::Text},
    {"SaveAs", ReadKind::Number},
    {"SelectWinTitle", ReadKind::Text},
};

// The sections an import may write to. A header that matches none of these causes the values below
// it to be dropped.
const char* const kSections[] = {General, Settings, Network, Advance, kColumns, RecordMacroDlg};

// Used for writing the export and for recognising headers during import, so both sides agree on
// the registry path.
CString SectionHeader(const char* section)
{
    return "[HKEY_CURRENT_USER\\" + AppProfile().GetSectionPath(section) + "]";
}

// Takes the text from the program's string resources and uses the fallback when the resource
// cannot be loaded, so a message box is never left blank. Texts longer than 511 characters are
// cut.
CString Message(UINT id, const char* fallback)
{
    char text[512] = "";
    if (!LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text))
        lstrcpynA(text, fallback, sizeof text);
    return text;
}

// Compares with regard to case; an empty prefix matches every text.
bool StartsWith(const CString& text, const CString& prefix)
{
    return text.GetLength() >= prefix.GetLength() && strncmp(text, prefix, prefix.GetLength()) == 0;
}

bool IsHexDigit(char ch)
{
    // The cast is needed because isxdigit has undefined behaviour for negative arguments, which
    // bytes above 0x7F would give where char is signed.
    return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
}

// Up to 8 hexadecimal digits at the start of text; false when there is none.
bool ParseHex(const CString& text, DWORD& value)
{
    value = 0;
    int digits = 0;
    // Stopping at eight digits keeps the result within 32 bits. A shorter text ends the loop at
    // its terminating zero, which is no hexadecimal digit.
    for (; digits < 8 && IsHexDigit(text[digits]); ++digits) {
        char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[digits])));
        // Lower-casing first leaves two ranges to handle. "1F" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<DWORD>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
    }
    // Characters after the digits are not looked at, so a caller that needs the whole text to be a
    // number has to ask IsDwordDigits first.
    return digits > 0;
}

// One to eight hexadecimal digits and nothing else.
bool IsDwordDigits(const CString& digits)
{
    // SpanIncluding returns the leading run of permitted characters; it is as long as the text
    // only when no other character occurs.
    return digits.GetLength() >= 1 && digits.GetLength() <= 8
           && digits.SpanIncluding("0123456789abcdefABCDEF").GetLength() == digits.GetLength();
}

// Puts one line of a shared settings file into the cache. Headers, blank lines and unknown names
// match no key and have no effect. The line is taken by value, so trimming it does not disturb the
// caller's string.
void ReadSharedLine(CString line)
{
    // WriteSettingsFile ends its lines with two carriage returns and a newline, and a text-mode
    // read can leave one of those carriage returns at the end.
    if (line.GetLength() > 0 && line[line.GetLength() - 1] == '\r')
        line.Delete(line.GetLength() - 1);
    for (const SharedKey& key : kSharedKeys) {
        // The closing quote of the name is part of the prefix, so a key such as PlaySound cannot
        // match the line of PlaySoundFileName.
        CString prefix = CString("\"") + key.name + (key.kind == ReadKind::Text ? "\"=\"" : "\"=dword:");
        if (!StartsWith(line, prefix))
            continue;
        CString value = line.Mid(prefix.GetLength());
        int cr = value.Find('\r');
        if (cr >= 0)
            value = value.Left(cr);
        DWORD number = 0;
        switch (key.kind) {
        case ReadKind::Flag:
            // Only the decimal reading 1 counts as set: "00000001" gives 1, while "00000002" and
            // "0000000a" both give 0.
            SetSharedOptionInt(key.name, atoi(value) == 1 ? 1 : 0);
            break;
        case ReadKind::Number:
            // Without a leading hexadecimal digit the slot keeps the value it had.
            if (ParseHex(value, number))
                SetSharedOptionInt(key.name, static_cast<int>(number));
            break;
        case ReadKind::Text:
            // Drops the closing quote. Backslashes are taken literally, which fits the export,
            // where texts are written unescaped.
            SetSharedOptionText(key.name, value.Left(value.GetLength() - 1));
            break;
        }
        return;
    }
}

// Looks a line of an imported file up in kFileValues, including the entries that are not exported.
// The result points into the constant table and is null for an unknown name, which makes the
// import skip the line.
const FileValue* FindFileValue(const char* section, const CString& name)
{
    for (const FileValue& value : kFileValues) {
        if (strcmp(value.section, section) == 0 && name.CompareNoCase(value.name) == 0)
            return &value;
    }
    return nullptr;
}

// The registry editor reads "\" and double quotes inside a text as escapes.
CString EscapeForRegistryEditor(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        char ch = text[i];
        // For example, C:\a"b becomes C:\\a\"b, which the registry editor turns back into the
        // original text.
        if (ch == '\\' || ch == '"')
            escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

// Starts where Export Options writes the file, the program folder: the full path in the name
// field places the dialog there whatever folder it showed last.
BOOL ChooseSettingsFileDialog(HWND owner, CString& path)
{
    char buffer[MAX_PATH] = "";
    lstrcpynA(buffer, GetSettingsFilePath(), sizeof buffer);
    const CString folder = GetProgramDirectory();
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The filter list must end with two zeros: one is written out and the string literal supplies
    // the other.
    dialog.lpstrFilter = "ORB Keys settings (orbkeys3.reg)\0orbkeys3.reg\0";
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.lpstrTitle = "Open the ORB Keys settings file";
    // Only a pointer is stored, so folder has to live until the dialog has closed.
    dialog.lpstrInitialDir = folder;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    // A cancelled dialog and a failed one look the same to the caller, and path is left unchanged
    // in both cases.
    if (!GetOpenFileNameA(&dialog))
        return FALSE;
    path = buffer;
    return TRUE;
}

CString TemporaryCopyPath()
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    CString path;
    // GetTempPathA returns a folder that ends in a backslash, hence no separator in the format.
    // The process id keeps two running instances from using one file: process 1234 gets
    // orbkeys3-import-1234.reg.
    path.Format("%sorbkeys3-import-%lu.reg", folder, GetCurrentProcessId());
    return path;
}

// Reads the file as raw bytes, with no line-end conversion. The caller's string is assigned only
// once the read has succeeded, so it is untouched when false is returned.
bool ReadWholeFile(const CString& path, CString& bytes)
{
    try {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        ULONGLONG length = file.GetLength();
        CString text;
        char* buffer = text.GetBufferSetLength(static_cast<int>(length));
        UINT got = file.Read(buffer, static_cast<UINT>(length));
        // The length is passed explicitly because the bytes may contain zeros, at which a search
        // for the end would stop.
        text.ReleaseBuffer(static_cast<int>(got));
        bytes = text;
        return true;
    } catch (const CException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

// The chooser is reached through this replaceable table, so another function can stand in for the
// real dialog; ResetSettingsFilePrompts puts the dialog back.
SettingsFilePrompts g_settingsFilePrompts = {ChooseSettingsFileDialog};

void ResetSettingsFilePrompts()
{
    g_settingsFilePrompts = {ChooseSettingsFileDialog};
}

// Composes the whole export in memory. Most values come from the getters of Settings.h, so under
// shared options the file shows the shared values, while the DefItem_* and column entries show the
// registry.
CString BuildSettingsFileText()
{
    CString text = "REGEDIT4\r\n";
    const char* section = nullptr;
    for (const FileValue& value : kFileValues) {
        if (!value.exported)
            continue;
        // section is null before the first entry, which forces the first header; after that a
        // header appears only where the section changes.
        if (!section || strcmp(section, value.section) != 0) {
            section = value.section;
            text += "\r\n" + SectionHeader(section) + "\r\n";
        }
        if (value.kind == Kind::Number)
            text.AppendFormat("\"%s\"=dword:%08lx\r\n", value.name, static_cast<unsigned long>(value.number()));
        else
            text += CString("\"") + value.name + "\"=\"" + value.text() + "\"\r\n";
    }
    return text;
}

CString GetSettingsFilePath()
{
    // The name is appended directly, which relies on GetProgramDirectory ending in a backslash.
    return GetProgramDirectory() + "orbkeys3.reg";
}

// Failure to build or save the text is reported as FALSE and not as an exception, so
// ExportSettingsWithMessage needs to test just one result.
BOOL WriteSettingsFile(const CString& path)
{
    try {
        CString bytes = BuildSettingsFileText();
        // The text already has \r\n line ends, so each becomes \r\r\n. Both readers allow for
        // this: ReadSharedLine removes a leftover carriage return and BuildRegistryEditorCopy
        // trims all of them.
        bytes.Replace("\n", "\r\n");   // text mode, as the file has always been written
        SaveFileAtomically(path, [&](CFile& file) { file.Write(bytes.GetString(), bytes.GetLength()); });
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

// Tells the user the outcome in either case and returns it as well, so a caller should not show a
// message of its own.
BOOL ExportSettingsWithMessage(HWND owner, const CString& path)
{
    if (!WriteSettingsFile(path)) {
        g_prompts.messageBox(owner,
                             Message(IDP_EXPORT_OPTIONS_FAILED,
                                     "An unespected error occured. Failed to export the settings !"),
                             kProgramCaption, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // The file's full path on a line of its own, so the user knows where to look for it.
    g_prompts.messageBox(owner,
                         Message(IDP_EXPORT_OPTIONS_DONE, "The export completed successfully to orbkeys3.reg !") +
                             "\n" + path,
                         kProgramCaption, MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

// A null or empty path and a file that cannot be opened give FALSE silently. The message to the
// user appears only when reading fails after the file was opened.
BOOL ReadSharedOptions(LPCSTR path)
{
    if (!path || !*path)
        return FALSE;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeText))
        return FALSE;
    BOOL read = ReadSharedOptionLines([&](CString& line) { return file.ReadString(line); });
    file.Abort();
    return read;
}

// Works on any source of lines; readLine returns FALSE at the end. An empty source counts as
// success and leaves the cache as it was. Lines handled before a failure stay in effect, because
// the slots are filled one by one and not rolled back.
BOOL ReadSharedOptionLines(const std::function<BOOL(CString& line)>& readLine)
{
    try {
        for (CString line; readLine(line);)
            ReadSharedLine(line);
        return TRUE;
    } catch (...) {
        g_prompts.messageBox(nullptr,
                             Message(IDP_SHARED_OPTIONS_ERROR,
                                     "ORB Keys could not be launched due to a shared options error. Please try to "
                                     "restart ORB Keys or contact your network administrator."),
                             kProgramCaption, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
}

// Rebuilds the file from what the program knows: just values listed in kFileValues, under their
// own section and in the right form, are written anew with the table's spelling. Everything else
// is left out. If nothing qualifies, the result is still a valid file with the format line alone.
CString BuildRegistryEditorCopy(const CString& fileBytes)
{
    CString copy = "REGEDIT4\r\n";
    const char* section = nullptr;   // null: outside the program's own sections
    bool insideLongText = false;     // skipping the lines of a text that spans several
    int from = 0;
    while (from < fileBytes.GetLength()) {
        int end = fileBytes.Find('\n', from);
        if (end < 0)
            end = fileBytes.GetLength();
        CString line = fileBytes.Mid(from, end - from);
        from = end + 1;
        // Removes every carriage return at the end, since an exported line has two of them.
        line.TrimRight("\r");
        if (insideLongText) {
            // The text ends at the first line whose last character is a quote; blank lines belong
            // to it.
            insideLongText = line.IsEmpty() || line[line.GetLength() - 1] != '"';
            continue;
        }
        if (line.IsEmpty())
            continue;
        if (line[0] == '[') {
            // Reset before the search, so values under a foreign header are not credited to the
            // preceding section. A header that asks for deletion starts with "[-" and therefore
            // counts as foreign.
            section = nullptr;
            for (const char* own : kSections) {
                if (line.CompareNoCase(SectionHeader(own)) == 0) {
                    section = own;
                    copy += "\r\n" + SectionHeader(own) + "\r\n";
                }
            }
            continue;
        }
        // In "KM"=dword:00000001 the quote and equals sign are found at 3, so the name is the 2
        // characters from 1 and the value starts at 5. A result of -1 means there is no such pair.
        int nameEnd = line.Find("\"=");
        if (line[0] != '"' || nameEnd < 1)
            continue;
        CString name = line.Mid(1, nameEnd - 1);
        CString value = line.Mid(nameEnd + 2);
        bool text = value[0] == '"';
        // A single quote is the opening one, hence the length test. This comes before the name
        // lookup so that the further lines of an unknown text are skipped too, and not read as
        // values of their own.
        if (text && (value.GetLength() < 2 || value[value.GetLength() - 1] != '"')) {
            insideLongText = true;
            continue;
        }
        // A value before any known header has no section and is dropped without a lookup.
        const FileValue* known = section ? FindFileValue(section, name) : nullptr;
        if (!known)
            continue;
        DWORD number = 0;
        // The quotes are taken off, the raw text is escaped and new quotes are added: "C:\Docs" is
        // passed on as "C:\\Docs".
        if (known->kind == Kind::Text && text) {
            copy += CString("\"") + known->name + "\"=\"" + EscapeForRegistryEditor(value.Mid(1, value.GetLength() - 2))
                    + "\"\r\n";
        } else if (known->kind == Kind::Number && StartsWith(value, "dword:") && IsDwordDigits(value.Mid(6))
                   && ParseHex(value.Mid(6), number)) {
            // Padded to eight digits, so dword:1 is passed on as dword:00000001.
            copy.AppendFormat("\"%s\"=dword:%08lx\r\n", known->name, static_cast<unsigned long>(number));
        }
    }
    return copy;
}

// Returns TRUE only if the registry editor ran. The hook is switched off at the start and on again
// at the end, on success and on reported failure alike, so an early return added here would have
// to restore it.
BOOL ImportSettingsFile(SettingsImportHost& host, const CString& path)
{
    host.EnableHook(0);
    host.Repaint();
    CString bytes;
    CString copyPath = TemporaryCopyPath();
    BOOL ran = FALSE;
    if (ReadWholeFile(path, bytes)) {
        try {
            CString copy = BuildRegistryEditorCopy(bytes);
            SaveFileAtomically(copyPath, [&](CFile& file) { file.Write(copy.GetString(), copy.GetLength()); });
            // The path is quoted because the temporary folder may contain spaces.
            ran = host.RunRegistryEditor("regedit.exe \"" + copyPath + "\"");
        } catch (const CException&) {
            ran = FALSE;
        }
        // Runs after a caught error as well. As the copy disappears here, RunRegistryEditor must
        // not return before the editor has finished reading it.
        DeleteFileA(copyPath);
    }
    if (ran) {
        NoteSettingsChanged();  // written by the registry editor, not through this program
        host.RefreshItemLists();
        // LoadDefaultItem fills an existing object, so there has to be one. Under shared options
        // the default item is not reloaded, as the import changed the registry and not the cache.
        if (!g_sharedOptions && DefaultItem)
            LoadDefaultItem();
    } else {
        g_prompts.messageBox(nullptr,
                             Message(IDP_IMPORT_OPTIONS_FAILED,
                                     "An unespected error occured. Failed to import the settings !"),
                             kProgramCaption, MB_OK | MB_ICONWARNING);
    }
    host.EnableHook(1);
    return ran;
}
