/*
 * Sorts arguments one at a time into flags and a file name, then settles the shell command at the
 * last one.
 */
#include "fw/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(LPCSTR param, BOOL flag, BOOL last)
{
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(LPCSTR param)
{
    CString text(param);
    if (text.CompareNoCase("dde") == 0)
        m_nShellCommand = FileDDE;
    else if (text.CompareNoCase("embedding") == 0)
        m_bRunEmbedded = TRUE;
    else if (text.CompareNoCase("automation") == 0)
        m_bRunAutomated = TRUE;
}

void CCommandLineInfo::ParseParamNotFlag(LPCSTR param)
{
    // The first name wins; later ones are ignored.
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
}

void CCommandLineInfo::ParseLast(BOOL last)
{
    // Only the default FileNew is replaced, so "dde" with a file name stays FileDDE.
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}
