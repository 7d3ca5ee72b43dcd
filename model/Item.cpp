/*
 * Implements an item: its record, its place in the text-shortcut map, the tasks and mouse
 * activation it owns, and the pool its memory comes from. Loading takes the item out of the map,
 * reads the whole record, and files it again only if it is not a template. Changes to the task
 * list go through AddTask, RemoveTask and DeleteTasks, which keep m_taskCount equal to the list's
 * size and report the change with NoteItemChange. The pool is shared by all items and is touched
 * only under its lock.
 */
#include "model/Item.h"

#include "model/TagSyntax.h"
#include "fw/CArchive.h"
#include "fw/CArchiveException.h"
#include "fw/CFile.h"
#include "model/ItemChanges.h"
#include "model/ItemRegistries.h"
#include "model/MouseActiveItem.h"
#include "model/RecordTime.h"
#include "model/ScheduleItem.h"
#include "model/Scramble.h"

#include <algorithm>
#include <memory>
#include <new>

IMPLEMENT_SERIAL(CItem, CObject, 1)

namespace {

// Asked once: every item starts with it, and opening a document makes every item anew.
const CString& DefaultIconFile()
{
    static const CString path = [] {
        char folder[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return CString("shell32.dll");
        return CString(folder) + "\\shell32.dll";
    }();
    return path;
}

[[noreturn]] void ThrowDamaged(CArchive& ar)
{
    CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::badIndex, file ? file->GetFilePath() : CString());
}

// A count the data cannot hold marks a damaged record; checking it up front keeps a corrupt
// count from reading the following records as tasks.
void CheckTaskCount(CArchive& ar, int count)
{
    // The sign is tested first, because the cast below would turn -1 into a huge number.
    if (count < 0)
        ThrowDamaged(ar);
    CFile* file = ar.GetFile();
    const ULONGLONG available = file ? file->GetLength() : 0;
    // Compares with the whole file length, not what is left; without a file only a count of 0
    // passes.
    if (static_cast<ULONGLONG>(count) * CScheduleItem::kMinRecordSize > available)
        ThrowDamaged(ar);
}

// Blocks of kSlotsPerBlock item slots. Each slot starts with the address of its block, so a slot
// finds its way back; a block with free slots sits in the list of open blocks, and goes back to
// the heap once its last item is deleted (one emptied block is kept, so that making and deleting
// a single item does not call the heap each time).
struct ItemBlock;

// The alignment pads the header to 16 bytes, which keeps the item behind it 16-byte aligned. While
// a slot is free, the same first bytes hold the link to the next free slot instead of the block.
struct alignas(16) ItemSlotHeader {
    ItemBlock* block;
};

constexpr size_t kSlotsPerBlock = 256;
// Rounds up to a multiple of 16 so that the next slot is aligned too: a CItem of 200 bytes would
// need 216, giving 231 / 16 = 14 and a slot of 224.
constexpr size_t kSlotSize = (sizeof(ItemSlotHeader) + sizeof(CItem) + 15) / 16 * 16;

// Between calls, used plus the length of the free list equals carved, and TakeSlot relies on that
// to stay inside the array.
struct ItemBlock {
    ItemBlock* previousOpen = nullptr;   // the list of blocks with a free slot
    ItemBlock* nextOpen = nullptr;
    void* firstFree = nullptr;           // free slots, each holding the next
    size_t used = 0;
    size_t carved = 0;                   // slots handed out at least once
    alignas(16) unsigned char slots[kSlotsPerBlock * kSlotSize];
};

// A full block is in neither list here and is reachable only through the headers of its slots. The
// spare block is not in the open list either.
struct ItemPool {
    SRWLOCK lock = SRWLOCK_INIT;
    ItemBlock* open = nullptr;
    ItemBlock* spare = nullptr;          // one empty block kept back
};

ItemPool& Pool()
{
    static ItemPool pool;   // trivially destroyed: items deleted at exit still find it
    return pool;
}

void LinkOpen(ItemPool& pool, ItemBlock* block)
{
    block->previousOpen = nullptr;
    block->nextOpen = pool.open;
    if (pool.open)
        pool.open->previousOpen = block;
    pool.open = block;
}

// A block without a predecessor is taken to be the head of the list, so this must be called only
// for a block that is linked.
void UnlinkOpen(ItemPool& pool, ItemBlock* block)
{
    if (block->previousOpen)
        block->previousOpen->nextOpen = block->nextOpen;
    else
        pool.open = block->nextOpen;
    if (block->nextOpen)
        block->nextOpen->previousOpen = block->previousOpen;
    block->previousOpen = block->nextOpen = nullptr;
}

// The caller holds the pool lock. Running out of memory is reported as null, not thrown, so that
// the caller can release the lock first.
void* TakeSlot(ItemPool& pool)
{
    ItemBlock* block = pool.open;
    if (!block) {
        // The kept block is reused before the heap is asked. A new block's slots stay unwritten
        // until they are carved.
        block = pool.spare ? pool.spare : new (std::nothrow) ItemBlock;
        if (!block)
            return nullptr;
        pool.spare = nullptr;
        LinkOpen(pool, block);
    }
    unsigned char* slot;
    if (block->firstFree) {
        slot = static_cast<unsigned char*>(block->firstFree);
        // The link has to be read before the header is written below, because both occupy the same
        // bytes.
        block->firstFree = *reinterpret_cast<void**>(slot);
    } else {
        // With no free slots, carved equals used, and an open block has used below 256, so the
        // index is in range. With carved at 3 this takes the slot at 3 * kSlotSize and leaves 4.
        slot = block->slots + block->carved++ * kSlotSize;
    }
    // A full block leaves the open list, so the head of that list has room whenever there is one.
    if (++block->used == kSlotsPerBlock)
        UnlinkOpen(pool, block);
    reinterpret_cast<ItemSlotHeader*>(slot)->block = block;
    return slot + sizeof(ItemSlotHeader);
}

// The caller holds the pool lock. The header in front of the object still names the block, since
// it lies outside the item's own memory.
void GiveSlotBack(ItemPool& pool, void* object)
{
    unsigned char* slot = static_cast<unsigned char*>(object) - sizeof(ItemSlotHeader);
    ItemBlock* block = reinterpret_cast<ItemSlotHeader*>(slot)->block;
    // Compares the count before the decrement: a block that was full was unlinked and becomes
    // available again with this slot.
    if (block->used-- == kSlotsPerBlock)
        LinkOpen(pool, block);
    // The emptied block becomes the spare and the previous spare is freed. Resetting firstFree and
    // carved makes it hand out slots from the start again, so this slot need not join the free
    // list.
    if (block->used == 0) {
        UnlinkOpen(pool, block);
        ItemBlock* dropped = pool.spare;
        pool.spare = block;
        block->firstFree = nullptr;
        block->carved = 0;
        delete dropped;
        return;
    }
    *reinterpret_cast<void**>(slot) = block->firstFree;
    // The slot becomes the head of the free list and is the next one taken from this block.
    block->firstFree = slot;
}

}  // namespace

