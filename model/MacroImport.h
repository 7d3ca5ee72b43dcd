#pragma once
// The "Import Macros" command's road: a text file of the export format read into the active
// document below the selected folder, as new folders and items.
//
// Folder records are placed by their depth: a path one level deeper than the one before is its
// child, one of equal depth its sibling, a shorter one climbs back up. A file without folder
// headers puts every item into the selected folder. Whatever happens, the import ends with the
// application state active, the item list rebuilt and the document marked modified.

#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

class CFolder;
class COrbKeysDoc;
class FolderTree;
class MacroImportReader;

// What the import needs of the document window; the folder-tree view adapts itself, tests record.
class MacroImportHost {
public:
    virtual ~MacroImportHost() = default;
    virtual COrbKeysDoc& Document() = 0;
    virtual FolderTree& Tree() = 0;
    virtual HWND Owner() = 0;                             // of the file dialog and the messages
    virtual void EnsureVisible(HTREEITEM item) = 0;
    virtual void RedrawTree() = 0;
    virtual void UpdatePreviewPane() = 0;                 // the item list's selection
    virtual void ShowFolderItems(CFolder* folder) = 0;    // the folder the item list shows
    virtual void RefreshList() = 0;
};

// The whole command, starting at the given tree item (the selected folder's).
void ImportMacros(MacroImportHost& host, HTREEITEM start);

// How placing the records of a read file ended.
enum class ImportPlacement {
    Done,
    Stopped,   // a climb past the top of the tree, or a node the tree refused; earlier folders stay
};

// Places the folder records below `start` (or, without folder headers, every item into the
// start folder) and enters every item into the document.
ImportPlacement PlaceImportedRecords(MacroImportHost& host, HTREEITEM start, const MacroImportReader& reader);
