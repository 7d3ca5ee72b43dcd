#pragma once
// TaskMomentCache: the local moments that tasks' date and time fields stand for, remembered.
//
// Building a moment from local fields goes through the system's time-zone conversion, which costs
// microseconds (tens under Wine), and the tick asks for the start and end of every time task every
// second. A moment depends only on the two fields and the zone's rules, so the cache keys on the
// fields and forgets everything when the zone's rules change (looked at once per second of the
// clock) or when it grows past a bound (fields of tasks long edited or deleted).

#include "fw/CTime.h"

#include <windows.h>

#include <unordered_map>

struct TaskMoment {
    LONGLONG seconds;   // since 1970, UTC
    int dayOfMonth;     // of the moment, in local time
};

// Builds the moment, without remembering it; -1 when a field cannot be converted.
TaskMoment BuildTaskMoment(const CTime& date, const CTime& time);

class TaskMomentCache {
public:
    // The moment of date's local year, month and day with time's local hour, minute and second, as
    // known at now (seconds since 1970, UTC).
    TaskMoment Get(const CTime& date, const CTime& time, LONGLONG now);
    // Now's local day of the month.
    int DayOfMonth(LONGLONG now);

    static constexpr size_t kMaxEntries = 1 << 18;

private:
    struct Fields {
        LONGLONG date;
        LONGLONG time;
        bool operator==(const Fields&) const = default;
    };
    struct FieldsHash {
        size_t operator()(const Fields& fields) const
        {
            return std::hash<LONGLONG>{}(fields.date * 1000003 ^ fields.time);
        }
    };

    void ForgetOnZoneChange(LONGLONG now);

    std::unordered_map<Fields, TaskMoment, FieldsHash> m_moments;
    TIME_ZONE_INFORMATION m_zone{};
    LONGLONG m_zoneCheckedAt = -1;
    LONGLONG m_dayOf = -1;
    int m_day = 0;
};
