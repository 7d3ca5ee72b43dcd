// Date and time tags: the current local date or time, or a part of it, shifted by an offset.
// Names and the AM/PM marker are the C locale's; the program never changes the time locale.

#include "platform/Seams.h"
#include "engine/TagExecutors.h"
#include "model/TagTokenizer.h"
#include "fw/CString.h"
#include "fw/CTime.h"

#include <cstring>
#include <ctime>

namespace {

constexpr int kSeparatorSize = 100;
// The average month is a twelfth of the average year below: 365.25 / 12.
constexpr double kDaysPerMonth = 30.4375;
constexpr double kDaysPerYear = 365.25;

// Now plus the offsets, in 64 bits; a moment the calendar cannot break down is a tag error.
CTime MakeOffsetTime(LONGLONG days, LONGLONG minutes, LONGLONG seconds)
{
    // The offsets are elapsed time, with every day taken as 86400 seconds, so a shift across a
    // daylight-saving change moves the local hour.
    const CTime result(g_clock.now() + days * 86400 + minutes * 60 + seconds);
    struct tm local;
    if (!result.GetLocalTm(local))
        ThrowTagError(TagErrorOutOfRange);
    return result;
}

LONGLONG MonthsToDays(int months)
{
    // The cast drops the fraction towards zero: 1 month gives 30 days, 2 give 60 (from 60.875), 12
    // give 365, and -1 gives -30.
    return static_cast<LONGLONG>(months * kDaysPerMonth);
}

LONGLONG YearsToDays(int years)
{
    // 1 year gives 365 days and 4 years give 1461, which takes in the leap day.
    return static_cast<LONGLONG>(years * kDaysPerYear);
}

void AppendOutput(const CString& text, char* output, int& outputLength)
{
    // Checked before the copy, so text that does not fit leaves the output and its length as they
    // were. The output may be filled to exactly kTagOutputSize, and no terminating zero is
    // written.
    if (outputLength < 0 || outputLength + text.GetLength() > kTagOutputSize)
        ThrowTagError(TagErrorOutOfRange);
    std::memcpy(output + outputLength, text.GetString(), text.GetLength());
    outputLength += text.GetLength();
}

CString Number(int value, bool leadingZero)
{
    CString text;
    text.Format(leadingZero ? "%02d" : "%d", value);
    return text;
}

// "AM" becomes "A.M.": a two-letter marker gets a dot after each letter.
CString DottedMarker(const CString& marker)
{
    if (marker.GetLength() != 2)
        return marker;
    return CString(marker[0]) + "." + CString(marker[1]) + ".";
}

struct tm LocalFields(const CTime& time)
{
    struct tm local;
    // The result is not looked at, so the time must be one that MakeOffsetTime has already broken
    // down without an error; otherwise the fields would be unset.
    time.GetLocalTm(local);
    return local;
}

void ExpectParen(const char* text, int& position, int open)
{
    // open is 1 for the opening parenthesis and 0 for the closing one; position moves along as the
    // text is read.
    if (!ParseParen(text, position, open))
        ThrowTagError(TagErrorSyntax);
}

// The separator stands literally between the pieces of the format: it never reaches strftime,
// so a "%" in it types as "%".
CString FormatDate(const CTime& time, const char* format, const CString& separator, bool dayZero, bool monthZero)
{
    CString result;
    CString rest(format);
    for (;;) {
        // Each pass formats the piece before the next slash: "%d/%m/%Y" with the separator "-" on
        // 5 March 2024 gives "05", "03" and "2024", joined as "05-03-2024".
        const int slash = rest.Find('/');
        CString piece = slash < 0 ? rest : rest.Left(slash);
        // The # flag of the Microsoft runtime drops the leading zero, so the 5th types as "5". It
        // must be put in before Format sees the piece.
        if (!dayZero)
            piece.Replace("%d", "%#d");
        if (!monthZero)
            piece.Replace("%m", "%#m");
        result += time.Format(piece);
        // The last piece returns before a separator is added. A format with no slash, such as
        // "%A", is a single piece and ignores the separator.
        if (slash < 0)
            return result;
        result += separator;
        rest = rest.Mid(slash + 1);
    }
}

const char* DateFormatOfIndex(int index)
{
    static const char* const kFormats[] = {
        "%d/%m/%Y", "%m/%d/%Y", "", "", "%d/%m", "%m/%d", "%m/%Y", "%d %B, %Y",
        "%B %d, %Y", "%A, %B %d, %Y", "%A %d %B", "%A %d %B %Y", "%A", "%B", "",
    };
    // An index outside the table is treated like the empty entries in it, and ExecDate then types
    // nothing.
    if (index < 0 || index >= static_cast<int>(sizeof kFormats / sizeof kFormats[0]))
        return "";
    return kFormats[index];
}

enum class DayField { Day, Month, Year };

void TypeDayField(const char* text, int& position, char* output, int& outputLength, DayField field, bool zero)
{
    // The offset is in units of the field itself. Months and years are turned into days first: on
    // 15 March a month offset of 1 adds 30 days, which gives 14 April and types 4.
    const int offset = ParseOptionalNumber(text, position);
    LONGLONG days = offset;
    if (field == DayField::Month)
        days = MonthsToDays(offset);
    if (field == DayField::Year)
        days = YearsToDays(offset);
    // The date is shifted as a whole before the field is taken, so a day offset of 1 on 31 January
    // types 1 and not 32.
    const struct tm local = LocalFields(MakeOffsetTime(days, 0, 0));
    int value = local.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900, hence the additions here and below.
    if (field == DayField::Month)
        value = local.tm_mon + 1;
    if (field == DayField::Year)
        value = local.tm_year + 1900;
    AppendOutput(Number(value, zero), output, outputLength);
}

void TypeHour(const char* text, int& position, char* output, int& outputLength, const char* format)
{
    const int hours = ParseOptionalNumber(text, position);
    // Widened before the multiplication, so that a large hour offset cannot overflow an int.
    AppendOutput(MakeOffsetTime(0, static_cast<LONGLONG>(hours) * 60, 0).Format(format), output, outputLength);
}

void TypeMinute(const char* text, int& position, char* output, int& outputLength, bool zero)
{
    const int minutes = ParseOptionalNumber(text, position);
    // The minute is taken from the shifted time and so stays within 0 to 59: at 10:50 an offset of
    // 20 reaches 11:10 and types 10.
    AppendOutput(Number(LocalFields(MakeOffsetTime(0, minutes, 0)).tm_min, zero), output, outputLength);
}

void TypeSecond(const char* text, int& position, char* output, int& outputLength, bool zero)
{
    const int seconds = ParseOptionalNumber(text, position);
    AppendOutput(Number(LocalFields(MakeOffsetTime(0, 0, seconds)).tm_sec, zero), output, outputLength);
}

}  // namespace

