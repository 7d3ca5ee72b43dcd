#pragma once
// CItem: one macro with its shortcuts, texts, options, password, times, tasks and mouse activation.
//
// The record written by Serialize is the building block of document files, the templates file and
// the item clipboard format; its layout is fixed by the files users already have.
//
// TextShortcutMap membership: an item that is not a template sits in TextShortcutMap under its
// text shortcut once it has been given one (SetTextShortcut, a record read, SetTemplate). The item
// remembers the key it was filed under, so leaving the map never depends on the current text or
// template flag. Change m_isTemplate only through SetTemplate and m_textShortcut only through
// SetTextShortcut (CopyFrom and the record reader are the deliberate exceptions).

#include "fw/CObject.h"
#include "fw/CString.h"
#include "fw/CTime.h"

#include <windows.h>

#include <vector>

class CArchive;
class CFolder;
class CMouseActiveItem;
class CScheduleItem;

class CItem : public CObject {
    DECLARE_SERIAL(CItem)
public:
    CItem();
    // An item whose record is read next: it skips what the record replaces (the default icon path).
    struct ForReading {};
    explicit CItem(ForReading);
    ~CItem() override;
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    // Items are carved from blocks of their own: a large document makes and deletes them by the
    // hundred thousand, and a heap call each costs about a microsecond on some systems.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;

    // Reads or writes the item record; a record read into a non-template enters TextShortcutMap.
    // A damaged record throws CArchiveException and leaves the item out of TextShortcutMap.
    void Serialize(CArchive& ar) override;
    // The same record for the templates file: a read item is marked a template and never enters
    // TextShortcutMap, whatever its stored flag says.
    void SerializeTemplate(CArchive& ar);

    void SetTextShortcut(const CString& text);
    CString GetTextShortcut() const { return m_textShortcut; }
    // Templates stay out of TextShortcutMap: becoming one leaves it, ceasing to be one enters it.
    void SetTemplate(int isTemplate);

    // Every stored field, with deep copies of tasks and mouse activation; TextShortcutMap untouched.
    void CopyFrom(const CItem& other);

    void AddTask(CScheduleItem* task);                // takes ownership; null is ignored
    BOOL RemoveTask(CScheduleItem*& task);            // deletes it and nulls the caller's pointer

    // The paste mode the player uses; may clear DefaultItem's flag for good.
    int ShouldPassTextThroughClipboard();

    // Plays the macro into the foreground window (defined with the player, engine/ItemRun.cpp).
    void Run();

    // TextShortcutMap bookkeeping, kept by AddToTextShortcutMap / RemoveFromTextShortcutMap.
    bool IsInTextShortcutMap() const { return m_inTextShortcutMap; }
    const CString& GetTextShortcutMapKey() const { return m_textShortcutMapKey; }
    void MarkInTextShortcutMap(const CString& key);
    void MarkOutOfTextShortcutMap();

    int m_id = 0;
    void* m_indexBucket = nullptr;       // the ItemIndex bucket holding the item
    CString m_textShortcut;
    DWORD m_keyShortcut = 0;             // HotkeyCode
    CString m_password;                  // plain in memory, scrambled in the record
    int m_passwordEnabled = 0;
    CFolder* m_folder = nullptr;
    CTime m_created;
    CTime m_modified;
    CString m_name;
    CString m_description;
    CString m_macro;                     // CR LF line ends
    CString m_iconFile;
    int m_iconIndex = 1;
    HICON m_smallIcon = nullptr;         // list-view caches, destroyed with the item
    HICON m_largeIcon = nullptr;
    int m_autoExpand = 0;
    int m_passTextThroughClipboard = 0;
    int m_canBePartOfWord = 0;
    int m_deactivated = 0;
    int m_runInSeparateProcess = 0;
    int m_isTemplate = 0;
    int m_runAtStartup = 0;
    int m_playbackSpeed = 0;             // PlaybackSpeed
    int m_repeatCount = 1;
    int m_showInTray = 0;
    CMouseActiveItem* m_mouseActivation = nullptr;   // owned
    std::vector<CScheduleItem*> m_tasks;             // owned; change through AddTask / RemoveTask
    int m_taskCount = 0;                             // always m_tasks.size()

private:
    void LoadRecord(CArchive& ar);
    void StoreRecord(CArchive& ar) const;
    void LoadTasks(CArchive& ar);
    void LoadMouseActivation(CArchive& ar);
    void DeleteTasks();
    void EnterTextShortcutMap();

    bool m_inTextShortcutMap = false;
    CString m_textShortcutMapKey;
};

// PlaybackSpeed: divides the times of <wx> and <waitfor>.
enum PlaybackSpeed {
    PlaybackRecorded = 0,
    PlaybackTwice = 1,
    PlaybackFiveTimes = 2,
    PlaybackTenTimes = 3,
    PlaybackFastest = 4,
};
