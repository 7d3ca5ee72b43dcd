#pragma once
// The vocabulary of the tag language: the tags that run an executor and the key tags, plus the
// lookup maps built from them at start. The command tags with their argument signatures are in
// model/TagSyntax.h.
//
// A tag executor (TagHandler) gets the zero-terminated macro text and the position just after the
// tag's ">"; it reads its arguments with the tokenizer (model/TagTokenizer.h), moves the position
// past them, may write up to kTagOutputSize bytes of text to type into output (and their count
// into outputLength, which the player zeroes before the call), sets outputLength to -1 to end the
// current repetition, and throws an int error code (TagError) on malformed arguments. The flag is
// always 0. Executors never write into the macro text.

#include "model/TagSyntax.h"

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

constexpr int kTagHandlerCount = 80;
constexpr int kKeyTableCount = 54;
constexpr int kVkNumpadEnter = 0x10D;
// Bracketed names longer than this are never tags.
constexpr size_t kMaxTagNameLength = 2047;

extern const TagHandlerEntry g_tagHandlerTable[kTagHandlerCount];
extern KeyEntry g_keyTable[kKeyTableCount];
extern const int g_keyTableCount;

// Keys compare case-sensitively and hold the names exactly as the tables write them.
extern std::unordered_map<std::string, const TagHandlerEntry*> g_tagMap;
extern std::unordered_map<std::string, KeyEntry*> g_keyNameMap;
extern std::unordered_map<WORD, KeyEntry*> g_keyVkMap;
// The rows of 0x10, 0x11 and 0x12; their held marks are the state of the modifier toggles.
extern KeyEntry* g_shiftKey;
extern KeyEntry* g_ctrlKey;
extern KeyEntry* g_altKey;

// Fills the maps from the tables (the syntax map too); called once while the main frame is created.
void BuildTagMaps();

// What a bracketed name in a macro stands for: an executor tag (looked up first), a key tag, or
// neither (then the "<" is literal text). The name is lower-cased (ASCII letters only) before the
// lookup; a name longer than kMaxTagNameLength is neither.
struct TagLookupResult {
    const TagHandlerEntry* handler = nullptr;
    KeyEntry* key = nullptr;
};
TagLookupResult LookupTagName(const char* name, size_t length);
