#pragma once
// Conversion of documents of the older text format: a main file whose first byte is '{'
// holding the folder tree as line blocks, and one side file per folder holding its items
// (named after the document with the extension ".%03d"). The result is an ordinary document
// tree in the document's folder-tree view; COrbKeysDoc::ConvertLegacyDocument drives it.

#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

class CArchive;

// Reads one line of at most n + 2 bytes into line: CR LF ends it (both dropped), a lone CR or
// LF is data, the end of the file ends it. Returns the bytes taken.
int ReadLegacyLine(CArchive& ar, CString& line, int n);

// Reads the block of the tree item (already in the tree) and of its following siblings.
void ReadLegacyFolderTree(CArchive& ar, HTREEITEM treeItem);
// Reads one folder record into the tree item's folder; 0 when the item has none.
int ReadLegacyFolder(CArchive& ar, HTREEITEM treeItem);
// Reads the items of a folder from its side file into the folder and the document's registries.
void ConvertLegacyItems(CArchive& ar, HTREEITEM treeItem, int sideFileNumber);
// A new "New" node carrying a new folder, inserted under parent after insertAfter.
HTREEITEM CreateLegacySubfolderNode(CArchive& ar, HTREEITEM parent, HTREEITEM insertAfter);

// The side file of a document: ".ujd" at the end of the path (or nothing) becomes ".%03d".
CString LegacySideFilePath(const CString& documentPath, int sideFileNumber);
