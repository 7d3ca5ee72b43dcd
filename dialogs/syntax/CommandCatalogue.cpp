/*
 * Holds the fixed tables behind the Insert-syntax tree and the frequently used commands menu, and
 * the small functions that read them. A tree item stores a number packed by CatalogueItemData;
 * CatalogueEntryFromData turns it back into a table entry. The entry's insert text is either a
 * plain tag or a request starting with '?', which ParseCommandRequest splits into category and
 * action for the command dialogs. Menu commands reach the same kind of text through
 * FrequentCommandText. The tables are constant, so the pointers handed out stay valid for the
 * whole run.
 */
#include "dialogs/syntax/CommandCatalogue.h"

#include "res/resource.h"

#include <cctype>
#include <cstring>

namespace {
// Plain tags without a leading '?', so choosing a key opens no dialog.
const CatalogueEntry kKeys[] = {
    {"Back space", "<back>"},
    {"Enter", "<enter>"},
    {"Shift", "<shift>"},
    {"Control", "<ctrl>"},
    {"Alt", "<alt>"},
    {"Right control key (FLS)", "<fls_rctrl>"},
    {"Right alt key (FLS)", "<fls_ralt>"},
    {"Left Windows key (MS Key)", "<leftwinkey>"},
    {"Right Windows key (MS Key)", "<rightwinkey>"},
    {"Applications key (MS Key)", "<applicationskey>"},
    {"Scroll lock", "<scroll>"},
    {"Caps lock", "<capslock>"},
    {"Escape", "<esc>"},
    {"Page up", "<pgup>"},
    {"Page down", "<pgdn>"},
    {"End", "<end>"},
    {"Home", "<home>"},
    {"Left", "<left>"},
    {"Up", "<up>"},
    {"Right", "<right>"},
    {"Down", "<down>"},
    {"Insert", "<insert>"},
    {"Delete", "<delete>"},
    {"Tab", "<tab>"},
    {"F1", "<f1>"},
    {"F2", "<f2>"},
    {"F3", "<f3>"},
    {"F4", "<f4>"},
    {"F5", "<f5>"},
    {"F6", "<f6>"},
    {"F7", "<f7>"},
    {"F8", "<f8>"},
    {"F9", "<f9>"},
    {"F10", "<f10>"},
    {"F11", "<f11>"},
    {"F12", "<f12>"},
    {"Numpad 0", "<numpad0>"},
    {"Numpad 1", "<numpad1>"},
    {"Numpad 2", "<numpad2>"},
    {"Numpad 3", "<numpad3>"},
    {"Numpad 4", "<numpad4>"},
    {"Numpad 5", "<numpad5>"},
    {"Numpad 6", "<numpad6>"},
    {"Numpad 7", "<numpad7>"},
    {"Numpad 8", "<numpad8>"},
    {"Numpad 9", "<numpad9>"},
    {"Numpad +", "<numpad+>"},
    {"Numpad *", "<numpad*>"},
    {"Numpad -", "<numpad->"},
    {"Numpad .", "<numpad.>"},
    {"Numpad Enter", "<numpadenter>"},
    {"Print Screen", "<printscreen>"},
};

const CatalogueEntry kDateTime[] = {
    {"Today: Day of week", "<td:dow>(0)"},
    {"Today: Day", "<td:d>(0)"},
    {"Today: Day (leading zero)", "<td:dlz>(0)"},
    {"Today: Month", "<td:m>(0)"},
    {"Today: Month (leading zero)", "<td:mlz>(0)"},
    {"Today: Year", "<td:y>(0)"},
    {"Current Time: Hour (24)", "<ct:h24>(0)"},
    {"Current Time: Hour (12)", "<ct:h12>(0)"},
    {"Current Time: Hour (24) leading zero", "<ct:h24lz>(0)"},
    {"Current Time: Hour (12) leading zero", "<ct:h12lz>(0)"},
    {"Current Time: Minute", "<ct:m>(0)"},
    {"Current Time: Minute (leading zero)", "<ct:mlz>(0)"},
    {"Current Time: Second", "<ct:s>(0)"},
    {"Current Time: Second (leading zero)", "<ct:slz>(0)"},
    {"Current Time: A.M./P.M.", "<ct:A.M.P.M.>(0)"},
};

// The digit is the dialog's action, not the row's position: "Copy" stands fourth here but asks for
// action 2, because the "apprun" row between them belongs to another dialog. Rows can move, but
// the digits must keep matching the action numbers in CommandDialogs.cpp and EditSyntax.cpp.
const CatalogueEntry kFile[] = {
    {"Create", "?file:0"},
    {"Open", "?file:1"},
    {"Execute (launch) application", "?apprun:0"},
    {"Copy", "?file:2"},
    {"Move", "?file:3"},
    {"Delete", "?file:4"},
};

const CatalogueEntry kFolder[] = {
    {"Create", "?dir:0"},
    {"Open", "?dir:1"},
    {"Copy", "?dir:2"},
    {"Move", "?dir:3"},
    {"Delete", "?dir:4"},
};

// One tree category can mix several request categories; here "internet", "email" and "FTP" each
// lead to a different dialog.
const CatalogueEntry kInternet[] = {
    {"Open web page", "?internet:0"},
    {"Send E-mail", "?email:0"},
    {"FTP Download file", "?FTP:0"},
    {"FTP Upload file", "?FTP:1"},
    {"FTP Delete file", "?FTP:2"},
    {"FTP Rename file", "?FTP:3"},
    {"FTP Create directory", "?FTP:4"},
    {"FTP Delete directory", "?FTP:5"},
};

// Requests and plain tags stand side by side; only the leading '?' tells them apart.
const CatalogueEntry kWindow[] = {
    {"Activate window", "?actwin:0"},
    {"Move window", "?window:0"},
    {"Resize window", "?window:1"},
    {"Change window state", "?window:2"},
    {"Close window", "?window:3"},
    {"Minimize all windows", "<winminall>"},
    {"Undo minimize all windows", "<winuminall>"},
    {"Minimize Active Window", "<winmin>"},
    {"Minimize Active Window (Focused)", "<winminactive>"},
    {"Maximize Active Window", "<winmax>"},
    {"Restore Active Window", "<winrestore>"},
};

// The "system" requests use actions 6 to 9, the same numbers EditSystem in EditSyntax.cpp is
// instantiated with.
const CatalogueEntry kSystem[] = {
    {"Find file", "<findfilesdlg>"},
    {"Find computer", "<findcompdlg>"},
    {"Run", "<rundlg>"},
    {"Show context menu", "<contextmenu>"},
    {"Empty Recycle Bin", "<recbinempty>"},
    {"Shutdown computer", "?system:6"},
    {"Set system time", "?system:7"},
    {"Set system date", "?system:8"},
    {"Play sound", "?beep:0]"},
    {"Control Panel", "?system:9"},
    {"Dial-Up Connection", "?dialup:0"},
};

const CatalogueEntry kMessage[] = {
    {"Show message", "?message:0"},
    {"Close message", "<msgoff>"},
};

// "Move" is the one request here; the other rows are inserted as they stand.
const CatalogueEntry kMouse[] = {
    {"Mouse move: Absolute coordinates", "<mousemove_absolute>"},
    {"Mouse move: Relative to active window", "<mousemove_relative_win>"},
    {"Mouse move: Relative to current mouse position", "<mousemove_relative_pos>"},
    {"Move", "?mouse:0"},
    {"Left button down", "<mlbd>"},
    {"Left button up", "<mlbu>"},
    {"Middle button down", "<mmbd>"},
    {"Middle button up", "<mmbu>"},
    {"Right button down", "<mrbd>"},
    {"Right button up", "<mrbu>"},
};

const CatalogueEntry kWaitPause[] = {
    {"Wait", "?wait:0"},
    {"Pause", "?pause:0"},
    {"Wait for", "?waitfor:0"},
};

const CatalogueEntry kMisc[] = {
    {"Comment", "<'>"},
    {"External macro", "?extmacro:0"},
    {"QuickList", "?qlist:0"},
    {"Run macro", "?runmacro:0"},
    {"Exit macro", "<exitmacro>"},
};

// Pairs a menu id with the text it stands for, in the same two forms as a catalogue entry's insert
// text.
struct FrequentCommand {
    UINT command;
    const char* text;
};

// Searched from the top by FrequentCommandText, so an id listed twice would give its first text.
// The request categories must be spelled as in kRequestDialogs, or the user gets the "Run this
// dialog" message instead of a dialog.
const FrequentCommand kFrequentCommands[] = {
    {ID_FREQ_ACTIVATE_WINDOW, "?actwin:0"},
    {ID_FREQ_CLOSE_MESSAGE, "<msgoff>"},
    {ID_FREQ_COMMENT, "<'>"},
    {ID_FREQ_CONTROL_PANEL, "?system:9"},
    {ID_FREQ_DATE, "?date:0"},
    {ID_FREQ_FOLDER, "?dir:0"},
    {ID_FREQ_EMAIL, "?email:0"},
    {ID_FREQ_ENTER, "<enter>"},
    {ID_FREQ_EXIT_MACRO, "<exitmacro>"},
    {ID_FREQ_EXTERNAL_MACRO, "?extmacro:0"},
    {ID_FREQ_FILE, "?file:0"},
    {ID_FREQ_INTERNET, "?internet:0"},
    {ID_FREQ_MESSAGE_BOX, "?message:0"},
    {ID_FREQ_OPEN_APPLICATION, "?apprun:0"},
    {ID_FREQ_PAUSE, "?pause:0"},
    {ID_FREQ_QUICKLIST, "?qlist:0"},
    {ID_FREQ_RUN_MACRO, "?runmacro:0"},
    {ID_FREQ_SOUND, "?beep:0"},
    {ID_FREQ_SYSTEM, "?system:0"},
    {ID_FREQ_TIME, "?time:0"},
    {ID_FREQ_WAIT, "?wait:0"},
    {ID_FREQ_WINDOW, "?window:0"},
    {ID_FREQ_INSERT_CHARACTERS, "?insch:0"},
};

} // namespace

