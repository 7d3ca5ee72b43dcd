/*
 * Joins a task's date and time of day into one moment and remembers the result, since the
 * conversion depends on the local time zone. Both getters first compare the zone and drop what was
 * computed under another one.
 */
#include "engine/TaskMomentCache.h"

#include <cstring>

TaskMoment BuildTaskMoment(const CTime& date, const CTime& time)
{
    SYSTEMTIME day, clock;
    // A value that cannot be converted gives time -1 and day 0, and Get caches that answer too.
    if (!date.GetAsSystemTime(day) || !time.GetAsSystemTime(clock))
        return {-1, 0};
    const CTime moment(day.wYear, day.wMonth, day.wDay, clock.wHour, clock.wMinute, clock.wSecond);
    return {moment.GetTime(), moment.GetDay()};
}

TaskMoment TaskMomentCache::Get(const CTime& date, const CTime& time, LONGLONG now)
{
    ForgetOnZoneChange(now);
    const Fields fields{date.GetTime(), time.GetTime()};
    auto known = m_moments.find(fields);
    if (known != m_moments.end())
        return known->second;
    // A full cache is emptied whole, so no order of use needs to be kept.
    if (m_moments.size() >= kMaxEntries)
        m_moments.clear();
    const TaskMoment moment = BuildTaskMoment(date, time);
    m_moments.emplace(fields, moment);
    return moment;
}

int TaskMomentCache::DayOfMonth(LONGLONG now)
{
    ForgetOnZoneChange(now);
    if (now != m_dayOf) {
        m_day = CTime(now).GetDay();
        m_dayOf = now;
    }
    return m_day;
}

void TaskMomentCache::ForgetOnZoneChange(LONGLONG now)
{
    // The zone is queried once per distinct value of now, however many tasks are asked about.
    if (now == m_zoneCheckedAt)
        return;
    m_zoneCheckedAt = now;
    // Zeroed first, so bytes the call leaves unwritten cannot differ in memcmp.
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    if (std::memcmp(&zone, &m_zone, sizeof zone) == 0)
        return;
    m_zone = zone;
    m_moments.clear();
    // Makes DayOfMonth compute its day again, even for the same now.
    m_dayOf = -1;
}
