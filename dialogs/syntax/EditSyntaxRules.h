#pragma once
// Reading a command back for Edit syntax: its tag name and its arguments, by the signature the
// syntax table gives the tag (numbers and quoted texts in the order they stand), or by the
// QuickList's own layout. Malformed arguments throw the tokenizer's codes (TagError) or
// kEditSyntaxNoTagEnd; the caller reports them all as "Syntax error.".

#include "dialogs/syntax/QuickListPreset.h"

#include <string>

// A command without ">" after its name.
constexpr int kEditSyntaxNoTagEnd = 66;

struct EditedCommand {
    static constexpr int kNumbers = 6;
    static constexpr int kTexts = 4;
    static constexpr int kTextBuffer = 1024;        // each text at most 1023 characters
    static constexpr int kQuickListBuffer = 260;    // a QuickList's texts, at most 259

    std::string name;                  // "wx" for "<wx>(500)"
    int numbers[kNumbers] = {};        // N1, N2, ... in the order read; 0 where none was
    std::string texts[kTexts];         // T1, T2, ...; empty where none was
    QuickListPreset quickList;         // "qlist" only
};

// The tag name of a command: what stands between its "<" and the first ">". Throws
// kEditSyntaxNoTagEnd without a ">".
std::string EditedTagName(const char* command);

// Reads the command's arguments; throws on a malformed list.
EditedCommand ReadEditedCommand(const char* command);
