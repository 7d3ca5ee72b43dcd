/*
 * Takes the decisions of the macro page as plain functions over strings, rectangles and item
 * fields, with no window involved. The removals rest on one scanner, which walks a macro text from
 * the left and jumps over the argument lists of other commands; the span finder adds the closing
 * parenthesis, and the removal loops search the shortened text again until nothing is found. The
 * two password functions stand on either side of a dialog: one prepares what it opens with, the
 * other merges its answer with the item and its folder. Items are only read here; the caller
 * stores the results.
 */
#include "dialogs/items/ItemPropertiesRules.h"

#include "model/TagSyntax.h"
#include "model/Folder.h"
#include "model/Item.h"

#include <cerrno>
#include <cstring>
#include <climits>
#include <cstdlib>

const char* const kTimingTags[2] = {"<wx>", "<waitfor>"};
const char* const kMouseTags[9] = {"<mousemove_absolute>", "<mousemove_relative_win>", "<mousemove_relative_pos>",
                                   "<mlbd>", "<mlbu>", "<mmbd>", "<mmbu>", "<mrbd>", "<mrbu>"};
const char* const kMouseMoveTag = "<mm>";

namespace {

// The first ")" at or after `from` that is not inside a quoted string (quotes counted from
// `from`: a ")" after an odd number of them is text), or -1.
int ClosingParenthesis(const CString& text, int from)
{
    // In the text "a)b") searched from 0, the parenthesis at 2 is quoted and the one at 5 is
    // returned. A quote that is never closed turns the rest into text, so the result is then -1.
    bool quoted = false;
    for (int i = from; i < text.GetLength(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ')' && !quoted)
            return i;
    }
    return -1;
}

bool StartsWithAt(const CString& text, int at, const char* tag, int tagLength)
{
    return at + tagLength <= text.GetLength() && std::strncmp(static_cast<LPCSTR>(text) + at, tag, tagLength) == 0;
}

} // namespace

int RepeatEntryForCount(int count)
{
    return count >= 1 && count <= kMaxListedRepeat ? count : -1;
}

int RepeatCountFromText(const CString& text, int previousCount)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return previousCount;
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old ERANGE
    // would reject a good number.
    errno = 0;
    long value = std::strtol(trimmed, &end, 10);
    // The end pointer must have reached the terminator: "12x" stops at the x and keeps the
    // previous count, as do "0" and "-3".
    if (*end != '\0' || errno == ERANGE || value <= 0 || value > INT_MAX)
        return previousCount;
    return static_cast<int>(value);
}

bool IsNameAccepted(const CString& trimmedName, bool allowBlankName, bool isTemplate)
{
    return !trimmedName.IsEmpty() || allowBlankName || isTemplate;
}

bool MacroHasCommandTag(const CString& macro)
{
    return FindFirstCommandTag(macro, static_cast<size_t>(macro.GetLength())) != nullptr;
}

int FindTagOutsideArguments(const CString& text, const char* tag)
{
    const int tagLength = static_cast<int>(std::strlen(tag));
    const int length = text.GetLength();
    int i = 0;
    while (i < length) {
        // The wanted tag is tested before the skipping below; otherwise a tag with arguments of
        // its own would be jumped over.
        if (StartsWithAt(text, i, tag, tagLength))
            return i;
        if (text[i] == '<') {
            // A bracketed name runs to the next ">" unless another "<" restarts it.
            int close = i + 1;
            while (close < length && text[close] != '>' && text[close] != '<')
                ++close;
            // Looking for <mm> in <wx>(<mm>)<mm>(1): the name closes at 3, its argument list ends
            // at 9, the scan resumes at 10 and returns 10, not the 5 inside the arguments.
            if (close + 1 < length && text[close] == '>' && text[close + 1] == '(') {
                int end = ClosingParenthesis(text, close + 2);
                if (end >= 0) {
                    i = end + 1;   // another command's arguments are never searched
                    continue;
                }
            }
        }
        // This step is also taken for a command whose list is never closed, so the text behind its
        // tag is still searched.
        ++i;
    }
    return -1;
}

FindResult FindCommandSpan(const CString& text, const char* tag, CommandSpan& span)
{
    int begin = FindTagOutsideArguments(text, tag);
    if (begin < 0)
        return FindResult::NoTag;
    int end = ClosingParenthesis(text, begin + static_cast<int>(std::strlen(tag)));
    if (end < 0)
        return FindResult::NoClosingParenthesis;
    // The end is one past the parenthesis: <wx>(5) gives {0, 7}.
    span = {begin, end + 1};
    return FindResult::Found;
}

namespace {

void RemoveCommands(CString& text, const char* tag)
{
    CommandSpan span{};
    // Each pass shortens the text, so the loop ends. Searching from the start also finds a tag
    // that forms where the two remaining parts meet. A command without a closing parenthesis stops
    // the loop and stays in the text.
    while (FindCommandSpan(text, tag, span) == FindResult::Found)
        text = text.Left(span.begin) + text.Mid(span.end);
}

} // namespace

