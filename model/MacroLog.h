#pragma once
// MacroLog: an append-only text log in the program folder ("ORB Log.txt" for macro runs,
// "ORB Event Log.txt" for task runs).
//
// Each open appends a timestamped "ORB Keys opened" line, each close a "Log file closed" line and
// an empty line, so one file shows every run of the program. A log that cannot be opened stays
// silent for the rest of the run, and write errors are swallowed: logging never stops a macro.

#include "fw/CFileException.h"
#include "fw/CStdioFile.h"
#include "fw/CString.h"
#include "fw/CTime.h"

class CItem;

class MacroLog {
public:
    explicit MacroLog(const CString& fileName);
    virtual ~MacroLog();
    MacroLog(const MacroLog&) = delete;
    MacroLog& operator=(const MacroLog&) = delete;

    // The timestamp, the text and a line end.
    void WriteLine(const CString& text);
    // The timestamp and "<event> <item name>, text shortcut: <text shortcut>".
    void WriteItemLine(const CString& event, const CItem* item);
    // The text and a line end, without a timestamp.
    void WriteRawLine(const CString& text);
    // The current local time as "December 17 2026, 01:03:41 >   ", kept in m_timestamp.
    CString FormatTimestamp();

    bool IsOpen() const { return m_openError.m_cause == CFileException::none; }

    CString m_path;                   // the log-viewing commands open this file
    CFileException m_openError;       // a cause other than none: the log stays silent
    CString m_timestamp;
    CStdioFile m_file;

private:
    void Write(const CString& text);
};

// The two logs of the running program, made and deleted by the main frame.
extern MacroLog* g_macroLog;
extern MacroLog* g_eventLog;

// strftime-like formatting with English month and day names whatever the user's locale, so log
// lines read the same on every system. Knows %B %b %A %a %d %m %Y %y %H %M %S and %%; any other
// character is copied.
CString FormatLogTime(const CTime& time, const char* format);
