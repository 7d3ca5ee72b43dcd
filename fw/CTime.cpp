/*
 * Converts between UTC seconds since 1970, held in m_time, and local calendar dates, and formats
 * them. The calendar arithmetic is done here on day numbers, while the system's time zone
 * functions supply the step between local and UTC. SYSTEMTIME is the form exchanged with them, so
 * a time outside its years fails to convert; the getters then give 0 and Format an empty text.
 * CLocalZone reads the zone once and reuses it for many conversions.
 */
#include "fw/CTime.h"

#include <cstring>
#include <string>

namespace {

const LONGLONG kSecondsPerDay = 86400;
const LONGLONG kEpochTo1601 = 11644473600LL;   // seconds from 1601-01-01 to 1970-01-01
const LONGLONG kTicksPerSecond = 10000000LL;   // FILETIME counts 100 ns
const int kFirstYear = 1601;
const int kLastYear = 30827;

// Rounds down where C++ division rounds towards zero, which times before 1970 need: second -1 over
// 86400 gives day -1, leaving 86399 seconds, or 23:59:59.
LONGLONG FloorDiv(LONGLONG a, LONGLONG b)
{
    LONGLONG q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
LONGLONG DaysFromCivil(LONGLONG year, unsigned month, unsigned day)
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    year -= month <= 2;
    LONGLONG era = FloorDiv(year, 400);
    auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Gives the days before the month, counted from March: 0 for March, (153 + 2) / 5 = 31 for
    // April, 61 for May.
    unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01: era 4, year 369, day of year 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<LONGLONG>(dayOfEra) - 719468;
}

void CivilFromDays(LONGLONG days, LONGLONG& year, unsigned& month, unsigned& day)
{
    days += 719468;
    LONGLONG era = FloorDiv(days, 146097);
    auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; a plain division would give 400.
    unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which is January,
    // and then day 1.
    unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<LONGLONG>(yearOfEra) + era * 400 + (month <= 2);
}

// Gives 0 for Sunday to 6 for Saturday, as SYSTEMTIME and tm do, also for negative days.
int DayOfWeek(LONGLONG days)
{
    return static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);   // 1970-01-01 was a Thursday
}

LONGLONG SecondsFromSystemTime(const SYSTEMTIME& st)
{
    LONGLONG days = DaysFromCivil(st.wYear, st.wMonth, st.wDay);
    return days * kSecondsPerDay + st.wHour * 3600LL + st.wMinute * 60LL + st.wSecond;
}

bool SystemTimeFromSeconds(LONGLONG seconds, SYSTEMTIME& st)
{
    LONGLONG days = FloorDiv(seconds, kSecondsPerDay);
    LONGLONG inDay = seconds - days * kSecondsPerDay;
    LONGLONG year;
    unsigned month, day;
    CivilFromDays(days, year, month, day);
    // Checked while the year is still 64 bits wide, since a WORD would wrap; st is untouched on
    // failure.
    if (year < kFirstYear || year > kLastYear)
        return false;
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    st.wDayOfWeek = static_cast<WORD>(DayOfWeek(days));
    st.wHour = static_cast<WORD>(inDay / 3600);
    st.wMinute = static_cast<WORD>(inDay / 60 % 60);
    st.wSecond = static_cast<WORD>(inDay % 60);
    st.wMilliseconds = 0;
    return true;
}

// Clock time of the local zone, counted like UTC seconds, to true UTC seconds; -1 on failure.
LONGLONG LocalToUtc(LONGLONG localSeconds)
{
    SYSTEMTIME local, utc;
    // The null zone argument selects the system's current time zone.
    if (!SystemTimeFromSeconds(localSeconds, local) || !TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc))
        return -1;
    return SecondsFromSystemTime(utc);
}

bool UtcToLocal(LONGLONG utcSeconds, SYSTEMTIME& local)
{
    SYSTEMTIME utc;
    return SystemTimeFromSeconds(utcSeconds, utc) && SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
}

bool IsDaylightTime(LONGLONG localMinusUtc)
{
    TIME_ZONE_INFORMATION zone;
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID)
        return false;
    // The biases are minutes to add to local time to get UTC, hence the minus sign. With a Bias of
    // -60 and a StandardBias of 0, standard time is 3600 seconds ahead; an offset of 7200 counts
    // as daylight time.
    return localMinusUtc != -60LL * (zone.Bias + zone.StandardBias);
}

// Keeps the conversions that every C library's strftime knows; any other '%' is doubled so it
// prints as it stands (an unknown conversion makes some C libraries stop the program).
std::string SafeStrftimeFormat(const char* format)
{
    static const char known[] = "aAbBcdHIjmMpSUwWxXyYzZ%";
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* conversion = p + 1;
        // The '#' flag of Microsoft's C runtime stays with its conversion, as in "%#d".
        if (*conversion == '#')
            ++conversion;
        // strchr also finds the terminator, so a '%' at the very end must be excluded first. "%Q"
        // becomes "%%Q": only the '%' is handled here and the loop then copies the Q.
        if (*conversion && strchr(known, *conversion)) {
            out.append(p, static_cast<size_t>(conversion - p + 1));
            p = conversion;
        } else {
            out += "%%";
        }
    }
    return out;
}

} // namespace