CString RemoveTimingCommands(CString text)
{
    for (const char* tag : kTimingTags)
        RemoveCommands(text, tag);
    return text;
}

CString RemoveMouseCommands(CString text)
{
    for (const char* tag : kMouseTags) {
        const int tagLength = static_cast<int>(std::strlen(tag));
        // Just the tag's own characters are cut, so a<mlbd>b becomes ab. A tag inside another
        // command's arguments is not found and stays.
        for (int at = FindTagOutsideArguments(text, tag); at >= 0; at = FindTagOutsideArguments(text, tag))
            text = text.Left(at) + text.Mid(at + tagLength);
    }
    RemoveCommands(text, kMouseMoveTag);
    return text;
}

bool IsPlaceholderCreatedTime(const CTime& created)
{
    return created.GetYear() == 1978;
}

PasswordRequest PasswordRequestFor(const CItem& item)
{
    PasswordRequest request;
    request.password = item.m_password;
    request.enabled = item.m_passwordEnabled;
    // The enabled flag still comes from the item; the folder supplies the password alone.
    if (item.m_folder && item.m_folder->m_unlocked) {
        request.password = item.m_folder->m_password;
        request.fixedPassword = true;
    }
    return request;
}

PasswordOutcome PasswordAfterDialog(const CItem& item, bool ok, const PasswordRequest& answer)
{
    PasswordOutcome outcome;
    // After Cancel the answer is ignored and the item's own values go on to the folder check
    // below.
    outcome.password = ok ? answer.password : item.m_password;
    outcome.enabled = ok ? answer.enabled : item.m_passwordEnabled;
    outcome.marksModified = ok;
    // This runs after Cancel too: an item holding "a" in an unlocked folder holding "b" leaves
    // with "b" and counts as modified.
    if (item.m_folder && item.m_folder->m_unlocked && outcome.password.Compare(item.m_folder->m_password) != 0) {
        outcome.password = item.m_folder->m_password;
        outcome.marksModified = true;
    }
    // Compared last, against the final values. OK with an unaltered answer therefore sets
    // marksModified but leaves changed false.
    outcome.changed = outcome.password.Compare(item.m_password) != 0 || outcome.enabled != item.m_passwordEnabled;
    return outcome;
}

namespace {

RECT MovedTo(const RECT& window, int left, int top)
{
    return {left, top, left + (window.right - window.left), top + (window.bottom - window.top)};
}

// The start of a span of `size` inside [low, high): moved back from the far side first, so that
// a span larger than the room keeps its start inside.
int KeepSpanInside(int start, int size, int low, int high)
{
    // In [0, 1000) a span of 200 at 900 moves to 800; one of 1200 would land at -200 and is raised
    // to 0 by the next step.
    if (start + size > high)
        start = high - size;
    return start < low ? low : start;
}

} // namespace

RECT KeepInsideWorkArea(const RECT& window, const RECT& workArea)
{
    const int left = KeepSpanInside(window.left, window.right - window.left, workArea.left, workArea.right);
    const int top = KeepSpanInside(window.top, window.bottom - window.top, workArea.top, workArea.bottom);
    return MovedTo(window, left, top);
}

SheetBesideSyntax PlaceBesideInsertSyntax(const RECT& sheet, const RECT& syntax, const RECT& workArea,
                                          int screenWidth)
{
    SheetBesideSyntax place;
    // The sheet is placed first because the dialog is lined up with its final left edge. On a
    // screen and work area 1920 wide, a sheet of 400 stands at 960 and a dialog of 300 at 660; a
    // sheet of 1000 is moved back to 920, and the dialog follows to 620.
    place.sheet = KeepInsideWorkArea(MovedTo(sheet, screenWidth / 2, sheet.top), workArea);
    const int syntaxWidth = syntax.right - syntax.left;
    place.syntax = KeepInsideWorkArea(MovedTo(syntax, place.sheet.left - syntaxWidth, syntax.top), workArea);
    return place;
}

bool ShowsFolderFont(const LOGFONTA& folderFont)
{
    // The parts of the font that the page takes over from the folder.
    const LOGFONTA fresh = NewFolderFont();
    // One difference is enough, and the face name is compared without regard to case. Precision,
    // quality and pitch are not compared, so a font that differs only there still counts as a new
    // folder's.
    return folderFont.lfHeight != fresh.lfHeight || folderFont.lfWidth != fresh.lfWidth
           || folderFont.lfEscapement != fresh.lfEscapement || folderFont.lfOrientation != fresh.lfOrientation
           || folderFont.lfWeight != fresh.lfWeight || folderFont.lfItalic != fresh.lfItalic
           || folderFont.lfUnderline != fresh.lfUnderline || folderFont.lfStrikeOut != fresh.lfStrikeOut
           || folderFont.lfCharSet != fresh.lfCharSet || lstrcmpiA(folderFont.lfFaceName, fresh.lfFaceName) != 0;
}
