/*
 * Turns the text of one command back into the values its dialog shows. ReadEditedCommand takes the
 * name from between the angle brackets, then picks one of three readers: the QuickList layout, the
 * optional pause place, or the signature the syntax table gives the tag. The readers share one
 * pattern: a position just past the tag moves forward through parenthesis, arguments and commas,
 * so their calls must stay in the order of the text. A malformed list ends in a throw, so the
 * caller gets no half-filled result.
 */
#include "dialogs/syntax/EditSyntaxRules.h"

#include "model/TagSyntax.h"
#include "model/TagTokenizer.h"

#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// Looks ahead without consuming: `position` is a copy, so the caller's own stays before the
// blanks. The closing zero of the text is not a blank, which ends the scan there.
bool CommaFollows(const char* text, int position)
{
    while (IsBlank(text[position]))
        ++position;
    return text[position] == ',';
}

std::string ReadText(const char* text, int& position, int bufferSize)
{
    std::string buffer(static_cast<size_t>(bufferSize), '\0');
    ParseQuotedString(text, position, buffer.data(), bufferSize);
    // Going through c_str() cuts the string at its first zero; returning `buffer` itself would
    // give a string of bufferSize characters.
    return buffer.c_str();
}

void ReadBySignature(const char* command, int position, const char* signature, EditedCommand& edited)
{
    if (!ParseParen(command, position, 1))
        ThrowTagError(TagErrorSyntax);
    // Numbers and texts are counted apart: a signature of number, text, number fills numbers[0],
    // texts[0] and numbers[1]. A value beyond the arrays is still parsed, to keep the position
    // right, and then dropped.
    int numbers = 0;
    int texts = 0;
    for (const char* letter = signature; *letter; ++letter) {
        if (letter != signature)
            ParseComma(command, position);
        if (*letter == 'd') {
            int value = ParseNumber(command, position);
            if (numbers < EditedCommand::kNumbers)
                edited.numbers[numbers++] = value;
        } else {
            std::string value = ReadText(command, position, EditedCommand::kTextBuffer);
            if (texts < EditedCommand::kTexts)
                edited.texts[texts++] = value;
        }
    }
    if (!ParseParen(command, position, 0))
        ThrowTagError(TagErrorSyntax);
}

// (numbering, rows, x, y, position mode, on top, remain open, "title", "help"
//  [, "shortcut", "name"]...)
void ReadQuickList(const char* command, int position, QuickListPreset& preset)
{
    if (!ParseParen(command, position, 1))
        ThrowTagError(TagErrorSyntax);
    // The command counts from 1 and the dialog from 0: 3 in the text becomes index 2, no
    // numbering.
    preset.numberingIndex = ParseNumber(command, position) - 1;
    ParseComma(command, position);
    // 5 rows give index 0, 25 give 4, and 30 gives 5, the index for all rows.
    preset.rowsIndex = ParseNumber(command, position) / 5 - 1;
    int* const numbers[] = {&preset.x, &preset.y, &preset.useMousePosition, &preset.alwaysOnTop,
                            &preset.remainOpen};
    for (int* number : numbers) {
        ParseComma(command, position);
        *number = ParseNumber(command, position);
    }
    ParseComma(command, position);
    preset.title = ReadText(command, position, EditedCommand::kQuickListBuffer).c_str();
    ParseComma(command, position);
    preset.help = ReadText(command, position, EditedCommand::kQuickListBuffer).c_str();
    preset.shortcuts.clear();
    preset.names.clear();
    // The text holds no row count; a further comma is the sign of another pair. Shortcut and name
    // are added in the same turn, which keeps both vectors equally long.
    while (CommaFollows(command, position)) {
        ParseComma(command, position);
        preset.shortcuts.emplace_back(ReadText(command, position, EditedCommand::kQuickListBuffer).c_str());
        ParseComma(command, position);
        preset.names.emplace_back(ReadText(command, position, EditedCommand::kQuickListBuffer).c_str());
    }
    if (!ParseParen(command, position, 0))
        ThrowTagError(TagErrorSyntax);
}

// The pause window's place, when the command gives one: "(x, y)".
void ReadPause(const char* command, int position, EditedCommand& edited)
{
    // Without a parenthesis the place is simply absent: the numbers stay 0 and nothing is thrown.
    // Once opened, the list must also close.
    if (!ParseParen(command, position, 1))
        return;
    edited.numbers[0] = ParseNumber(command, position);
    ParseComma(command, position);
    edited.numbers[1] = ParseNumber(command, position);
    if (!ParseParen(command, position, 0))
        ThrowTagError(TagErrorSyntax);
}

} // namespace

std::string EditedTagName(const char* command)
{
    // Empty text is ruled out first, since command + 1 would then point past its closing zero.
    const char* end = command && command[0] ? std::strchr(command + 1, '>') : nullptr;
    if (!end)
        ThrowTagError(kEditSyntaxNoTagEnd);
    return std::string(command + 1, static_cast<size_t>(end - command - 1));
}

EditedCommand ReadEditedCommand(const char* command)
{
    EditedCommand edited;
    edited.name = EditedTagName(command);
    // The 2 stands for "<" and ">": in "<wx>(500)" the name has 2 characters, so reading starts at
    // index 4, the "(".
    const int afterTag = static_cast<int>(edited.name.size()) + 2;
    if (edited.name == "qlist") {
        ReadQuickList(command, afterTag, edited.quickList);
        return edited;
    }
    if (edited.name == "pause") {
        ReadPause(command, afterTag, edited);
        return edited;
    }
    const std::string tag = "<" + edited.name + ">";
    for (const TagSyntaxEntry* entry = g_tagSyntaxTable; entry->tag[0]; ++entry) {
        if (tag != entry->tag)
            continue;
        // A tag with an empty signature takes no arguments, and whatever follows it is left
        // unread.
        if (entry->arguments[0])
            ReadBySignature(command, afterTag, entry->arguments, edited);
        return edited;
    }
    // Not a command of the syntax table.
    ThrowTagError(kEditSyntaxNoTagEnd);
}
