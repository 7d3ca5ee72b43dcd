// What other programs drop on the item list: file lists (each file becomes an item that opens it,
// after a shortcut is resolved), a text (an item opening it as an address), and dial-up entries.
// Dropped files are posted back to the view and made into items once the drop has returned.

#include "ui/OrbKeysView.h"

#include "fw/COleDropTarget.h"
#include "fw/CShellLink.h"
#include "model/Item.h"
#include "model/PathHelpers.h"
#include "ui/DroppedFile.h"
#include "ui/ListTransferRules.h"
#include "ui/LiveObjects.h"
#include "ui/Messages.h"
#include "ui/OrbKeysApp.h"

#include <shellapi.h>

#include <cstdlib>

namespace {

// Hands each OLE drag call for the list window straight to the view, which decides. It keeps a
// plain reference, which works because the view owns the target through m_dropTarget and so is
// there as long as the target is used.
class ItemListDropTarget : public COleDropTarget {
public:
    explicit ItemListDropTarget(COrbKeysView& view) : m_view(view) {}
    DWORD OnDragEnter(IDataObject* data, DWORD keyState, POINT point) override
    {
        return m_view.OnDragEnter(data, keyState, point);
    }
    DWORD OnDragOver(IDataObject* data, DWORD keyState, POINT point) override
    {
        return m_view.OnDragOver(data, keyState, point);
    }
    void OnDragLeave() override { m_view.OnDragLeave(); }
    BOOL OnDrop(IDataObject* data, DWORD effect, POINT point) override { return m_view.OnDrop(data, effect, point); }

private:
    COrbKeysView& m_view;
};

// The data of one format as a global memory medium; other media are released and skipped.
bool GetGlobalData(IDataObject* data, CLIPFORMAT format, STGMEDIUM& medium)
{
    // Asks for the whole content (index -1) as a global memory block. On true the caller owns the
    // medium and must call ReleaseStgMedium; on false nothing is left to release.
    FORMATETC etc = {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    medium = {};
    if (!data || FAILED(data->GetData(&etc, &medium)))
        return false;
    if (medium.tymed != TYMED_HGLOBAL || !medium.hGlobal) {
        ReleaseStgMedium(&medium);
        return false;
    }
    return true;
}

// Works for both ways a file list arrives, the medium of an OLE drop and the HDROP of
// WM_DROPFILES, because both are handles to the same kind of global block. The paths are copied
// out, so the block may be released as soon as this returns; a null or unlockable block gives an
// empty list.
std::vector<CString> FileListOf(HGLOBAL block)
{
    std::vector<CString> paths;
    const void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes)
        return paths;
    ReadDropFileList(bytes, GlobalSize(block), paths);
    GlobalUnlock(block);
    return paths;
}

// Compares without regard to case, so "C:\Tools\App.LNK" is treated like "app.lnk".
bool SameText(const CString& a, const char* b)
{
    return lstrcmpiA(a, b) == 0;
}

} // namespace

void COrbKeysView::RegisterDropTarget()
{
    m_dropTarget = std::make_unique<ItemListDropTarget>(*this);
    m_dropTarget->Register(m_hWnd);
}

DWORD COrbKeysView::OnDragEnter(IDataObject* data, DWORD keyState, POINT point)
{
    return OnDragOver(data, keyState, point);
}

DWORD COrbKeysView::OnDragOver(IDataObject*, DWORD keyState, POINT)
{
    // The dragged data is not looked at here: the effect shown depends on the keys held and the
    // lock alone, and whether the data is usable is found out in OnDrop.
    return DropEffectForKeys(keyState, theApp.IsLocked());
}

void COrbKeysView::OnDragLeave() {}