void ExecDate(const char* text, int& position, char* output, int& outputLength, int)
{
    // The arguments are the format's index, the quoted separator, the two leading-zero switches
    // and the offset in days. Each call moves position past what it read, so the order of the
    // calls is the grammar of the tag.
    ExpectParen(text, position, 1);
    const int index = ParseNumber(text, position);
    ParseComma(text, position);
    char separator[kSeparatorSize];
    ParseQuotedString(text, position, separator, kSeparatorSize);
    ParseComma(text, position);
    const int dayZero = ParseNumber(text, position);
    ParseComma(text, position);
    const int monthZero = ParseNumber(text, position);
    ParseComma(text, position);
    const int dayOffset = ParseNumber(text, position);
    ExpectParen(text, position, 0);

    // Done before the format is looked up, so an offset out of range is an error even for an index
    // that types nothing.
    const CTime time = MakeOffsetTime(dayOffset, 0, 0);
    const char* format = DateFormatOfIndex(index);
    if (!*format)
        return;
    AppendOutput(FormatDate(time, format, separator, dayZero != 0, monthZero != 0), output, outputLength);
}

void ExecTime(const char* text, int& position, char* output, int& outputLength, int)
{
    ExpectParen(text, position, 1);
    int values[6];
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            ParseComma(text, position);
        values[i] = ParseNumber(text, position);
    }
    ExpectParen(text, position, 0);
    // The six numbers are, in order, the shift in minutes, the leading-zero switches for hour,
    // minute and second, the AM/PM marker and the twelve-hour clock.
    const int shift = values[0];
    const bool hourZero = values[1] != 0, minuteZero = values[2] != 0, secondZero = values[3] != 0;
    const bool marker = values[4] != 0, twelveHours = values[5] != 0;

    const CTime time = MakeOffsetTime(0, shift, 0);
    // Builds one strftime format from the switches: the values 0,0,1,1,1,1 give "%#I:%M:%S", and
    // 14:05:09 then types as "2:05:09 P.M.".
    CString format = hourZero ? "%" : "%#";
    format += twelveHours ? "I:" : "H:";
    format += minuteZero ? "%M:" : "%#M:";
    format += secondZero ? "%S" : "%#S";
    CString result = time.Format(format);
    if (marker) {
        const CString suffix = time.Format(" %p");
        // Three characters mean a blank and a two-letter marker. The blank is cut off so that
        // DottedMarker sees just "PM", then put back in front; a marker of another length is added
        // undotted.
        result += suffix.GetLength() == 3 ? " " + DottedMarker(suffix.Mid(1)) : suffix;
    }
    AppendOutput(result, output, outputLength);
}

