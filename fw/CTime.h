#pragma once
// CTime: a moment as signed 64-bit seconds since 1970-01-01 00:00 UTC.
//
// Breaking a time into local fields, and building one from them, goes through the system's
// time-zone conversion, which covers the years 1601 to 30827 (the C library stops at 1970 or
// 3000). Outside that range the getters return 0 and Format returns an empty text; a time built
// from fields outside it is -1, as the C library's mktime reports failure.

#include "fw/CString.h"
#include "fw/CTimeSpan.h"

#include <windows.h>

#include <compare>
#include <ctime>

// <windows.h> maps GetCurrentTime to GetTickCount, which would rename our member.
#undef GetCurrentTime

class CTime {
public:
    static CTime GetCurrentTime();

    constexpr CTime() = default;
    constexpr explicit CTime(LONGLONG seconds) : m_time(seconds) {}
    // Local time; fields out of their range carry over as with mktime (month 13 is next January).
    CTime(int year, int month, int day, int hour, int minute, int second);
    explicit CTime(const SYSTEMTIME& localTime);

    constexpr LONGLONG GetTime() const { return m_time; }

    // Local time fields; 0 when the time cannot be converted.
    int GetYear() const;
    int GetMonth() const;       // 1..12
    int GetDay() const;         // 1..31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 Sunday .. 7 Saturday

    bool GetAsSystemTime(SYSTEMTIME& localTime) const;
    bool GetLocalTm(struct tm& local) const;

    // strftime of the local time. "%#d" and the like drop leading zeros; a conversion that
    // strftime does not know is copied as it stands instead of being passed on.
    CString Format(const char* format) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime& operator+=(CTimeSpan span) { m_time += span.GetTotalSeconds(); return *this; }
    CTime& operator-=(CTimeSpan span) { m_time -= span.GetTotalSeconds(); return *this; }
    constexpr auto operator<=>(const CTime&) const = default;

private:
    LONGLONG m_time = 0;
};

// The local time zone read once, for breaking many times into local fields in a row (a list of
// dates) without asking the system for its zone at each one. Gives what CTime::GetAsSystemTime
// gives as long as the zone is not changed meanwhile; make a new one for each batch.
class CLocalZone {
public:
    CLocalZone();
    bool ToLocal(CTime time, SYSTEMTIME& localTime) const;

private:
    TIME_ZONE_INFORMATION m_zone{};
    bool m_known = false;
};
