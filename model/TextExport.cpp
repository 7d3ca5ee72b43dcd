/*
 * Writes folders and their items to the export file and hands it to the shell. RunTextExport owns
 * the file's life and the failure messages, while the two entry points only pass it a callback
 * that walks the tree. The walk is a mutual recursion: ExportFolderSubtree writes one folder and
 * gives its first child to ExportSiblings, which calls back for that child and each sibling after
 * it. The user's choices go through g_textExportPrompts, so they can be replaced.
 */
#include "model/TextExport.h"

#include "fw/FwPrompt.h"
#include "fw/CException.h"
#include "fw/CStdioFile.h"
#include "model/Folder.h"
#include "model/FolderTree.h"
#include "model/HotkeyText.h"
#include "model/Item.h"
#include "model/PathHelpers.h"
#include "platform/MainFrameLink.h"
#include "platform/Seams.h"
#include "res/resource.h"

#include <commdlg.h>

#include <new>

namespace {

// Ends every field, the last one included, so a single tab never counts as a field border.
const char kSeparator[] = "\t\t";

// A one-line field: its tabs and line breaks would start a new field or line when read back.
void AppendField(CString& line, const CString& text)
{
    // Only the text just added is cleaned; scanning from 0 would blank the separators of the
    // earlier fields.
    int start = line.GetLength();
    line += text;
    for (int i = start; i < line.GetLength(); ++i) {
        char ch = line[i];
        if (ch == '\t' || ch == '\r' || ch == '\n')
            line.SetAt(i, ' ');
    }
    line += kSeparator;
}

// An unwanted or empty field still gets its separator, so the fields after it keep their place. An
// item named a with only the description d becomes a, six tabs, d, two tabs.
void AppendOptionalField(CString& line, bool wanted, const CString& text)
{
    if (wanted && !text.IsEmpty())
        AppendField(line, text);
    else
        line += kSeparator;
}

CString ItemText(const CItem& item, UINT fields)
{
    CString text;
    AppendField(text, item.m_name);
    AppendOptionalField(text, fields & ExportTextShortcut, item.m_textShortcut);
    // A key shortcut of 0 means none and gives an empty field.
    CString keyText = item.m_keyShortcut ? GetHotkeyText(item.m_keyShortcut) : CString();
    AppendOptionalField(text, fields & ExportKeyShortcut, keyText);
    AppendOptionalField(text, fields & ExportDescription, item.m_description);
    if (fields & ExportMacro) {
        CString macro = item.m_macro;
        // Marks braces inside the macro so that they differ from the one that closes it: a}b is
        // written as {a\}b}.
        macro.Replace("}", "\\}");
        text += "\n{";
        text += macro;
        text += "}\n";
    }
    // With a macro this makes the empty line after the closing brace; without one it ends the
    // item's only line.
    text += '\n';
    return text;
}

// The default answer: every field, without asking.
BOOL AllFields(UINT& fields)
{
    fields = ExportAllFields;
    return TRUE;
}

BOOL OpenTextFileDialog(HWND owner, CString& path)
{
    // Must start empty, because the dialog takes its content as the initial file name.
    char buffer[MAX_PATH] = "";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Pairs of label and pattern, each ended by a zero; the literal's own terminator supplies the
    // second zero that closes the list.
    dialog.lpstrFilter = "Text Files (*.txt)\0*.txt\0";
    dialog.lpstrFile = buffer;
    dialog.nMaxFile = sizeof buffer;
    dialog.lpstrDefExt = "txt";
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetOpenFileNameA(&dialog))
        return FALSE;
    path = buffer;
    return TRUE;
}

void ShowExportFailed(HWND owner)
{
    char text[256] = "";
    // LoadStringA returns 0 when the resource has no such string; the built-in text then keeps the
    // message from being empty.
    if (!LoadStringA(GetModuleHandleA(nullptr), IDP_EXPORT_FAILED, text, sizeof text))
        lstrcpynA(text, "An unexpected error occured. Failed to export selected folder !", sizeof text);
    g_prompts.messageBox(owner, text, kProgramCaption, MB_OK | MB_ICONEXCLAMATION);
}

CString LoadedText(UINT id, const char* fallback)
{
    char text[256] = "";
    if (!LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text))
        lstrcpynA(text, fallback, sizeof text);
    return text;
}

} // namespace

CString ExportWrittenText(const CString& path)
{
    CString text;
    // The loaded string serves as the format, so a replacement in the resources must keep exactly
    // one %s for the path.
    text.Format(LoadedText(IDS_EXPORT_WRITTEN, "The export completed successfully to %s !"), path.GetString());
    return text;
}

