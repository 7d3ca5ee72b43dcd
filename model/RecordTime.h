#pragma once
// Times in records are 32-bit seconds. A time beyond that range is stored as the nearest value
// that fits, so a date after January 2038 stays in the far future instead of wrapping to 1901.

#include "fw/CArchive.h"
#include "fw/CTime.h"

#include <climits>

inline void StoreRecordTime(CArchive& ar, const CTime& time)
{
    LONGLONG seconds = time.GetTime();
    if (seconds > INT_MAX)
        seconds = INT_MAX;
    if (seconds < INT_MIN)
        seconds = INT_MIN;
    ar << CTime(seconds);
}
