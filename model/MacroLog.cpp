/*
 * Appends text lines to a log file in the program folder and formats their timestamps. The
 * constructor opens the file, moves to its end and writes the opening line; the destructor writes
 * the closing one. The cause in m_openError doubles as the open flag: Write, through which the
 * lines pass, does nothing unless it is none.
 */
#include "model/MacroLog.h"

#include "platform/Seams.h"
#include "model/PathHelpers.h"

MacroLog* g_macroLog = nullptr;
MacroLog* g_eventLog = nullptr;

namespace {

const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                               "August", "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const char kTimestampFormat[] = "%B %d %Y, %H:%M:%S >   ";

CString TwoDigits(int value)
{
    CString text;
    text.Format("%02d", value);
    return text;
}

CString Conversion(char code, const SYSTEMTIME& t)
{
    switch (code) {
    // wMonth counts from 1: January gives 12 % 12 = 0, December 23 % 12 = 11. The remainder keeps
    // any other value inside the table.
    case 'B': return kMonths[(t.wMonth + 11) % 12];
    case 'b': return CString(kMonths[(t.wMonth + 11) % 12]).Left(3);
    case 'A': return kDays[t.wDayOfWeek % 7];
    case 'a': return CString(kDays[t.wDayOfWeek % 7]).Left(3);
    case 'd': return TwoDigits(t.wDay);
    case 'm': return TwoDigits(t.wMonth);
    case 'Y': {
        CString year;
        year.Format("%d", t.wYear);
        return year;
    }
    case 'y': return TwoDigits(t.wYear % 100);
    case 'H': return TwoDigits(t.wHour);
    case 'M': return TwoDigits(t.wMinute);
    case 'S': return TwoDigits(t.wSecond);
    case '%': return "%";
    default: return CString('%') + code;
    }
}

} // namespace

CString FormatLogTime(const CTime& time, const char* format)
{
    SYSTEMTIME local = {};
    if (!time.GetAsSystemTime(local))
        return CString();
    CString text;
    for (const char* p = format; *p; ++p) {
        // A "%" that ends the format is copied as it is; taking a code after it would step onto
        // the terminator and the loop would run past the end.
        if (*p != '%' || !p[1]) {
            text += *p;
            continue;
        }
        text += Conversion(*++p, local);
    }
    return text;
}

MacroLog::MacroLog(const CString& fileName)
    : m_path(GetProgramDirectory() + fileName), m_openError(CFileException::none, 0, CString())
{
    // modeNoTruncate keeps the lines of earlier runs, which modeCreate alone would wipe.
    UINT flags = CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeText;
    if (!m_file.Open(m_path, flags, &m_openError)) {
        // IsOpen looks at the cause alone, so an open that failed without naming one must be given
        // one.
        if (m_openError.m_cause == CFileException::none)
            m_openError.m_cause = CFileException::genericException;
        return;
    }
    // Has to be none before the opening line is written, or WriteLine would drop it.
    m_openError.m_cause = CFileException::none;
    try {
        m_file.SeekToEnd();
    } catch (const CFileException& error) {
        // Writing from the start would overwrite the earlier runs: stay silent instead.
        m_openError.m_cause = error.m_cause == CFileException::none ? CFileException::genericException : error.m_cause;
        m_file.Abort();
        return;
    }
    WriteLine("ORB Keys opened");
}

MacroLog::~MacroLog()
{
    // The line end in the text and the one WriteLine adds make the empty line between runs.
    WriteLine("Log file closed\n");
    if (m_file.IsOpen())
        m_file.Abort();
}

CString MacroLog::FormatTimestamp()
{
    m_timestamp = FormatLogTime(CTime(g_clock.now()), kTimestampFormat);
    return m_timestamp;
}

void MacroLog::WriteLine(const CString& text)
{
    if (!IsOpen())
        return;
    Write(FormatTimestamp() + text + "\n");
}

void MacroLog::WriteRawLine(const CString& text)
{
    Write(text + "\n");
}

void MacroLog::Write(const CString& text)
{
    if (!IsOpen())
        return;
    try {
        m_file.WriteString(text);
        // Flushed after each write, so the lines so far are not left in the buffer if the program
        // ends abruptly.
        m_file.Flush();
    } catch (const CFileException&) {
        // A full disk or a vanished network folder must not stop the macro being logged.
    }
}
