/*
 * Turns a document of the old line-based text format into folders and items in the document's
 * tree. The main file is read strictly in order, and a folder record that announces a child or a
 * sibling only adds an empty node for it; the walk in ReadFolderTreeAt then finds that node and
 * fills it from the next block. Each folder's items come from a separate side file, so reading
 * them does not move the position in the main file. Fields have no names or lengths, so every line
 * must be consumed, even unused ones, or all later fields shift.
 */
#include "model/LegacyConverter.h"

#include "fw/FwPrompt.h"
#include "platform/OsVersion.h"
#include "platform/Seams.h"
#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "model/Folder.h"
#include "model/Item.h"
#include "model/ItemIndex.h"
#include "model/ItemRegistries.h"
#include "model/LegacyMacroUpgrade.h"
#include "model/OrbKeysDoc.h"
#include "model/FolderTree.h"

#include <cstdlib>
#include <memory>

namespace {

// Line limits of the old format.
constexpr int kPathLine = 1022;
constexpr int kNumberLine = 16;
constexpr int kShortLine = 200;
constexpr int kLabelLine = 256;
constexpr int kMarkerLine = 2;
// One character, to which ReadLegacyLine adds two bytes for CR LF, so a brace line is taken whole
// in three bytes.
constexpr int kBlockLine = 1;
constexpr int kItemFieldLine = 20;
constexpr int kItemTextLine = 10240;
constexpr int kDescriptionLine = 2000;

// A folder nested deeper than any reader accepts ends the conversion.
struct TooDeep {};

COrbKeysDoc& DocumentOf(CArchive& ar)
{
    auto* document = dynamic_cast<COrbKeysDoc*>(ar.m_pDocument);
    // The other helpers use the document and its tree without a test of their own, relying on this
    // throw.
    if (!document || !document->GetFolderTree())
        throw CArchiveException(CArchiveException::genericException, CString());
    return *document;
}

FolderTree& TreeOf(CArchive& ar)
{
    return *DocumentOf(ar).GetFolderTree();
}

CString Line(CArchive& ar, int n)
{
    CString line;
    ReadLegacyLine(ar, line, n);
    return line;
}

// Text that is no number gives 0, and so does the end of the file, which reads as empty lines.
int NumberLine(CArchive& ar, int n)
{
    return atoi(Line(ar, n));
}

void SkipLines(CArchive& ar, int count, int n)
{
    for (int i = 0; i < count; ++i)
        Line(ar, n);
}

void ShowConversionError()
{
    g_prompts.messageBox(nullptr, "Conversion error !", kProgramCaption,
                         MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | TopmostMessageBoxFlag());
}

// A version line begins with a digit and holds a number between 10 and 2000 (both excluded).
int VersionOf(const CString& line)
{
    if (line.IsEmpty() || line[0] < '0' || line[0] > '9')
        return 0;
    int number = atoi(line);
    return number > 10 && number < 2000 ? number : 0;
}

// The groups add up with the version and are tested in the order they stand in the file, which is
// why 104 comes before 103. Version 0 reads nothing, version 104 reads 4 + 11 + 1 lines, and
// version 105 reads 4 + 11 + 6 + 1.
void ReadVersionedGroups(CArchive& ar, CFolder& folder, int version)
{
    if (version > 10) {
        SkipLines(ar, 3, kPathLine);
        SkipLines(ar, 1, kNumberLine);
    }
    if (version > 100) {
        SkipLines(ar, version > 102 ? 4 : 3, kPathLine);
        SkipLines(ar, 2, kNumberLine);
        SkipLines(ar, 5, kShortLine);
    }
    if (version > 104) {
        for (int i = 0; i < 5; ++i)
            folder.m_appTitles.AddTail(Line(ar, kPathLine));
        folder.m_appMode = static_cast<WORD>(NumberLine(ar, kNumberLine));
    }
    if (version > 103)
        folder.m_treeState = NumberLine(ar, kPathLine);
}

// The old waits and pause spelled their argument into the tag name.
CString UpgradedMacro(CString macro, CItem& item)
{
    macro.Replace("<w500>", "<wx>(500)");
    macro.Replace("<w100>", "<wx>(100)");
    macro.Replace("<w50>", "<wx>(50)");
    macro.Replace("<pause>", "<pause>(-1,-1)");
    // Only a change made by this call stamps the item as modified. A tag without its "(" throws
    // from here, up to the catch in ConvertLegacyItems.
    if (UpgradeLegacyMacro(macro))
        item.m_modified = CTime(g_clock.now());
    // This has to follow the upgrade, which is what turns <execapp> into <execappexe>.
    macro.Replace("<execappexe>", "<open>");
    return macro;
}

// The key goes into the low word and the modifiers into the high word, with Shift 1, Ctrl 2 and
// Alt 4: Ctrl+Shift with key 0x74 gives 0x00030074.
DWORD KeyShortcutOf(int ctrl, int alt, int shift, int virtualKey)
{
    DWORD modifiers = (ctrl ? 2 : 0) | (alt ? 4 : 0) | (shift ? 1 : 0);
    return (static_cast<DWORD>(virtualKey) & 0xFFFF) | (modifiers << 16);
}

std::unique_ptr<CItem> ReadLegacyItem(CArchive& side, CFolder* folder)
{
    auto item = std::make_unique<CItem>();
    item->m_folder = folder;
    item->SetTextShortcut(Line(side, kItemTextLine));
    item->m_macro = UpgradedMacro(Line(side, kItemTextLine), *item);
    item->m_description = Line(side, kDescriptionLine);
    item->m_name = item->GetTextShortcut();
    if (item->m_name.IsEmpty())
        item->m_name = item->m_description.Left(30);
    int flags = NumberLine(side, kItemFieldLine);
    item->m_passTextThroughClipboard = (flags & 1) ? 1 : 0;
    item->m_autoExpand = (flags & 2) ? 1 : 0;
    item->m_canBePartOfWord = (flags & 4) ? 1 : 0;
    item->m_playbackSpeed = NumberLine(side, kItemFieldLine);
    SkipLines(side, 1, kItemFieldLine);
    // These go into locals because C++ does not fix the order in which arguments are evaluated,
    // and the lines must be read in file order.
    int ctrl = NumberLine(side, kShortLine);
    int alt = NumberLine(side, kShortLine);
    int shift = NumberLine(side, kShortLine);
    SkipLines(side, 1, kShortLine);
    item->m_keyShortcut = KeyShortcutOf(ctrl, alt, shift, NumberLine(side, kShortLine));
    return item;
}

} // namespace