void ExecTdDow(const char* text, int& position, char* output, int& outputLength, int)
{
    const int days = ParseOptionalNumber(text, position);
    // The day's full name, taken after the shift: an offset of 1 on a Sunday types "Monday".
    AppendOutput(MakeOffsetTime(days, 0, 0).Format("%A"), output, outputLength);
}

void ExecTdD(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeDayField(text, position, output, outputLength, DayField::Day, false);
}

void ExecTdM(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeDayField(text, position, output, outputLength, DayField::Month, false);
}

void ExecTdY(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeDayField(text, position, output, outputLength, DayField::Year, false);
}

void ExecTdDlz(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeDayField(text, position, output, outputLength, DayField::Day, true);
}

void ExecTdMlz(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeDayField(text, position, output, outputLength, DayField::Month, true);
}

void ExecCtH12(const char* text, int& position, char* output, int& outputLength, int)
{
    // The twelve-hour clock has no hour 0: 00:30 types "12" and 15:00 types "3".
    TypeHour(text, position, output, outputLength, "%#I");
}

void ExecCtH24(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeHour(text, position, output, outputLength, "%#H");
}

void ExecCtH12lz(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeHour(text, position, output, outputLength, "%I");
}

void ExecCtH24lz(const char* text, int& position, char* output, int& outputLength, int)
{
    // Two digits from 00 to 23, where ExecCtH24 would type "7" for "07".
    TypeHour(text, position, output, outputLength, "%H");
}

void ExecCtM(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeMinute(text, position, output, outputLength, false);
}

void ExecCtS(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeSecond(text, position, output, outputLength, false);
}

void ExecCtMlz(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeMinute(text, position, output, outputLength, true);
}

void ExecCtSlz(const char* text, int& position, char* output, int& outputLength, int)
{
    TypeSecond(text, position, output, outputLength, true);
}

void ExecCtAmPm(const char* text, int& position, char* output, int& outputLength, int)
{
    const int hours = ParseOptionalNumber(text, position);
    const CTime time = MakeOffsetTime(0, static_cast<LONGLONG>(hours) * 60, 0);
    // The marker belongs to the shifted time: at 23:00 an offset of 2 reaches 01:00 and types
    // "A.M.".
    AppendOutput(DottedMarker(time.Format("%p")), output, outputLength);
}
