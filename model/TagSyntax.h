#pragma once
// The command tags of the tag language with their argument signatures, as the editor, the paste
// mode and the item checks read them, and the lookups over them. The executors and the key tags
// are the engine's (engine/TagTables.h).

#include <cstddef>
#include <string>
#include <unordered_map>

struct TagSyntaxEntry {
    const char* tag;       // with brackets, "<wx>"; the empty text ends the table
    const char* arguments; // one character per argument: 's' quoted string, 'd' number
};

constexpr int kTagSyntaxCount = 99;          // rows before the empty one that ends the table

extern const TagSyntaxEntry g_tagSyntaxTable[kTagSyntaxCount + 1];
// Keys compare case-sensitively and hold the tags exactly as the table writes them.
extern std::unordered_map<std::string, const TagSyntaxEntry*> g_tagSyntaxMap;

// Fills g_tagSyntaxMap from the table (BuildTagMaps does it at start).
void BuildTagSyntaxMap();

// The syntax row of a tag written with its brackets, exact and case-sensitive; null when none.
const TagSyntaxEntry* FindTagSyntax(const char* tag, size_t length);
// The first bracketed text of the text that is a row of the syntax table: each "<" starts a
// candidate (a later "<" restarts it) that the next ">" closes. Null when there is none.
const TagSyntaxEntry* FindFirstCommandTag(const char* text, size_t length);
