#pragma once
// CCommandLineInfo: what the command line asks the framework to do. CWinApp::ParseCommandLine
// gives it every argument after the program path; an argument that begins with '-' or '/' is a
// flag and comes without that character.

#include "fw/CString.h"

#include <windows.h>

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(LPCSTR param, BOOL flag, BOOL last);

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;

protected:
    void ParseParamFlag(LPCSTR param);
    void ParseParamNotFlag(LPCSTR param);
    void ParseLast(BOOL last);
};