// Must be given the array itself: with a pointer, sizeof would yield the pointer's size and the
// entry count would be wrong. The byte size has to fit an unsigned short, and the name has room
// for 29 characters and its terminator.
#define CATEGORY(entries, name) {entries, static_cast<unsigned short>(sizeof(entries)), name}

// A row's position is the category number stored in tree item data, and kCatalogueCategoryCount
// must grow with the table.
const CatalogueCategory g_commandCatalogue[kCatalogueCategoryCount] = {
    CATEGORY(kKeys, "Keys (Alt, Home, etc...)"),
    CATEGORY(kDateTime, "Date & Time"),
    CATEGORY(kFile, "File"),
    CATEGORY(kFolder, "Folder"),
    CATEGORY(kInternet, "Internet"),
    CATEGORY(kWindow, "Window"),
    CATEGORY(kSystem, "System"),
    CATEGORY(kMessage, "Message"),
    CATEGORY(kMouse, "Mouse"),
    CATEGORY(kWaitPause, "Wait-Pause"),
    CATEGORY(kMisc, "Misc"),
};

#undef CATEGORY

int CatalogueEntryCount(const CatalogueCategory& category)
{
    // The stored size is in bytes: kFile's six entries take 96 bytes with 8-byte pointers, and 96
    // / 16 gives 6.
    return category.size / static_cast<int>(sizeof(CatalogueEntry));
}

