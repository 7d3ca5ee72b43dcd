/*
 * Holds the two fixed tables of the tag language and answers what a bracketed name means.
 * BuildTagMaps must run first: it indexes both tables by name, and the keys by virtual-key code
 * too, and picks out the three modifier rows. From then on LookupTagName lower-cases a name and
 * tries the executors before the keys. The maps and the modifier pointers refer to the table rows
 * themselves, so a held mark set through one of them is seen through all the others.
 */
#include "engine/TagTables.h"

#include "engine/TagExecutors.h"

#include <algorithm>

// The number of rows must equal kTagHandlerCount. One row too many does not compile, but one too
// few leaves a last entry with a null name, which BuildTagMaps would turn into a std::string.
// Names must be unique, since a later row replaces an earlier one in the map.
const TagHandlerEntry g_tagHandlerTable[kTagHandlerCount] = {
    {"date", ExecDate},
    {"td:dow", ExecTdDow},
    {"td:d", ExecTdD},
    {"td:m", ExecTdM},
    {"td:y", ExecTdY},
    {"td:dlz", ExecTdDlz},
    {"td:mlz", ExecTdMlz},
    {"time", ExecTime},
    {"ct:h12", ExecCtH12},
    {"ct:h24", ExecCtH24},
    {"ct:h12lz", ExecCtH12lz},
    {"ct:h24lz", ExecCtH24lz},
    {"ct:m", ExecCtM},
    {"ct:s", ExecCtS},
    {"ct:mlz", ExecCtMlz},
    {"ct:slz", ExecCtSlz},
    {"ct:A.M.P.M.", ExecCtAmPm},
    {"ct:a.m.p.m.", ExecCtAmPm},
    {"wx", ExecWx},
    {"waitfor", ExecWaitFor},
    {"pause", ExecPause},
    {"insch", ExecInsCh},
    {"open", ExecOpen},
    {"fileopen", ExecFileOpen},
    {"filecreate", ExecFileCreate},
    {"filecopy", ExecFileCopy},
    {"filemove", ExecFileMove},
    {"filedel", ExecFileDel},
    {"fldopen", ExecFldOpen},
    {"fldcreate", ExecFldCreate},
    {"fldcopy", ExecFldCopy},
    {"fldmove", ExecFldMove},
    {"flddel", ExecFldDel},
    {"www", ExecWww},
    {"email", ExecEmail},
    {"actwin", ExecActWin},
    {"winmove", ExecWinMove},
    {"winresize", ExecWinResize},
    {"winstate", ExecWinState},
    {"winclose", ExecWinClose},
    {"winminall", ExecWinMinAll},
    {"winuminall", ExecWinUnMinAll},
    {"winmin", ExecWinMin},
    {"winminactive", ExecWinMinActive},
    {"winmax", ExecWinMax},
    {"winrestore", ExecWinRestore},
    {"findfilesdlg", ExecFindFilesDlg},
    {"findcompdlg", ExecFindCompDlg},
    {"rundlg", ExecRunDlg},
    {"contextmenu", ExecContextMenu},
    {"recbinempty", ExecRecBinEmpty},
    {"shutdown", ExecShutdown},
    {"setsystime", ExecSetSysTime},
    {"setsysdate", ExecSetSysDate},
    {"beep", ExecBeep},
    {"dialup", ExecDialUp},
    {"ctrlpanel", ExecCtrlPanel},
    {"msg", ExecMsg},
    {"msgoff", ExecMsgOff},
    {"mlbd", ExecMlbd},
    {"mlbu", ExecMlbu},
    {"mmbd", ExecMmbd},
    {"mmbu", ExecMmbu},
    {"mrbd", ExecMrbd},
    {"mrbu", ExecMrbu},
    {"mousemove_relative_pos", ExecMouseMoveRelativePos},
    {"mousemove_relative_win", ExecMouseMoveRelativeWin},
    {"mousemove_absolute", ExecMouseMoveAbsolute},
    {"mm", ExecMm},
    {"'", ExecComment},
    {"run", ExecRun},
    {"extmacro", ExecExtMacro},
    {"exitmacro", ExecExitMacro},
    {"ftp_getfile", ExecFtpGetFile},
    {"ftp_putfile", ExecFtpPutFile},
    {"ftp_delfile", ExecFtpDelFile},
    {"ftp_renamefile", ExecFtpRenameFile},
    {"ftp_createdir", ExecFtpCreateDir},
    {"ftp_deldir", ExecFtpDelDir},
    {"qlist", ExecQList},
};

