/*
 * Sorts each command line parameter into one of three uses: a framework option, a text kept in
 * m_extraText, or a document path. The counter tells the first path from later ones, so it goes up
 * before any branch returns.
 */
#include "ui/MyCommandLineInfo.h"

#include <cstring>

int g_commandLineParamCount = 0;

namespace {

bool StartsWith(const CString& text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

CString Unquoted(const CString& text)
{
    CString result = text;
    result.Trim(" \"");
    return result;
}

} // namespace

CMyCommandLineInfo::CMyCommandLineInfo(DocumentOpener open) : m_open(std::move(open))
{
}

void CMyCommandLineInfo::ParseParam(LPCSTR param, BOOL, BOOL last)
{
    CString text(param);
    bool known = text == "app" || text == "dde";
    if (!known)
        ++g_commandLineParamCount;
    if (StartsWith(text, "m:") || StartsWith(text, "run:")) {
        // Cutting after the first colon serves both prefixes: "run:abc" and "m:abc" both leave
        // abc.
        m_extraText = Unquoted(text.Mid(text.Find(':') + 1));
        m_nShellCommand = FileOpen;
        return;
    }
    if (StartsWith(text, "path:")) {
        // The settings file is never a document.
        m_extraText = Unquoted(text.Mid(5));
        m_nShellCommand = FileNothing;
        ParseLast(last);
        return;
    }
    if (known) {
        CCommandLineInfo::ParseParam(param, TRUE, last);
        return;
    }
    if (g_commandLineParamCount > 1) {
        if (m_open)
            m_open(param);
        return;
    }
    CCommandLineInfo::ParseParam(param, FALSE, last);
}
