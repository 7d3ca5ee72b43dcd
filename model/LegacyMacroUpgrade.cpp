/*
 * Rewrites tags of the old macro language in place, one tag kind per pass. Each pass finds a tag,
 * locates its commas and closing parenthesis by plain character search, and inserts or deletes
 * text there. Inserting shifts everything behind it, so each pass either works from back to front
 * or corrects its positions before searching on. UpgradeLegacyMacro runs the passes and compares
 * the result with a copy of the original text.
 */
#include "model/LegacyMacroUpgrade.h"

#include "model/TagTokenizer.h"

namespace {

// The position just after the "(" that must follow a tag ending at tagEnd.
int OpeningParen(const CString& text, int tagEnd)
{
    int position = tagEnd;
    if (!ParseParen(text, position, 1))
        ThrowTagError(TagErrorSyntax);
    return position;
}

int SkipBlanks(const CString& text, int position)
{
    while (position < text.GetLength() && strchr(" \t\r\n", text[position]))
        ++position;
    return position;
}

// The first `wanted` character at or after start and before limit (-1: the end), or -1.
int FindBefore(const CString& text, char wanted, int start, int limit)
{
    int found = text.Find(wanted, start);
    return found >= 0 && (limit < 0 || found < limit) ? found : -1;
}

// A title first: the QuickList's geometry goes before it and a help text after it.
void CompleteTitledListBox(CString& text, int title)
{
    text.Insert(title, "3, 5, 100, 100, 0, 0, 0, ");
    // The inserted text is 25 characters long, so this is the title's opening quote again.
    // Searching on from the closing quote keeps a comma inside the title from counting: ("Pick",
    // "a") becomes (3, 5, 100, 100, 0, 0, 0, "Pick", "Help", "a").
    int titleStart = title + 25;
    int titleEnd = text.Find('"', titleStart + 1);
    if (titleEnd < 0)
        return;
    int close = text.Find(')', titleEnd + 1);
    int comma = FindBefore(text, ',', titleEnd + 1, close);
    if (comma >= 0) {
        text.Insert(SkipBlanks(text, comma + 1), "\"Help\", ");
        return;
    }
    // The title was the only argument.
    if (close >= 0)
        text.Insert(close, ", \"Help\"");
}

// Four numbers first: three zeros join them before the fourth comma.
void CompleteNumberedListBox(CString& text, int start)
{
    int close = text.Find(')', start);
    // One before the start, so that the first search begins at start itself. (1, 2, 3, 4, "T")
    // becomes (1, 2, 3, 4,0,0,0, "T"); with fewer than four commas the arguments stay as they are.
    int comma = start - 1;
    for (int count = 0; count < 4; ++count) {
        comma = FindBefore(text, ',', comma + 1, close);
        if (comma < 0)
            return;
    }
    text.Insert(comma, ",0,0,0");
}

void UpgradeListBoxes(CString& text)
{
    static const char tag[] = "<lbox>";
    for (int found = text.Find(tag); found >= 0; found = text.Find(tag, found + 1)) {
        int first = SkipBlanks(text, OpeningParen(text, found + static_cast<int>(sizeof tag) - 1));
        if (text[first] == '"')
            CompleteTitledListBox(text, first);
        else
            CompleteNumberedListBox(text, first);
    }
    // The renaming waits until the loop is done, since the loop searches for the old name.
    text.Replace(tag, "<qlist>");
}

void UpgradeActivateWindow(CString& text)
{
    static const char tag[] = "<actwin>";
    for (int found = text.Find(tag); found >= 0;) {
        int start = OpeningParen(text, found + static_cast<int>(sizeof tag) - 1);
        int firstComma = text.Find(',', start);
        if (firstComma < 0)
            return;
        int close = text.Find(')', firstComma);
        if (close < 0) {
            found = text.Find(tag, found + 1);
            continue;
        }
        int secondComma = FindBefore(text, ',', firstComma + 1, close);
        if (secondComma < 0) {
            text.Insert(close, ",0,\"\"");
            // Moves close past the five characters just inserted, back onto the ")", where the
            // next search starts.
            close += 5;
        } else if (FindBefore(text, ',', secondComma + 1, close) < 0) {
            text.Insert(close, ",\"\"");
            close += 3;
        }
        found = text.Find(tag, close);
    }
}

void UpgradeExecApp(CString& text)
{
    static const char tag[] = "<execapp>";
    for (int found = text.Find(tag); found >= 0;) {
        int start = OpeningParen(text, found + static_cast<int>(sizeof tag) - 1);
        int close = text.Find(')', start);
        int comma = FindBefore(text, ',', start, close);
        if (close < 0 || comma < 0) {
            found = text.Find(tag, found + 1);
            continue;
        }
        // The insertions run from back to front, so comma and found are still right when their
        // turn comes. <execapp>("a", 1) ends as <execappexe>("a", "", "",  1, 0).
        text.Insert(close, ", 0");
        text.Insert(comma + 1, " \"\", \"\", ");
        text.Insert(found + static_cast<int>(sizeof tag) - 2, "exe");   // "<execapp" + "exe" + ">"
        // Past the ")", which moved by the three insertions before it.
        found = text.Find(tag, close + 9 + 3 + 3);
    }
}

void UpgradeRun(CString& text)
{
    static const char tag[] = "<run>";
    for (int found = text.Find(tag); found >= 0; found = text.Find(tag, found + 1)) {
        int after = found + static_cast<int>(sizeof tag) - 1;
        int close = text.Find(')', after);
        int comma = FindBefore(text, ',', after, close);
        // Everything from the first comma up to the ")" goes, so <run>("a", 1) becomes <run>("a").
        if (close >= 0 && comma >= 0)
            text.Delete(comma, close - comma);
    }
}

} // namespace

BOOL UpgradeLegacyMacro(CString& text)
{
    // The passes edit the caller's text directly, so it may be left partly rewritten when one of
    // them throws.
    CString original = text;
    UpgradeListBoxes(text);
    UpgradeActivateWindow(text);
    UpgradeExecApp(text);
    UpgradeRun(text);
    text.Replace("<externalmacro>", "<extmacro>");
    text.Replace("<enter>", "\r\n");
    text.Replace("<ct:AMPM>", "<ct:A.M.P.M.>");
    return text != original;
}