void* CItem::operator new(size_t size)
{
    // The pool's slots fit exactly a CItem. A derived class of another size uses the heap, and
    // operator delete makes the same size test to return memory to where it came from.
    if (size != sizeof(CItem))
        return ::operator new(size);
    ItemPool& pool = Pool();
    AcquireSRWLockExclusive(&pool.lock);
    void* object = TakeSlot(pool);
    ReleaseSRWLockExclusive(&pool.lock);
    // Thrown only after the lock is released; a throw while holding it would block the next
    // allocation for good.
    if (!object)
        throw std::bad_alloc();
    return object;
}

void CItem::operator delete(void* object, size_t size) noexcept
{
    if (!object)
        return;
    if (size != sizeof(CItem)) {
        ::operator delete(object);
        return;
    }
    ItemPool& pool = Pool();
    AcquireSRWLockExclusive(&pool.lock);
    GiveSlotBack(pool, object);
    ReleaseSRWLockExclusive(&pool.lock);
}

CItem::CItem()
    : m_created(CTime::GetCurrentTime()),
      m_modified(m_created),
      m_iconFile(DefaultIconFile())
{
}

// Leaves out the default icon file, because the record about to be read supplies one.
CItem::CItem(ForReading) : m_created(CTime::GetCurrentTime()), m_modified(m_created)
{
}

CItem::~CItem()
{
    // The item leaves the map first, so it cannot be found there while its parts are being freed.
    RemoveFromTextShortcutMap(this);
    DeleteTasks();
    delete m_mouseActivation;
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
    if (m_largeIcon)
        DestroyIcon(m_largeIcon);
}

void CItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreRecord(ar);
        return;
    }
    LoadRecord(ar);
    // Tests the flag just read from the record, so an item stored as a template stays out of the
    // map.
    if (!m_isTemplate)
        EnterTextShortcutMap();
}

void CItem::SerializeTemplate(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreRecord(ar);
        return;
    }
    LoadRecord(ar);
    // Set whatever the record says, and the item is not filed in the map, so a normal item's
    // record can be read as a template.
    m_isTemplate = 1;
}

// The order of the fields is the file format and must match LoadRecord exactly.
void CItem::StoreRecord(CArchive& ar) const
{
    ar << m_textShortcut << m_name << m_description << m_macro << m_keyShortcut << m_iconFile
       << m_iconIndex << m_autoExpand << m_passTextThroughClipboard << m_canBePartOfWord
       << m_deactivated << m_runInSeparateProcess << m_isTemplate << m_runAtStartup
       << m_playbackSpeed << m_repeatCount << m_showInTray << m_passwordEnabled
       << ScrambleText(m_password);
    StoreRecordTime(ar, m_created);
    StoreRecordTime(ar, m_modified);
    ar << static_cast<int>(m_tasks.size());
    for (CScheduleItem* task : m_tasks)
        task->Serialize(ar);
    // A 1 or 0 tells the reader whether a mouse activation record follows.
    ar << (m_mouseActivation ? 1 : 0);
    if (m_mouseActivation)
        m_mouseActivation->Serialize(ar);
}

void CItem::LoadRecord(CArchive& ar)
{
    // The record replaces the item's shortcut: until it is read whole the item is filed nowhere.
    RemoveFromTextShortcutMap(this);
    ar >> m_textShortcut >> m_name >> m_description >> m_macro >> m_keyShortcut >> m_iconFile
       >> m_iconIndex >> m_autoExpand >> m_passTextThroughClipboard >> m_canBePartOfWord
       >> m_deactivated >> m_runInSeparateProcess >> m_isTemplate >> m_runAtStartup
       >> m_playbackSpeed >> m_repeatCount >> m_showInTray >> m_passwordEnabled >> m_password;
    // An older tag is replaced on reading, so storing the item again writes the macro with the
    // newer one.
    m_macro.Replace("<execappexe>", "<open>");
    // The field holds the scrambled text until this line.
    m_password = UnscrambleText(m_password);
    ar >> m_created >> m_modified;
    LoadTasks(ar);
    LoadMouseActivation(ar);
}

void CItem::LoadTasks(CArchive& ar)
{
    int count = 0;
    ar >> count;
    CheckTaskCount(ar, count);
    // The tasks are read into a local list first. If one fails, they are freed and the item keeps
    // its old tasks.
    std::vector<std::unique_ptr<CScheduleItem>> tasks;
    for (int i = 0; i < count; ++i) {
        auto task = std::make_unique<CScheduleItem>();
        task->m_item = this;
        task->Serialize(ar);
        tasks.push_back(std::move(task));
    }
    // The old tasks go only now that every new one is read. AddTask then takes ownership of each
    // and reports a change for each.
    DeleteTasks();
    for (auto& task : tasks)
        AddTask(task.release());
}

void CItem::LoadMouseActivation(CArchive& ar)
{
    int present = 0;
    ar >> present;
    std::unique_ptr<CMouseActiveItem> activation;
    if (present) {
        activation = std::make_unique<CMouseActiveItem>();
        activation->Serialize(ar);
    }
    // Replaced only after a successful read; a record without an activation removes the existing
    // one.
    delete m_mouseActivation;
    m_mouseActivation = activation.release();
}

void CItem::SetTextShortcut(const CString& text)
{
    // Out under the old text, then in under the new one. A template's text changes without being
    // filed.
    RemoveFromTextShortcutMap(this);
    m_textShortcut = text;
    if (!m_isTemplate)
        EnterTextShortcutMap();
}

void CItem::SetTemplate(int isTemplate)
{
    // Compares truth values, so going from 1 to 2 counts as no change and does not touch the map.
    if ((m_isTemplate != 0) == (isTemplate != 0))
        return;
    m_isTemplate = isTemplate;
    if (m_isTemplate)
        RemoveFromTextShortcutMap(this);
    else
        EnterTextShortcutMap();
}