CString ExportNotOpenedText(const CString& path)
{
    CString text;
    text.Format(LoadedText(IDP_EXPORT_NOT_OPENED,
                           "The export completed successfully to %s, but no program could open it !"),
                path.GetString());
    return text;
}

void ReportExportOpened(HWND owner, const CString& path, HINSTANCE shellResult)
{
    // ShellExecute reports success by a value above 32; the handle is only a number here.
    if (reinterpret_cast<INT_PTR>(shellResult) > 32) {
        ShowStatusText(ExportWrittenText(path));
        return;
    }
    g_prompts.messageBox(owner, ExportNotOpenedText(path), kProgramCaption, MB_OK | MB_ICONWARNING);
}

TextExportPrompts g_textExportPrompts = {AllFields, OpenTextFileDialog};

void ResetTextExportPrompts()
{
    g_textExportPrompts = {AllFields, OpenTextFileDialog};
}

// Writes this folder alone; subfolders are left to ExportFolderSubtree.
void ExportFolderItems(const CFolder& folder, CStdioFile& file, const CString& path, UINT fields)
{
    if (fields & ExportFolderName) {
        CString header = "\n************ Folder: ";
        header += path;
        header += " *************\n";
        file.WriteString(header);
    }
    for (const CItem* item : folder.m_items)
        file.WriteString(ItemText(*item, fields));
}

void ExportFolderSubtree(const FolderTree& tree, HTREEITEM item, CStdioFile& file, const CString& parentPath,
                         UINT fields)
{
    auto* folder = reinterpret_cast<const CFolder*>(tree.GetItemData(item));
    // A tree item whose data is 0 has no folder behind it: it writes no header or items, but its
    // text still becomes part of the path of the folders below it.
    CString label = folder ? folder->m_label : tree.GetItemText(item);
    CString path = parentPath.IsEmpty() ? label : parentPath + "/" + label;
    if (folder)
        ExportFolderItems(*folder, file, path, fields);
    // Comes after the folder's own items, so each parent stands before its children in the file.
    if (HTREEITEM child = tree.GetChildItem(item))
        ExportSiblings(tree, child, file, path, fields);
}

void ExportSiblings(const FolderTree& tree, HTREEITEM item, CStdioFile& file, const CString& parentPath,
                    UINT fields)
{
    for (; item; item = tree.GetNextSiblingItem(item))
        ExportFolderSubtree(tree, item, file, parentPath, fields);
}

CString GetTextExportPath()
{
    return GetProgramDirectory() + "export.txt";
}

BOOL RunTextExport(HWND owner, const std::function<void(CStdioFile& file, UINT fields)>& write)
{
    UINT fields = 0;
    // Asked before the file is opened, since modeCreate empties an earlier export; Cancel thus
    // leaves that one as it was.
    if (!g_textExportPrompts.chooseFields(fields))
        return FALSE;
    CString path = GetTextExportPath();
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        ShowExportFailed(owner);
        return FALSE;
    }
    try {
        write(file, fields);
        // Closed inside the try, so that an exception from the close is reported as a failed
        // export too, and before the shell is asked to open the file.
        file.Close();
    } catch (const CException&) {
        file.Abort();
        ShowExportFailed(owner);
        return FALSE;
    } catch (const std::bad_alloc&) {
        file.Abort();
        ShowExportFailed(owner);
        return FALSE;
    }
    // The result stays TRUE when no program opens the file, because it has been written by then;
    // ReportExportOpened tells the user the difference.
    ReportExportOpened(owner, path, g_system.shellExecute(nullptr, "Open", path, "", "", SW_SHOW));
    return TRUE;
}

BOOL ExportFolderText(HWND owner, const FolderTree& tree, HTREEITEM selected)
{
    if (!selected || !tree.GetItemData(selected))
        return FALSE;
    return RunTextExport(owner, [&](CStdioFile& file, UINT fields) {
        // The empty parent path makes paths start at the selected folder, even when it lies deeper
        // in the tree.
        ExportFolderSubtree(tree, selected, file, CString(), fields);
    });
}

BOOL ExportDocumentText(HWND owner, const FolderTree* tree)
{
    if (!tree)
        return FALSE;
    return RunTextExport(owner, [&](CStdioFile& file, UINT fields) {
        // With a null root item the loop ends at once, and an empty file is written and opened.
        ExportSiblings(*tree, tree->GetRootItem(), file, CString(), fields);
    });
}