int ReadLegacyLine(CArchive& ar, CString& line, int n)
{
    line.Empty();
    int taken = 0;
    char byte = 0;
    // A line over the limit is not skipped to its end; the rest is read as the next line. With n =
    // 1, "ab" and its CR are taken and the LF starts the following line. A blank line returns 2
    // and the end of the file 0, though both leave the line empty.
    while (taken < n + 2 && ar.Read(&byte, 1) == 1) {
        ++taken;
        if (byte == '\n' && line.GetLength() > 0 && line[line.GetLength() - 1] == '\r') {
            line.Delete(line.GetLength() - 1);
            break;
        }
        line += byte;
    }
    return taken;
}

CString LegacySideFilePath(const CString& documentPath, int sideFileNumber)
{
    CString path = documentPath;
    // Lowering the whole path makes the extension test ignore case: "C:\Docs\My.UJD" with number 7
    // gives "c:\docs\my.007".
    path.MakeLower();
    int length = path.GetLength();
    if (length >= 4 && path.Right(4) == ".ujd")
        path = path.Left(length - 4);
    CString extension;
    extension.Format(".%03d", sideFileNumber);
    return path + extension;
}

HTREEITEM CreateLegacySubfolderNode(CArchive& ar, HTREEITEM parent, HTREEITEM insertAfter)
{
    FolderTree& tree = TreeOf(ar);
    auto* folder = new CFolder;
    // A top-level node has no parent item, so null stands for the root here.
    HTREEITEM node = tree.InsertItem("New", 0, 1, parent ? parent : TVI_ROOT, insertAfter);
    if (!node) {
        delete folder;
        return nullptr;
    }
    folder->m_treeItem = node;
    tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(folder));
    return node;
}