void CItem::EnterTextShortcutMap()
{
    AddToTextShortcutMap(this, m_textShortcut);
}

void CItem::MarkInTextShortcutMap(const CString& key)
{
    m_inTextShortcutMap = true;
    // Keeps the key the item was filed under, because m_textShortcut can change while the item is
    // still filed, as in CopyFrom.
    m_textShortcutMapKey = key;
}

void CItem::MarkOutOfTextShortcutMap()
{
    m_inTextShortcutMap = false;
    m_textShortcutMapKey.Empty();
}

// Copies the content, not the place: id, folder and index bucket stay. The shortcut and template
// flag are assigned directly, so the text-shortcut map is not updated here; a caller with a filed
// item has to see to that.
void CItem::CopyFrom(const CItem& other)
{
    // Without this test, copying an item to itself would delete the tasks it is about to copy.
    if (&other == this)
        return;
    m_textShortcut = other.m_textShortcut;
    m_keyShortcut = other.m_keyShortcut;
    m_password = other.m_password;
    m_passwordEnabled = other.m_passwordEnabled;
    m_created = other.m_created;
    m_modified = other.m_modified;
    m_name = other.m_name;
    m_description = other.m_description;
    m_macro = other.m_macro;
    m_iconFile = other.m_iconFile;
    m_iconIndex = other.m_iconIndex;
    m_autoExpand = other.m_autoExpand;
    m_passTextThroughClipboard = other.m_passTextThroughClipboard;
    m_canBePartOfWord = other.m_canBePartOfWord;
    m_deactivated = other.m_deactivated;
    m_runInSeparateProcess = other.m_runInSeparateProcess;
    m_isTemplate = other.m_isTemplate;
    m_runAtStartup = other.m_runAtStartup;
    m_playbackSpeed = other.m_playbackSpeed;
    m_repeatCount = other.m_repeatCount;
    m_showInTray = other.m_showInTray;
    DeleteTasks();
    for (const CScheduleItem* task : other.m_tasks) {
        auto copy = new CScheduleItem;
        copy->CopyFrom(*task);
        copy->m_item = this;
        AddTask(copy);
    }
    delete m_mouseActivation;
    // Cleared before the allocation below, so that an exception there does not leave a pointer to
    // the deleted object.
    m_mouseActivation = nullptr;
    if (other.m_mouseActivation) {
        m_mouseActivation = new CMouseActiveItem;
        m_mouseActivation->CopyFrom(*other.m_mouseActivation);
    }
}

// Takes ownership of the task; null is ignored.
void CItem::AddTask(CScheduleItem* task)
{
    if (!task)
        return;
    task->m_item = this;   // the task plays its owner
    m_tasks.push_back(task);
    m_taskCount = static_cast<int>(m_tasks.size());
    NoteItemChange(this, m_indexBucket, static_cast<DWORD>(m_id));
}

// Pass a variable of your own, not an element of m_tasks: the erase would shift another task into
// that element before the delete. A task that is not in this item's list is left alone, and the
// result is FALSE.
BOOL CItem::RemoveTask(CScheduleItem*& task)
{
    if (!task)
        return FALSE;
    auto found = std::find(m_tasks.begin(), m_tasks.end(), task);
    if (found == m_tasks.end())
        return FALSE;
    m_tasks.erase(found);
    m_taskCount = static_cast<int>(m_tasks.size());
    NoteItemChange(this, m_indexBucket, static_cast<DWORD>(m_id));
    delete task;
    task = nullptr;
    return TRUE;
}

void CItem::DeleteTasks()
{
    // An empty list returns early, so no change is reported when nothing changed.
    if (m_tasks.empty())
        return;
    for (CScheduleItem* task : m_tasks)
        delete task;
    m_tasks.clear();
    m_taskCount = 0;
    NoteItemChange(this, m_indexBucket, static_cast<DWORD>(m_id));
}

int CItem::ShouldPassTextThroughClipboard()
{
    // Once the check below has cleared the field, later calls return here without scanning the
    // macro again.
    if (this != DefaultItem || !m_passTextThroughClipboard)
        return m_passTextThroughClipboard;
    // The default item's macro is typed into any application: a command tag in it rules
    // pasting out, and the decision sticks for the rest of the run.
    if (FindFirstCommandTag(m_macro, m_macro.GetLength()))
        m_passTextThroughClipboard = 0;
    return m_passTextThroughClipboard;
}
