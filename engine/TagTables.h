#pragma once
// The vocabulary of the tag language: the tags that run an executor, the key tags, and the
// command tags with their argument signatures, plus the lookup maps built from them at start.
//
// A tag executor (TagHandler) gets the zero-terminated macro text and the position just after the
// tag's ">"; it reads its arguments with the tokenizer (engine/TagTokenizer.h), moves the position
// past them, may write up to kTagOutputSize bytes of text to type into output (and their count
// into outputLength, which the player zeroes before the call), sets outputLength to -1 to end the
// current repetition, and throws an int error code (TagError) on malformed arguments. The flag is
// always 0. Executors never write into the macro text.

#include <windows.h>

#include <cstddef>
#include <string>
#include <unordered_map>

constexpr int kTagOutputSize = 4000;

using TagHandler = void (*)(const char* text, int& position, char* output, int& outputLength, int flag);

struct TagHandlerEntry {
    const char* name;      // without brackets
    TagHandler handler;
};

struct KeyEntry {
    int virtualKey;        // 0x10D is the Enter key of the numeric keypad; only the low byte is sent
    const char* name;      // without brackets
    int held;              // run time: 1 while <shift>, <ctrl> or <alt> holds that modifier down
    int flag;              // 0 for the modifiers and Caps Lock, 1 for the others
};

struct TagSyntaxEntry {
    const char* tag;       // with brackets, "<wx>"; the empty text ends the table
    const char* arguments; // one character per argument: 's' quoted string, 'd' number
};

constexpr int kTagHandlerCount = 80;
constexpr int kKeyTableCount = 54;
constexpr int kTagSyntaxCount = 99;          // rows before the empty one that ends the table
constexpr int kVkNumpadEnter = 0x10D;
// Bracketed names longer than this are never tags.
constexpr size_t kMaxTagNameLength = 2047;

extern const TagHandlerEntry g_tagHandlerTable[kTagHandlerCount];
extern KeyEntry g_keyTable[kKeyTableCount];
extern const int g_keyTableCount;
extern const TagSyntaxEntry g_tagSyntaxTable[kTagSyntaxCount + 1];

// Keys compare case-sensitively and hold the names exactly as the tables write them.
extern std::unordered_map<std::string, const TagHandlerEntry*> g_tagMap;
extern std::unordered_map<std::string, KeyEntry*> g_keyNameMap;
extern std::unordered_map<WORD, KeyEntry*> g_keyVkMap;
extern std::unordered_map<std::string, const TagSyntaxEntry*> g_tagSyntaxMap;
// The rows of 0x10, 0x11 and 0x12; their held marks are the state of the modifier toggles.
extern KeyEntry* g_shiftKey;
extern KeyEntry* g_ctrlKey;
extern KeyEntry* g_altKey;

// Fills the maps from the tables; called once while the main frame is created.
void BuildTagMaps();

// What a bracketed name in a macro stands for: an executor tag (looked up first), a key tag, or
// neither (then the "<" is literal text). The name is lower-cased (ASCII letters only) before the
// lookup; a name longer than kMaxTagNameLength is neither.
struct TagLookupResult {
    const TagHandlerEntry* handler = nullptr;
    KeyEntry* key = nullptr;
};
TagLookupResult LookupTagName(const char* name, size_t length);

// The syntax row of a tag written with its brackets, exact and case-sensitive; null when none.
const TagSyntaxEntry* FindTagSyntax(const char* tag, size_t length);
// The first bracketed text of the text that is a row of the syntax table: each "<" starts a
// candidate (a later "<" restarts it) that the next ">" closes. Null when there is none.
const TagSyntaxEntry* FindFirstCommandTag(const char* text, size_t length);
