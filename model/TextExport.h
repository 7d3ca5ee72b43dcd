#pragma once
// The text export: folders and their items written as plain text ("export.txt" in the program
// folder), which the shell then opens for the user to read, print or edit. MacroImportReader
// reads the same format back.
//
// The file is written in text mode, so every "\n" below reaches the disk as CR LF:
//   "\n************ Folder: <path> *************\n"     with ExportFolderName, before the items
//   name\t\t[text shortcut]\t\t[key text]\t\t[description]\t\t\n    one line per item
//   {macro}\n                                             with ExportMacro; "}" written as "\}"
//   \n                                                    ends the item
// A folder's path is the labels from the exported top folder down to it, joined with "/".
// The macro keeps its own CR LF line breaks, which text mode stores as CR CR LF.
//
// Tabs and line breaks inside the one-line fields would break the line format: they are written
// as blanks. Nothing else is escaped.

#include "fw/CString.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>

class CFolder;
class CStdioFile;
class FolderTree;

// Which fields the export writes; the item name always is.
enum ExportField : UINT {
    ExportTextShortcut = 0x01,
    ExportKeyShortcut = 0x02,
    ExportDescription = 0x04,
    ExportMacro = 0x08,
    ExportFolderName = 0x10,
    ExportAllFields = 0x1F,
};

// Writes one folder's header (ExportFolderName) and items. Throws the file's exceptions.
void ExportFolderItems(const CFolder& folder, CStdioFile& file, const CString& path, UINT fields);

// The folder of the tree item with its whole subtree; its path is parentPath + "/" + label
// (the label alone under an empty parentPath).
void ExportFolderSubtree(const FolderTree& tree, HTREEITEM item, CStdioFile& file, const CString& parentPath,
                         UINT fields);
// ExportFolderSubtree for the tree item and each of its following siblings, in tree order.
void ExportSiblings(const FolderTree& tree, HTREEITEM item, CStdioFile& file, const CString& parentPath,
                    UINT fields);

// The path of the export file: the program folder's "export.txt".
CString GetTextExportPath();

// The choices the export and the import ask of the user; tests put scripted answers here.
struct TextExportPrompts {
    // The fields to write; FALSE on Cancel.
    BOOL (*chooseFields)(UINT& fields);
    // The text file to import, owned by `owner`; FALSE on Cancel.
    BOOL (*chooseImportFile)(HWND owner, CString& path);
};
extern TextExportPrompts g_textExportPrompts;
void ResetTextExportPrompts();

// Where the export went, by the shell's answer to opening it: the status bar names the file when
// a program opened it; otherwise a message names it, so the user can find it (a fresh Wine prefix
// has no program for .txt files).
CString ExportWrittenText(const CString& path);
CString ExportNotOpenedText(const CString& path);
void ReportExportOpened(HWND owner, const CString& path, HINSTANCE shellResult);

// The export commands' common road: the fields are asked, the export file is written by
// `write` (given the open file and the fields) and opened with the shell, and where it went is
// said (ReportExportOpened). A file that cannot be created or written gives message 447 and is
// not opened. FALSE when the file was not written.
BOOL RunTextExport(HWND owner, const std::function<void(CStdioFile& file, UINT fields)>& write);

// "Export Macros...": the selected folder with its subtree; nothing without a selected folder.
BOOL ExportFolderText(HWND owner, const FolderTree& tree, HTREEITEM selected);
// "Export Text": every root folder of the document's tree with its subtree; nothing without a
// tree (no document window is active).
BOOL ExportDocumentText(HWND owner, const FolderTree* tree);