BOOL COrbKeysView::OnDrop(IDataObject* data, DWORD, POINT)
{
    // Formats are tried in a fixed order: a file list first, then text, then the dial-up search.
    // Data offering both files and text is therefore taken as files.
    if (theApp.IsLocked() || !data)
        return FALSE;
    STGMEDIUM medium;
    if (GetGlobalData(data, CF_HDROP, medium)) {
        PostDroppedFiles(FileListOf(medium.hGlobal));
        ReleaseStgMedium(&medium);
        return TRUE;
    }
    if (GetGlobalData(data, CF_TEXT, medium)) {
        CString text = ReadBlockText(medium.hGlobal);
        // The text has been copied into a CString, so the medium goes back before any message box
        // or sheet can hold up the drop.
        ReleaseStgMedium(&medium);
        if (!m_shownFolder)
            return TRUE;
        // The text becomes part of a macro, so it is tested before an item exists. The drop still
        // counts as taken: TRUE is returned and the dial-up search below is not tried on a refused
        // text.
        if (!IsTagSafeText(text)) {
            RefuseOutsideText(m_hWnd, text);
            return TRUE;
        }
        auto* item = new CItem;
        item->m_macro = WwwMacro(text);
        item->m_description = "Open URL";
        item->m_name = text;
        // RunNewItem takes the item over: it is added to the folder, or deleted when the sheet is
        // cancelled. The pointer must not be used after this call.
        RunNewItem(item);
        return TRUE;
    }
    // A dial-up entry travels in a format of the networking folder's own: any format whose text
    // names one makes its item.
    IEnumFORMATETC* formats = nullptr;
    if (FAILED(data->EnumFormatEtc(DATADIR_GET, &formats)) || !formats)
        return FALSE;
    // The formats are gathered first and the enumerator released, so it is not held open while the
    // sheet of a new item runs inside the loop below.
    std::vector<CLIPFORMAT> offered;
    FORMATETC etc;
    while (formats->Next(1, &etc, nullptr) == S_OK) {
        // The enumerator allocates the target device block with the task allocator and leaves
        // freeing it to the caller.
        if (etc.ptd)
            CoTaskMemFree(etc.ptd);
        offered.push_back(etc.cfFormat);
    }
    formats->Release();
    for (CLIPFORMAT format : offered) {
        if (!GetGlobalData(data, format, medium))
            continue;
        CString entry;
        const char* bytes = static_cast<const char*>(GlobalLock(medium.hGlobal));
        // The block's size goes along with the pointer because data in an unknown format need not
        // end in a zero byte.
        BOOL found = bytes && FindDialUpEntryName(bytes, GlobalSize(medium.hGlobal), entry);
        if (bytes)
            GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
        if (found)
            NewDialUpItem(entry);
    }
    return FALSE;
}

void COrbKeysView::OnDropFiles(HDROP drop)
{
    // FileListOf copies the paths before DragFinish frees the memory behind the handle, so the
    // posted objects do not depend on it.
    if (!theApp.IsLocked())
        PostDroppedFiles(FileListOf(reinterpret_cast<HGLOBAL>(drop)));
    // Refused or not, the drop is released.
    DragFinish(drop);
}

void COrbKeysView::PostDroppedFiles(const std::vector<CString>& paths)
{
    if (theApp.IsLocked())
        return;
    for (const CString& path : paths) {
        // Each path travels in its own heap object. Once posted it belongs to
        // OnDroppedFileMessage, which deletes it; when posting fails it is still owned here and is
        // deleted at once.
        auto* dropped = new CDroppedFile(path);
        if (!PostObjectMessage(dropped, m_hWnd, WM_DROPPED_FILE, 0))
            delete dropped;
    }
}

void COrbKeysView::OnDroppedFileMessage(WPARAM object)
{
    auto* posted = reinterpret_cast<CObject*>(object);
    // The pointer comes out of a message parameter, so it is checked against the live objects
    // before anything reads through it.
    if (!IsLiveObject(posted))
        return;
    // The properties sheet is modal and goes on dispatching messages, so further drops arrive
    // while one is being handled. With three files dropped, the first opens its sheet, the second
    // and third are queued by nested calls that return at once, and the loop below then takes them
    // in order.
    if (m_handlingDrop) {
        m_pendingDrops.push_back(posted);
        return;
    }
    m_handlingDrop = 1;
    m_pendingDrops.push_back(posted);
    while (!m_pendingDrops.empty()) {
        CObject* next = m_pendingDrops.front();
        m_pendingDrops.erase(m_pendingDrops.begin());
        // Tested again because a queued object may have gone while the sheet of an earlier file
        // was open.
        if (!IsLiveObject(next))
            continue;
        auto* dropped = dynamic_cast<CDroppedFile*>(next);
        if (dropped)
            OnDroppedFile(dropped->m_path);
        delete next;
    }
    m_handlingDrop = 0;
}

