/*
 * Converts between date or time settings and tag text, without touching a window. Reading covers
 * just the three single-part date tags, while writing covers every format index, so a general date
 * tag cannot be read back into settings.
 */
#include "dialogs/commands/DateTimeRules.h"

#include <cstdlib>
#include <cstring>

// The position in this list is the format number written into tags, so the order must not change:
// "DD" sits at 2, "MM" at 3 and "YYYY" at 14, matching the enum.
const char* const kDateFormatNames[DateFormatCount] = {
    "DD/MM/YYYY", "MM/DD/YYYY", "DD", "MM", "DDMM", "MMDD", "MMYYYY", "DD January, YYYY", "January DD, YYYY",
    "Friday, January DD, YYYY", "Friday DD January", "Friday DD January YYYY", "Friday", "January", "YYYY",
};

DatePreset ReadDatePreset(const CString& presetResult)
{
    static const struct {
        const char* prefix;
        int format;
    } kTags[] = {{"<td:d>", DateFormatDay}, {"<td:m>", DateFormatMonth}, {"<td:y>", DateFormatYear}};
    DatePreset preset;
    const char* text = presetResult.GetString();
    for (const auto& tag : kTags) {
        // Each prefix is 6 characters long, so the argument starts at 7, after "(". A day tag with
        // (-3) has length 10: 10 - 8 = 2 characters from position 7 give "-3".
        if (std::strncmp(text, tag.prefix, 6) != 0)
            continue;
        preset.applies = true;
        preset.format = tag.format;
        // The argument runs from after "(" up to the last character, the closing ")"; a text too
        // short to hold one reads as no shift.
        if (presetResult.GetLength() > 7)
            preset.dayShift = std::atoi(CString(text + 7, presetResult.GetLength() - 8).GetString());
        return preset;
    }
    return preset;
}

CString FormatDate(int format, const CString& separator, int dayLeadingZero, int monthLeadingZero, int dayShift)
{
    CString result;
    switch (format) {
    case DateFormatDay:
        result.Format("<td:d>(%d)", dayShift);
        break;
    case DateFormatMonth:
        result.Format("<td:m>(%d)", dayShift);
        break;
    case DateFormatYear:
        result.Format("<td:y>(%d)", dayShift);
        break;
    default:
        // The general tag carries its format as a number; format 0 with "/", both zeros on and no
        // shift gives the arguments (0,"/",1,1,0). The three cases above drop the separator and
        // the leading-zero settings.
        result.Format("<date>(%d,\"%s\",%d,%d,%d)", format, separator.GetString(), dayLeadingZero, monthLeadingZero,
                      dayShift);
        break;
    }
    return result;
}

CString FormatTime(const TimeValues& v)
{
    CString result;
    result.Format("<time>(%d, %d, %d, %d, %d, %d)", v.timeShift, v.hourLeadingZero, v.minuteLeadingZero,
                  v.secondLeadingZero, v.amPm, v.timeBase);
    return result;
}
