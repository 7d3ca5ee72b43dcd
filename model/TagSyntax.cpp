/*
 * Table of command tags with their argument signatures, and the lookups over it. BuildTagSyntaxMap
 * indexes the rows by tag text and has to run before the other two functions, which find nothing
 * in an empty map. FindFirstCommandTag cuts bracketed pieces out of a text and hands each to
 * FindTagSyntax until one matches. The results point into the constant table, so callers never
 * free them.
 */
#include "model/TagSyntax.h"

// Other code tests membership in this table (paste mode, the item page, Edit syntax), so its
// rows stay as they are even where they disagree with the executors.
const TagSyntaxEntry g_tagSyntaxTable[kTagSyntaxCount + 1] = {
    {"<td:dow>", "s"},
    {"<date>", "dsddd"},
    {"<td:d>", "d"},
    {"<td:m>", "d"},
    {"<td:y>", "d"},
    {"<td:dlz>", "d"},
    {"<td:mlz>", "d"},
    {"<time>", "dddddd"},
    {"<ct:h12>", "d"},
    {"<ct:h24>", "d"},
    {"<ct:h12lz>", "d"},
    {"<ct:h24lz>", "d"},
    {"<ct:m>", "d"},
    {"<ct:s>", "d"},
    {"<ct:mlz>", "d"},
    {"<ct:slz>", "d"},
    {"<ct:A.M.P.M.>", "d"},
    {"<wx>", "d"},
    {"<waitfor>", "sssdd"},
    {"<pause>", ""},
    {"<open>", "sssdd"},
    {"<fileopen>", "sd"},
    {"<filecreate>", "sd"},
    {"<filecopy>", "ssdd"},
    {"<filemove>", "ssdd"},
    {"<filedel>", "sdd"},
    {"<fldopen>", "sd"},
    {"<fldcreate>", "sd"},
    {"<fldcopy>", "ssdd"},
    {"<fldmove>", "ssdd"},
    {"<flddel>", "sd"},
    {"<www>", "sd"},
    {"<email>", "sd"},
    {"<ftp_getfile>", "ssss"},
    {"<ftp_putfile>", "ssss"},
    {"<ftp_delfile>", "ssss"},
    {"<ftp_renamefile>", "ssss"},
    {"<ftp_createdir>", "ssss"},
    {"<ftp_deldir>", "ssss"},
    {"<actwin>", "sdds"},
    {"<winmove>", "sddd"},
    {"<winresize>", "sddd"},
    {"<winstate>", "ss"},
    {"<winclose>", "sd"},
    {"<winminall>", ""},
    {"<winuminall>", ""},
    {"<exitmacro>", ""},
    {"<findfilesdlg>", ""},
    {"<findcompdlg>", ""},
    {"<rundlg>", ""},
    {"<contextmenu>", ""},
    {"<recbinempty>", ""},
    {"<shutdown>", "sd"},
    {"<setsystime>", "ddd"},
    {"<setsysdate>", "ddd"},
    {"<beep>", "sd"},
    {"<ctrlpanel>", "s"},
    {"<msg>", "ddssd"},
    {"<msgoff>", ""},
    {"<mlbd>", ""},
    {"<mlbu>", ""},
    {"<mmbd>", ""},
    {"<mmbu>", ""},
    {"<mrbd>", ""},
    {"<mrbu>", ""},
    {"<mousemove_relative_pos>", ""},
    {"<mousemove_relative_win>", ""},
    {"<mousemove_absolute>", ""},
    {"<mm>", "dd"},
    {"<'>", ""},
    {"<run>", "s"},
    {"<extmacro>", "sd"},
    {"<qlist>", ""},
    {"<enter>", ""},
    {"<back>", ""},
    {"<enter>", ""},
    {"<shift>", ""},
    {"<ctrl>", ""},
    {"<alt>", ""},
    {"<fls_rctrl>", ""},
    {"<fls_ralt>", ""},
    {"<leftwinkey>", ""},
    {"<rightwinkey>", ""},
    {"<applicationskey>", ""},
    {"<scroll>", ""},
    {"<capslock>", ""},
    {"<esc>", ""},
    {"<pgup>", ""},
    {"<pgdn>", ""},
    {"<end>", ""},
    {"<home>", ""},
    {"<left>", ""},
    {"<up>", ""},
    {"<right>", ""},
    {"<down>", ""},
    {"<insert>", ""},
    {"<delete>", ""},
    {"<tab>", ""},
    {"<insch>", "sd"},
    {"", ""},
};

// Holds pointers to the table's rows, not copies; they stay valid for the whole run.
std::unordered_map<std::string, const TagSyntaxEntry*> g_tagSyntaxMap;

void BuildTagSyntaxMap()
{
    // The row with the empty tag stops the loop, so it must stay last. A tag listed twice, such as
    // "<enter>", ends up mapped to its later row. Running this again just assigns the same
    // pointers.
    for (const TagSyntaxEntry* entry = g_tagSyntaxTable; entry->tag[0] != '\0'; ++entry)
        g_tagSyntaxMap[entry->tag] = entry;
}

// The tag need not be null-terminated, since length limits what is read; this lets the caller pass
// a slice from the middle of a text.
const TagSyntaxEntry* FindTagSyntax(const char* tag, size_t length)
{
    auto found = g_tagSyntaxMap.find(std::string(tag, length));
    return found == g_tagSyntaxMap.end() ? nullptr : found->second;
}

const TagSyntaxEntry* FindFirstCommandTag(const char* text, size_t length)
{
    // A start equal to length means that no "<" is open.
    size_t start = length;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '<') {
            start = i;
        } else if (text[i] == '>' && start < length) {
            // Both brackets count towards the length. In "a<b<wx>" the second "<" moves start to 3
            // and the ">" is at 6, so 6 - 3 + 1 = 4 characters, "<wx>", are looked up.
            if (const TagSyntaxEntry* entry = FindTagSyntax(text + start, i - start + 1))
                return entry;
            // Closes the candidate that matched no row, so that in "<b>>" the second ">" is
            // ignored rather than tried as "<b>>".
            start = length;
        }
    }
    return nullptr;
}