void COrbKeysView::OnDroppedFile(const CString& dropped)
{
    CString path = dropped;
    // A path without any dot, such as "C:\Tools", makes no item.
    int dot = path.ReverseFind('.');
    if (dot < 0)
        return;
    CString folder = GetDirectoryOfPath(path);
    CString extension = path.Mid(dot);
    CString iconPath;
    // An index of -1 means that no icon was chosen; the item's icon fields are then left as the
    // constructor set them.
    int iconIndex = -1;
    if (SameText(extension, ".lnk")) {
        CShellLink link;
        CString target;
        CString linkIcon;
        int linkIndex = 0;
        BOOL iconRead = FALSE;
        // When the shortcut cannot be loaded, path and extension stay those of the .lnk file, and
        // the item opens the shortcut itself.
        if (link.Load(path, target, linkIcon, linkIndex, iconRead)) {
            path = target;
            int targetDot = path.ReverseFind('.');
            extension = targetDot >= 0 ? path.Mid(targetDot) : CString();
            // An icon location holding a variable ("%SystemRoot%...") is not kept: the item
            // would show another icon wherever the variable differs.
            if (iconRead && linkIcon.Find('%') < 0) {
                iconPath = linkIcon;
                iconIndex = linkIndex;
            }
        }
    }
    if (!m_shownFolder)
        return;
    if (iconPath.IsEmpty() && SameText(extension, ".exe")) {
        // Called with index -1 and no arrays, ExtractIconExA returns the number of icons. A
        // program with three icons gets index 0 of its own file; with none, the index goes back to
        // -1, even if a shortcut had set it.
        UINT icons = ExtractIconExA(path, -1, nullptr, nullptr, 0);
        if (icons > 0 && icons != UINT(-1)) {
            iconPath = path;
            iconIndex = 0;
        } else {
            iconIndex = -1;
        }
    }
    // For "C:\Links\Office.DUN" the entry is "Office". Both name parts are allocated with malloc
    // and freed here; free accepts null, so a failed step needs no branch of its own.
    if (SameText(extension, ".DUN")) {
        // The phone book names its entries by title.
        char* name = GetFileNamePart(path);
        char* title = name ? StripExtension(name) : nullptr;
        CString entry = title ? CString(title) : CString();
        free(title);
        free(name);
        NewDialUpItem(entry);
        return;
    }
    if (!IsTagSafeText(path) || !IsTagSafeText(folder)) {
        RefuseOutsideText(m_hWnd, path);
        return;
    }
    char* fileName = GetFileNamePart(path);
    CString friendly = LookupFriendlyAppName(fileName ? CString(fileName) : path);
    free(fileName);
    DroppedFileNaming naming = NameDroppedFile(path, friendly);
    auto* item = new CItem;
    item->m_macro = OpenMacro(path, folder);
    item->m_name = naming.name;
    item->m_description = naming.description;
    if (iconIndex != -1) {
        item->m_iconFile = iconPath;
        item->m_iconIndex = iconIndex;
    }
    RunNewItem(item);
}

CString COrbKeysView::LookupFriendlyAppName(const CString& fileName)
{
    // The name has to be a single key component. The caller passes the whole path when it finds no
    // file name, and a backslash in it would lead to a different key.
    if (fileName.IsEmpty() || fileName.Find('\\') >= 0)
        return CString();
    HKEY key = nullptr;
    CString subKey = "Applications\\" + fileName + "\\shell";
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    char value[261] = {};
    DWORD size = 260;
    DWORD type = 0;
    LONG status = RegQueryValueExA(key, "FriendlyCache", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return CString();
    // A registry string may be stored without its terminator, so one is set here. The buffer has
    // one byte more than the 260 offered to the query: 11 bytes read put the zero at index 11, a
    // full 260 put it at index 260, the last one.
    value[size < 260 ? size : 260] = '\0';
    return CString(value);
}
