/*
 * Keeps one signed count of seconds and works out every larger unit from it by integer division;
 * CTime adds and subtracts spans through that total.
 */
#pragma once
// CTimeSpan: a signed number of seconds between two CTime values.

#include <windows.h>

#include <compare>

class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr explicit CTimeSpan(LONGLONG seconds) : m_seconds(seconds) {}
    // Parts may exceed their usual range or be negative, as they are simply summed: (1, 2, 3, 4)
    // gives ((24 + 2) * 60 + 3) * 60 + 4 = 93784 seconds.
    constexpr CTimeSpan(LONGLONG days, int hours, int minutes, int seconds)
        : m_seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds)
    {
    }

    constexpr LONGLONG GetTotalSeconds() const { return m_seconds; }
    // Division cuts toward zero, so -90 seconds are -1 minute and GetSeconds gives the remaining
    // -30.
    constexpr LONGLONG GetTotalMinutes() const { return m_seconds / 60; }
    constexpr LONGLONG GetTotalHours() const { return m_seconds / 3600; }
    constexpr LONGLONG GetDays() const { return m_seconds / 86400; }
    // The parts below a day, an hour and a minute; they carry the span's sign.
    constexpr int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
    constexpr int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
    constexpr int GetSeconds() const { return static_cast<int>(m_seconds - GetTotalMinutes() * 60); }

    constexpr CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_seconds + other.m_seconds); }
    constexpr CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    constexpr CTimeSpan operator-() const { return CTimeSpan(-m_seconds); }
    CTimeSpan& operator+=(CTimeSpan other) { m_seconds += other.m_seconds; return *this; }
    CTimeSpan& operator-=(CTimeSpan other) { m_seconds -= other.m_seconds; return *this; }
    constexpr auto operator<=>(const CTimeSpan&) const = default;

private:
    LONGLONG m_seconds = 0;
};
