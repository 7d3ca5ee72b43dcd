#pragma once
// CScheduleItem: one task of an item (a time schedule, an idle period or Windows shutdown).
// The record is written by Serialize; its field order (end before start) is the file format's.

#include "fw/CObject.h"
#include "fw/CString.h"
#include "fw/CTime.h"

class CArchive;
class CItem;

enum TaskKind {
    TaskTimeSchedule = 0,
    TaskIdle = 1,
    TaskShutdown = 2,
};

enum RepeatKind {
    RepeatOnce = 0,
    RepeatSeconds = 1,
    RepeatMinutes = 2,
    RepeatHours = 3,
    RepeatDays = 4,
    RepeatWeeks = 5,
    RepeatMonths = 6,
    RepeatYears = 7,
};

class CScheduleItem : public CObject {
public:
    CScheduleItem();
    ~CScheduleItem() override = default;
    CScheduleItem(const CScheduleItem&) = delete;
    CScheduleItem& operator=(const CScheduleItem&) = delete;

    void Serialize(CArchive& ar) override;

    // Every stored field; the owner stays as it is.
    void CopyFrom(const CScheduleItem& other);

    // The smallest number of bytes a task record can take (all texts empty).
    static constexpr int kMinRecordSize = 68;

    CString m_name = "Event";
    int m_disabled = 1;                  // a new task starts disabled
    CItem* m_item = nullptr;             // owner, not stored
    int m_kind = TaskTimeSchedule;       // TaskKind
    int m_idleMinutes = 1;
    // Stored and copied, used by nothing else.
    int m_reserved1 = 0;
    CString m_reserved2 = "C:";
    int m_reserved3 = 0;
    CString m_reserved4;
    int m_reserved5 = 0;
    CString m_reserved6;
    int m_reserved7 = 0;
    CTime m_startDate;                   // date part only
    CTime m_startTime;                   // time of day only
    CTime m_endDate;
    CTime m_endTime;
    int m_runIndefinitely = 1;
    int m_repeatKind = RepeatOnce;       // RepeatKind
    int m_interval = 1;
    CTime m_lastRun;
    int m_reserved8 = 0;

    // ---- Triggers and the run (engine/TaskTriggers.cpp) ----
    // Idle kind: runs once the whole minutes since lastInput (seconds since 1970, UTC) reach
    // m_idleMinutes.
    void CheckIdleTrigger(LONGLONG lastInput);
    void CheckTimeTrigger();
    void CheckShutdownTrigger();
    // Logs the run and plays the owner item with the main window left as it is.
    void Run();
};
