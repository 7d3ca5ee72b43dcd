/*
 * Creates, stores, loads and copies one schedule record. Serialize writes and reads the fields in
 * one fixed order, and times are limited to the 32-bit range on the way out, so a loaded time can
 * differ from the one in memory.
 */
#include "model/ScheduleItem.h"

#include "fw/CArchive.h"
#include "model/RecordTime.h"

CScheduleItem::CScheduleItem()
{
    // The clock is read once, so all five times start out exactly equal.
    const CTime now = CTime::GetCurrentTime();
    m_startDate = now;
    m_startTime = now;
    m_endDate = now;
    m_endTime = now;
    m_lastRun = now;
}

void CScheduleItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_disabled << m_kind << m_idleMinutes << m_reserved1 << m_reserved2
           << m_reserved3 << m_reserved4 << m_reserved5 << m_reserved6 << m_reserved7;
        StoreRecordTime(ar, m_endDate);
        StoreRecordTime(ar, m_endTime);
        StoreRecordTime(ar, m_startDate);
        StoreRecordTime(ar, m_startTime);
        ar << m_runIndefinitely << m_repeatKind << m_interval << m_reserved8;
        StoreRecordTime(ar, m_lastRun);
        return;
    }
    // The order must match the storing half field by field, with the end times before the start
    // times, or each later value is misread.
    ar >> m_name >> m_disabled >> m_kind >> m_idleMinutes >> m_reserved1 >> m_reserved2
       >> m_reserved3 >> m_reserved4 >> m_reserved5 >> m_reserved6 >> m_reserved7
       >> m_endDate >> m_endTime >> m_startDate >> m_startTime
       >> m_runIndefinitely >> m_repeatKind >> m_interval >> m_reserved8 >> m_lastRun;
}

// Copies field by field, reserved ones included; a new member has to be added here as well as to
// both halves of Serialize.
void CScheduleItem::CopyFrom(const CScheduleItem& other)
{
    m_name = other.m_name;
    m_disabled = other.m_disabled;
    m_kind = other.m_kind;
    m_idleMinutes = other.m_idleMinutes;
    m_reserved1 = other.m_reserved1;
    m_reserved2 = other.m_reserved2;
    m_reserved3 = other.m_reserved3;
    m_reserved4 = other.m_reserved4;
    m_reserved5 = other.m_reserved5;
    m_reserved6 = other.m_reserved6;
    m_reserved7 = other.m_reserved7;
    m_startDate = other.m_startDate;
    m_startTime = other.m_startTime;
    m_endDate = other.m_endDate;
    m_endTime = other.m_endTime;
    m_runIndefinitely = other.m_runIndefinitely;
    m_repeatKind = other.m_repeatKind;
    m_interval = other.m_interval;
    m_lastRun = other.m_lastRun;
    m_reserved8 = other.m_reserved8;
}