CTime CTime::GetCurrentTime()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // The fraction of a second is dropped; the value turns signed before the epoch shift.
    return CTime(static_cast<LONGLONG>(ticks.QuadPart / kTicksPerSecond) - kEpochTo1601);
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    // Months out of range carry into the year: 2023 with month 14 gives 24289 months, thus
    // February 2024, and month 0 is the December before. Days, hours, minutes and seconds carry by
    // plain addition, so 31 April becomes 1 May.
    LONGLONG months = static_cast<LONGLONG>(year) * 12 + (month - 1);
    LONGLONG wholeYears = FloorDiv(months, 12);
    auto monthOfYear = static_cast<unsigned>(months - wholeYears * 12 + 1);
    LONGLONG days = DaysFromCivil(wholeYears, monthOfYear, 1) + (day - 1);
    m_time = LocalToUtc(days * kSecondsPerDay + hour * 3600LL + minute * 60LL + second);
}

CTime::CTime(const SYSTEMTIME& localTime)
    : CTime(localTime.wYear, localTime.wMonth, localTime.wDay, localTime.wHour, localTime.wMinute,
            localTime.wSecond)
{
}

bool CTime::GetAsSystemTime(SYSTEMTIME& localTime) const
{
    return UtcToLocal(m_time, localTime);
}

bool CTime::GetLocalTm(struct tm& local) const
{
    SYSTEMTIME st;
    if (!UtcToLocal(m_time, st))
        return false;
    // The local clock counted as if it were UTC, so that subtracting m_time below yields the
    // zone's offset at that moment.
    LONGLONG localSeconds = SecondsFromSystemTime(st);
    LONGLONG days = FloorDiv(localSeconds, kSecondsPerDay);
    local = {};
    local.tm_year = st.wYear - 1900;
    local.tm_mon = st.wMonth - 1;
    local.tm_mday = st.wDay;
    local.tm_hour = st.wHour;
    local.tm_min = st.wMinute;
    local.tm_sec = st.wSecond;
    local.tm_wday = DayOfWeek(days);
    // Counts from 0 on 1 January, so 1 February gives 31.
    local.tm_yday = static_cast<int>(days - DaysFromCivil(st.wYear, 1, 1));
    local.tm_isdst = IsDaylightTime(localSeconds - m_time) ? 1 : 0;
    return true;
}

int CTime::GetYear() const
{
    SYSTEMTIME local;
    return GetAsSystemTime(local) ? local.wYear : 0;
}

int CTime::GetMonth() const
{
    SYSTEMTIME local;
    return GetAsSystemTime(local) ? local.wMonth : 0;
}

int CTime::GetDay() const
{
    SYSTEMTIME local;
    return GetAsSystemTime(local) ? local.wDay : 0;
}

int CTime::GetHour() const
{
    SYSTEMTIME local;
    // Midnight gives 0 as well, so a failed conversion cannot be told from the hour; GetYear,
    // GetMonth and GetDay have no such overlap.
    return GetAsSystemTime(local) ? local.wHour : 0;
}

int CTime::GetMinute() const
{
    SYSTEMTIME local;
    return GetAsSystemTime(local) ? local.wMinute : 0;
}

int CTime::GetSecond() const
{
    SYSTEMTIME local;
    return GetAsSystemTime(local) ? local.wSecond : 0;
}

int CTime::GetDayOfWeek() const
{
    SYSTEMTIME local;
    // Shifted to 1 for Sunday to 7 for Saturday, which leaves 0 for failure.
    return GetAsSystemTime(local) ? local.wDayOfWeek + 1 : 0;
}

CLocalZone::CLocalZone()
{
    m_known = GetTimeZoneInformation(&m_zone) != TIME_ZONE_ID_INVALID;
}

bool CLocalZone::ToLocal(CTime time, SYSTEMTIME& localTime) const
{
    // Without a zone of its own, the object lets the system look up the current one on each call.
    if (!m_known)
        return time.GetAsSystemTime(localTime);
    SYSTEMTIME utc;
    return SystemTimeFromSeconds(time.GetTime(), utc) &&
           SystemTimeToTzSpecificLocalTime(&m_zone, &utc, &localTime);
}

CString CTime::Format(const char* format) const
{
    struct tm local;
    if (!format || !*format || !GetLocalTm(local))
        return CString();
    std::string safeFormat = SafeStrftimeFormat(format);
    // strftime gives 0 both for a result that does not fit and for an empty one.
    for (size_t size = 256 + safeFormat.size() * 4; size <= (1u << 20); size *= 4) {
        // The buffer grows fourfold up to 1 MB: for "%Y" the sizes are 264, 1056 and so on to
        // 270336.
        std::string buffer(size, '\0');
        size_t length = strftime(buffer.data(), size, safeFormat.c_str(), &local);
        if (length > 0)
            return CString(buffer.data(), static_cast<int>(length));
    }
    // Reached after every size gave 0, which includes a format whose result really is empty.
    return CString();
}
