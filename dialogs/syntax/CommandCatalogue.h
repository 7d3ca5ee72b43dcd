#pragma once
// The command catalogue: every key and command a macro text can hold, in eleven categories, each
// entry with the text shown in the Insert-syntax tree and the text inserted into the macro. An
// insert text that begins with '?' asks for a command dialog ("?file:3": the file dialog with its
// fourth action) whose result is inserted instead.
//
// Both front ends (the Insert syntax dialog and the docking bar) show the same catalogue and act
// on an entry the same way; what they share is here and in SyntaxFrontEnd.h.

#include <windows.h>

#include <string>

struct CatalogueEntry {
    const char* display;
    const char* insert;
};

struct CatalogueCategory {
    const CatalogueEntry* entries;
    unsigned short size;      // byte size of the entries array
    char name[30];
};

constexpr int kCatalogueCategoryCount = 11;
extern const CatalogueCategory g_commandCatalogue[kCatalogueCategoryCount];

int CatalogueEntryCount(const CatalogueCategory& category);

// Tree item data: -1 for a category, entry index * 65536 + category number for an entry.
constexpr LPARAM kCatalogueCategoryData = -1;
LPARAM CatalogueItemData(int category, int entry);
// The entry an item's data names; null for a category item or data that names no entry.
const CatalogueEntry* CatalogueEntryFromData(LPARAM data);

// A command dialog request: "?file:3" asks for category "file", action 3. The action is the
// last character of the text read as a digit (anything else reads 0, so "?beep:0]" is action 0);
// the category is what stands before the first ':' (empty without one).
struct CommandRequest {
    std::string category;
    int action = 0;
    char actionCharacter = 0;
};
// False (and the request untouched) for an empty text or one without the leading '?'.
bool ParseCommandRequest(const char* text, CommandRequest& request);

// The text the "Frequently used commands" menu entry `command` stands for: a plain tag inserted as
// it is, or a request such as "?file:0" (the date and time entries ask for "?date:0", "?time:0";
// "Insert characters..." for "?insch:0"). Null for an id of no entry.
const char* FrequentCommandText(UINT command);