void ConvertLegacyItems(CArchive& ar, HTREEITEM treeItem, int sideFileNumber)
{
    COrbKeysDoc& document = DocumentOf(ar);
    auto* folder = reinterpret_cast<CFolder*>(TreeOf(ar).GetItemData(treeItem));
    CFile* mainFile = ar.GetFile();
    CFile file;
    // A side file that cannot be opened leaves the folder without items and shows no message.
    if (!folder || !mainFile || !file.Open(LegacySideFilePath(mainFile->GetFilePath(), sideFileNumber),
                                           CFile::modeRead | CFile::shareDenyWrite))
        return;
    try {
        CArchive side(&file, CArchive::load, 4096);
        CString marker = Line(side, kItemFieldLine);
        for (bool first = true; marker[0] == 'y'; first = false) {
            std::unique_ptr<CItem> item = ReadLegacyItem(side, folder);
            if (first)
                SkipLines(side, 4, kItemFieldLine);
            // The next marker is read before the index is asked, so that the continue below goes
            // on to the next item instead of testing the old marker again.
            marker = Line(side, kItemFieldLine);
            // A declined clash prompt drops this item only; the rest of the file still counts.
            if (!document.m_itemIndex->AddItem(item->GetTextShortcut(), item.get()))
                continue;
            folder->m_items.push_back(item.get());
            GlobalItemList.AddTail(item.get());
            if (item->m_keyShortcut != 0)
                document.m_keyShortcutMap[item->m_keyShortcut] = item.get();
            item.release();
        }
    } catch (...) {
        // Items filed before the failure stay, and the caller goes on with the main file.
        ShowConversionError();
    }
}

int ReadLegacyFolder(CArchive& ar, HTREEITEM treeItem)
{
    FolderTree& tree = TreeOf(ar);
    auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(treeItem));
    if (!folder)
        return 0;
    CString first = Line(ar, kPathLine);
    int version = VersionOf(first);
    // Without a version line, the first line already is the icon file and must not be read again.
    folder->m_iconFile = version ? Line(ar, kPathLine) : first;
    folder->m_iconIndex = NumberLine(ar, kNumberLine);
    folder->m_legacyFileNumber = NumberLine(ar, kNumberLine);
    ReadVersionedGroups(ar, *folder, version);
    folder->m_label = Line(ar, kLabelLine);
    tree.SetItemImage(treeItem, 0, 1);
    tree.SetItemText(treeItem, folder->m_label);
    ConvertLegacyItems(ar, treeItem, folder->m_legacyFileNumber);
    // Only the node is made here; its block comes later in the main file, after this record.
    if (Line(ar, kMarkerLine)[0] == 'y')
        CreateLegacySubfolderNode(ar, treeItem, TVI_LAST);
    if (Line(ar, kMarkerLine)[0] == 'y')
        CreateLegacySubfolderNode(ar, tree.GetParentItem(treeItem), TVI_LAST);
    return 1;
}

namespace {

void ReadFolderTreeAt(CArchive& ar, HTREEITEM treeItem, int depth)
{
    FolderTree& tree = TreeOf(ar);
    for (HTREEITEM node = treeItem; node; node = tree.GetNextSiblingItem(node)) {
        // A missing brace ends this level quietly. Nodes already announced but not yet read stay
        // in the tree as "New" with an empty folder.
        if (Line(ar, kBlockLine) != "{")
            return;
        ReadLegacyFolder(ar, node);
        if (HTREEITEM child = tree.GetChildItem(node)) {
            if (depth >= kMaxFolderDepth) {
                // The child just announced is removed before the throw, while the folders
                // converted so far stay in the tree.
                DocumentOf(ar).DeleteFolderTree(tree, child, TRUE);
                throw TooDeep();
            }
            ReadFolderTreeAt(ar, child, depth + 1);
        }
        if (Line(ar, kBlockLine) != "}")
            return;
    }
}

} // namespace

void ReadLegacyFolderTree(CArchive& ar, HTREEITEM treeItem)
{
    ReadFolderTreeAt(ar, treeItem, 1);
}

void COrbKeysDoc::ConvertLegacyDocument(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    m_converted = 1;
    FolderTree& tree = RequireTree(ar);
    auto* folder = new CFolder;
    // The walk fills nodes that already exist, so the first one is made by hand. Its label is
    // replaced by the first record, or stays "Empty" when the file does not open with "{".
    HTREEITEM root = tree.InsertItem("Empty", 0, 1, TVI_ROOT, TVI_LAST);
    folder->m_label = "Empty";
    folder->m_treeItem = root;
    tree.SetItemData(root, reinterpret_cast<DWORD_PTR>(folder));
    try {
        ReadLegacyFolderTree(ar, root);
    } catch (const TooDeep&) {
        ShowConversionError();
    }
    // This is reached after a conversion cut short by TooDeep as well, so a partial result also
    // counts as modified.
    SetModifiedFlag(TRUE);
}
