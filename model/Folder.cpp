/*
 * Moves a folder and the items it owns between memory and an archive, and tears them down again.
 * StoreRecord and LoadRecord walk the same fields in the same order, with the items last behind
 * their count. Loading needs a COrbKeysDoc on the archive, since LoadItems enters each item there
 * as soon as it is read. The folder owns the pointers in m_items: the destructor and a failed load
 * both take items out of the registries before deleting them.
 */
#include "model/Folder.h"

#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "model/Item.h"
#include "model/ItemRegistries.h"
#include "model/OrbKeysDoc.h"
#include "model/Scramble.h"
#include "model/FolderTree.h"

#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(CFolder, CObject, 1)

namespace {

// GetSystemDirectoryA gives 0 on failure and the needed size when the buffer is too small, so both
// cases fall back to the bare file name.
CString DefaultIconFile()
{
    char folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return "shell32.dll";
    return CString(folder) + "\\shell32.dll";
}

[[noreturn]] void ThrowDamaged(CArchive& ar, int cause = CArchiveException::badIndex)
{
    CFile* file = ar.GetFile();
    throw CArchiveException(cause, file ? file->GetFilePath() : CString());
}

// The font is stored as the raw 60 bytes of LOGFONTA, so its memory layout is part of the record
// format.
void StoreFont(CArchive& ar, const LOGFONTA& font)
{
    ar.Write(&font, sizeof font);
}

void LoadFont(CArchive& ar, LOGFONTA& font)
{
    font = LOGFONTA{};
    if (ar.Read(&font, sizeof font) != sizeof font)
        ThrowDamaged(ar, CArchiveException::endOfFile);
    // The 32 face-name bytes come straight from the data and may hold no terminator; the last one
    // is forced to zero so that string functions stop inside the array.
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
}

COrbKeysDoc* DocumentOf(CArchive& ar)
{
    auto* document = dynamic_cast<COrbKeysDoc*>(ar.m_pDocument);
    if (!document)
        ThrowDamaged(ar, CArchiveException::genericException);
    return document;
}

// Each item record takes at least kMinItemRecordBytes, so a count beyond what the whole data
// could hold is damage, found before the first record is built.
void CheckItemCount(CArchive& ar, int count)
{
    CFile* file = ar.GetFile();
    ULONGLONG available = file ? file->GetLength() : 0;
    // The cast widens before multiplying, so a large count cannot wrap. With 1000 bytes, 13 items
    // pass (962) and 14 do not (1036). The limit is the whole file length, not what remains, and
    // without a file only a count of 0 passes.
    if (count < 0 || static_cast<ULONGLONG>(count) * kMinItemRecordBytes > available)
        ThrowDamaged(ar);
}

} // namespace

CFolder::CFolder() : m_iconFile(DefaultIconFile())
{
    m_textShortcutFont = NewFolderFont();
    m_descriptionFont = m_textShortcutFont;
    m_macroFont = m_textShortcutFont;
}

CFolder::~CFolder()
{
    try {
        if (m_largeIcon)
            DestroyIcon(m_largeIcon);
        if (m_smallIcon)
            DestroyIcon(m_smallIcon);
        // Two passes: every item leaves GlobalItemList and the gesture candidates before the first
        // one is deleted.
        for (CItem* item : m_items) {
            GlobalItemList.Remove(item);
            DropGestureCandidate(item);
        }
        for (CItem* item : m_items)
            delete item;
    } catch (...) {
        // A folder goes away during clean-up of all kinds; nothing here may stop that.
    }
}

void CFolder::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreRecord(ar);
        return;
    }
    LoadRecord(ar);
}

void CFolder::StoreRecord(CArchive& ar)
{
    ar << m_label << m_description << m_iconFile << m_iconIndex << m_passwordEnabled
       << ScrambleText(m_password) << m_appMode;
    m_appTitles.Serialize(ar);
    StoreFont(ar, m_textShortcutFont);
    StoreFont(ar, m_descriptionFont);
    StoreFont(ar, m_macroFont);
    ar << m_treeState << static_cast<int>(m_items.size());
    for (CItem* item : m_items)
        item->Serialize(ar);
}

void CFolder::LoadRecord(CArchive& ar)
{
    // Called only for its exception: without a suitable document the load stops before any field
    // is overwritten.
    DocumentOf(ar);
    CString scrambled;
    ar >> m_label >> m_description >> m_iconFile >> m_iconIndex >> m_passwordEnabled >> scrambled >> m_appMode;
    m_password = UnscrambleText(scrambled);
    m_appTitles.Serialize(ar);
    LoadFont(ar, m_textShortcutFont);
    LoadFont(ar, m_descriptionFont);
    LoadFont(ar, m_macroFont);
    ar >> m_treeState;
    LoadItems(ar);
}

// Items enter the folder and the document's registries one by one as they are read; when a
// later record turns out damaged, those already entered are taken out again and deleted, so
// no half-read folder leaves an item the matcher or the scheduler could still reach.
void CFolder::LoadItems(CArchive& ar)
{
    // Expects an empty folder: reading appends to m_items, and a failure deletes everything in it.
    COrbKeysDoc* document = DocumentOf(ar);
    int count = 0;
    ar >> count;
    CheckItemCount(ar, count);
    try {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_unique<CItem>(CItem::ForReading{});
            item->Serialize(ar);
            item->m_folder = this;
            // The item joins m_items before EnterItem, so that the handler below also covers an
            // item whose EnterItem throws. LeaveItem may therefore get an item that was not fully
            // entered.
            m_items.push_back(item.release());
            document->EnterItem(m_items.back());
        }
    } catch (...) {
        for (CItem* item : m_items)
            document->LeaveItem(item);
        for (CItem* item : m_items)
            delete item;
        // Emptied so that the destructor does not delete the same items again.
        m_items.clear();
        throw;
    }
}

BOOL CFolder::CopyPropertiesToSubfolders(FolderTree& tree)
{
    // The recursion starts from each child folder's own m_treeItem, which must therefore be the
    // handle of its node.
    for (HTREEITEM child = tree.GetChildItem(m_treeItem); child; child = tree.GetNextSiblingItem(child)) {
        auto* folder = reinterpret_cast<CFolder*>(tree.GetItemData(child));
        // A node without a folder is skipped together with its subtree.
        if (!folder)
            continue;
        folder->m_appMode = m_appMode;
        // Titles add up on the way down, because the child passes on its extended list: with "a"
        // here, "b" in the child and "c" in the grandchild, the grandchild ends with "c", "b",
        // "a".
        folder->m_appTitles.AddTail(m_appTitles);
        folder->m_textShortcutFont = m_textShortcutFont;
        folder->m_descriptionFont = m_descriptionFont;
        folder->m_macroFont = m_macroFont;
        if (tree.ItemHasChildren(child))
            folder->CopyPropertiesToSubfolders(tree);
    }
    return TRUE;
}

HICON CFolder::GetIcon()
{
    if (m_largeIcon)
        DestroyIcon(m_largeIcon);
    m_largeIcon = nullptr;
    return nullptr;
}

// The font is created only so that GDI fills in a LOGFONTA, then deleted. If creation fails, the
// result is all zeros.
LOGFONTA NewFolderFont()
{
    LOGFONTA font = {};
    HFONT handle = CreateFontA(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, PROOF_QUALITY, 0, "MS Sans Serif");
    if (!handle)
        return font;
    GetObjectA(handle, sizeof font, &font);
    DeleteObject(handle);
    return font;
}