// Not const, unlike the tag table, because the third column changes at run time. It starts at 0 in
// each row, so no modifier counts as held at start.
KeyEntry g_keyTable[kKeyTableCount] = {
    {0x10, "shift", 0, 0},
    {0x11, "ctrl", 0, 0},
    {0x12, "alt", 0, 0},
    {0x08, "back", 0, 1},
    {0x0D, "enter", 0, 1},
    {0xE7, "fls_rctrl", 0, 1},
    {0xE8, "fls_ralt", 0, 1},
    {0x5B, "leftwinkey", 0, 1},
    {0x5C, "rightwinkey", 0, 1},
    {0x5D, "applicationskey", 0, 1},
    {0x91, "scroll", 0, 1},
    {0x14, "capslock", 0, 0},
    {0x1B, "esc", 0, 1},
    {0x21, "pgup", 0, 1},
    {0x22, "pgdn", 0, 1},
    {0x23, "end", 0, 1},
    {0x24, "home", 0, 1},
    {0x25, "left", 0, 1},
    {0x26, "up", 0, 1},
    {0x27, "right", 0, 1},
    {0x28, "down", 0, 1},
    {0x2D, "insert", 0, 1},
    {0x2E, "delete", 0, 1},
    {0x09, "tab", 0, 1},
    {0x70, "f1", 0, 1},
    {0x71, "f2", 0, 1},
    {0x72, "f3", 0, 1},
    {0x73, "f4", 0, 1},
    {0x74, "f5", 0, 1},
    {0x75, "f6", 0, 1},
    {0x76, "f7", 0, 1},
    {0x77, "f8", 0, 1},
    {0x78, "f9", 0, 1},
    {0x79, "f10", 0, 1},
    {0x7A, "f11", 0, 1},
    {0x7B, "f12", 0, 1},
    {0x60, "numpad0", 0, 1},
    {0x61, "numpad1", 0, 1},
    {0x62, "numpad2", 0, 1},
    {0x63, "numpad3", 0, 1},
    {0x64, "numpad4", 0, 1},
    {0x65, "numpad5", 0, 1},
    {0x66, "numpad6", 0, 1},
    {0x67, "numpad7", 0, 1},
    {0x68, "numpad8", 0, 1},
    {0x69, "numpad9", 0, 1},
    {0x10D, "numpadenter", 0, 1},
    {0x6B, "numpad+", 0, 1},
    {0x6A, "numpad*", 0, 1},
    {0x6D, "numpad-", 0, 1},
    {0x6F, "numpad/", 0, 1},
    {0x6E, "numpad.", 0, 1},
    {0x2C, "printscreen", 0, 1},
    {0x13, "pause", 0, 1},
};

// Gives the size to code that walks g_keyTable through a pointer.
const int g_keyTableCount = kKeyTableCount;

// The maps own nothing. Their values point into the static tables, which live as long as the
// program, so the pointers stay valid. Before BuildTagMaps they are empty and each lookup fails.
std::unordered_map<std::string, const TagHandlerEntry*> g_tagMap;
std::unordered_map<std::string, KeyEntry*> g_keyNameMap;
std::unordered_map<WORD, KeyEntry*> g_keyVkMap;
// Null until BuildTagMaps has run, so nothing may follow these three pointers earlier.
KeyEntry* g_shiftKey = nullptr;
KeyEntry* g_ctrlKey = nullptr;
KeyEntry* g_altKey = nullptr;

namespace {

// Works for maps whose values are pointers: null stands for "not found". It uses find because
// operator[] would insert an empty entry for each unknown name, and a const map does not allow it.
template <typename Map>
auto FindIn(const Map& map, const typename Map::key_type& key) -> typename Map::mapped_type
{
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

// Running it again would assign the same pointers to the same keys here, so the three maps would
// not grow.
void BuildTagMaps()
{
    for (const TagHandlerEntry& entry : g_tagHandlerTable)
        g_tagMap[entry.name] = &entry;
    for (KeyEntry& entry : g_keyTable) {
        g_keyNameMap[entry.name] = &entry;
        // The whole code is the key, not just its low byte. "enter" is stored under 0x0D and
        // "numpadenter" under 0x10D, so the two stay separate although both send 0x0D.
        g_keyVkMap[static_cast<WORD>(entry.virtualKey)] = &entry;
    }
    // Must follow the loop, which fills the map read here. VK_SHIFT, VK_CONTROL and VK_MENU are
    // 0x10, 0x11 and 0x12, the first three rows.
    g_shiftKey = FindIn(g_keyVkMap, VK_SHIFT);
    g_ctrlKey = FindIn(g_keyVkMap, VK_CONTROL);
    g_altKey = FindIn(g_keyVkMap, VK_MENU);
    BuildTagSyntaxMap();
}

// At most one of the two result pointers is set. The length is passed because the name sits inside
// the macro text and need not end in a zero.
TagLookupResult LookupTagName(const char* name, size_t length)
{
    TagLookupResult result;
    // Checked before the copy, so a stray "<" with a very long run of text after it costs no
    // allocation. A name of exactly 2047 characters is still looked up.
    if (length > kMaxTagNameLength)
        return result;
    std::string key(name, length);
    // Done by hand so that the result does not depend on the locale and bytes above 127 pass
    // unchanged. "WinMin" becomes "winmin".
    std::transform(key.begin(), key.end(), key.begin(), [](char ch) {
        return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    result.handler = FindIn(g_tagMap, key);
    // Keys are tried only when no executor has the name, which decides names found in both tables,
    // such as "pause".
    if (!result.handler)
        result.key = FindIn(g_keyNameMap, key);
    return result;
}
