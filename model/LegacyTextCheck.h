#pragma once
// A look at the bytes of a file that starts like a document of the older text format, before the
// user is asked to convert it and before anything is built: only text of that format is converted.
// A binary document whose first byte happens to be '{' (a frame whose left edge is 123) would
// otherwise become a tree of junk folders, marked modified, and the next save would write it over
// the user's real file.

#include <windows.h>

#include <cstddef>

enum LegacyTextVerdict {
    LegacyTextReadable,
    LegacyTextHasZeroBytes,      // binary content
    LegacyTextNoOpeningBlock,    // the first line is not "{"
    LegacyTextBadNumber,         // a line the format keeps a number in holds something else
};

// Walks the folder blocks of the main file as the converter reads them (same line limits, same
// markers, ending quietly where the converter ends quietly) without building anything.
LegacyTextVerdict CheckLegacyText(const BYTE* data, size_t size);

// What the user is told about a verdict other than LegacyTextReadable.
const char* LegacyTextProblem(LegacyTextVerdict verdict);