LPARAM CatalogueItemData(int category, int entry)
{
    // Entry 3 of category 2 ("Copy" under "File") becomes 3 * 65536 + 2 = 196610. The entry is
    // widened to LPARAM before the multiplication, and the category stays below 65536, so the two
    // parts never overlap.
    return static_cast<LPARAM>(entry) * 65536 + category;
}

const CatalogueEntry* CatalogueEntryFromData(LPARAM data)
{
    // Catches kCatalogueCategoryData (-1) before the division, where a negative value would give a
    // negative remainder and index.
    if (data < 0)
        return nullptr;
    // The reverse of CatalogueItemData: 196610 % 65536 = 2 and 196610 / 65536 = 3.
    LPARAM category = data % 65536;
    LPARAM entry = data / 65536;
    // The category is checked before it indexes the table, the entry before it indexes that
    // category's array.
    if (category >= kCatalogueCategoryCount)
        return nullptr;
    const CatalogueCategory& record = g_commandCatalogue[category];
    if (entry >= CatalogueEntryCount(record))
        return nullptr;
    return &record.entries[entry];
}

// "?file:3" leaves the body "file:3": the category is the four characters before the colon, and
// the last character '3' gives action 3. A lone "?" has an empty body and yields an empty
// category, character 0 and action 0.
bool ParseCommandRequest(const char* text, CommandRequest& request)
{
    if (!text || text[0] != '?')
        return false;
    const char* body = text + 1;
    const char* colon = std::strchr(body, ':');
    request.category = colon ? std::string(body, static_cast<size_t>(colon - body)) : std::string();
    size_t length = std::strlen(body);
    // Just one character counts, so actions are limited to 0 to 9. It is kept raw as well, for the
    // message RunCommandRequest shows when no dialog matches.
    request.actionCharacter = length ? body[length - 1] : 0;
    // isdigit is defined only for unsigned char values and EOF, so a char that may be negative is
    // converted first.
    unsigned char last = static_cast<unsigned char>(request.actionCharacter);
    request.action = std::isdigit(last) ? last - '0' : 0;
    return true;
}

const char* FrequentCommandText(UINT command)
{
    for (const FrequentCommand& entry : kFrequentCommands)
        if (entry.command == command)
            return entry.text;
    return nullptr;
}
