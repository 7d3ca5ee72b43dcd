#pragma once
// DocumentScanner: checks the shape of document bytes without building anything.
//
// Opening must tell a current document from the older layout without a rectangle by content,
// not by its first byte (a current file whose frame's left edge has the low byte 6 starts like
// the older layout), and every reader wants to know that a file or clipboard block holds whole
// records before it enters a single item into the program's registries. The scanner walks the
// records as the readers would, checking every length and count against the bytes that remain
// and limiting folder nesting.

#include <windows.h>

#include <cstddef>

// How a document file is laid out.
enum DocumentLayout : int {
    LegacyTextLayout = 0,     // the old line-oriented text format (first byte '{')
    CurrentLayout = 1,        // frame rectangle, then the folder tree
    NoRectangleLayout = 3,    // the folder tree alone (first byte 6)
};

// Deepest folder nesting any reader accepts.
constexpr int kMaxFolderDepth = 256;

// TRUE when the bytes are exactly one document of that layout (layouts 1 and 3).
bool ScanDocument(const BYTE* data, size_t size, DocumentLayout layout);
// The length of the one document of that layout the bytes begin with (more bytes may follow), or
// 0 when they begin with none.
size_t ScanDocumentPrefix(const BYTE* data, size_t size, DocumentLayout layout);
// The layout to read the bytes with: current when they parse to the end as such; otherwise
// the older layouts by their first byte; current for anything else (its read then fails).
DocumentLayout DetectDocumentLayout(const BYTE* data, size_t size);
// TRUE when the bytes begin with one folder node ("ORB_CFolder"; more bytes may follow).
bool ScanFolderBlock(const BYTE* data, size_t size);
// TRUE when the bytes begin with a count and that many item records ("ORB_CItem", templates).
bool ScanItemBlock(const BYTE* data, size_t size);
