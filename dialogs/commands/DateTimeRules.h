#pragma once
// The date and time command dialogs: the date formats, reading back a day, month or year tag, and
// the tags written.

#include "fw/CString.h"

enum { DateFormatDay = 2, DateFormatMonth = 3, DateFormatYear = 14, DateFormatCount = 15 };

// What the format list shows, by index.
extern const char* const kDateFormatNames[DateFormatCount];

struct DatePreset {
    bool applies = false;   // the text was a day, month or year tag
    int format = 0;
    int dayShift = 0;
};

// A preset result that begins with "<td:d>", "<td:m>" or "<td:y>" gives the matching format and the
// day shift written between its parentheses; any other text does not apply.
DatePreset ReadDatePreset(const CString& presetResult);

CString FormatDate(int format, const CString& separator, int dayLeadingZero, int monthLeadingZero, int dayShift);

struct TimeValues {
    int timeShift = 0;   // minutes
    int hourLeadingZero = 1, minuteLeadingZero = 1, secondLeadingZero = 1;
    int amPm = 0;
    int timeBase = 0;    // 0 24 hours, 1 12 hours
};

CString FormatTime(const TimeValues& values);
