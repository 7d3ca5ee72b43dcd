#pragma once
// CMyCommandLineInfo: the program's reading of its command line. Beyond the framework's shell
// command and file name it keeps one text, m_extraText: the text shortcut of the item to run
// ("m:" or "run:") or the shared settings file ("path:").
//
// Document paths: the first becomes the framework's file name (opened when the command line is
// processed); every later one is opened at once, while parsing. "app" and "dde" are not counted.

#include "fw/CCommandLineInfo.h"

#include <functional>

class CDocument;

// The parameters counted so far ("app" and "dde" excepted); the command line is parsed once per
// process.
extern int g_commandLineParamCount;

class CMyCommandLineInfo : public CCommandLineInfo {
public:
    using DocumentOpener = std::function<CDocument*(LPCSTR path)>;

    // `open` opens the document paths that follow the first one (the application's open).
    explicit CMyCommandLineInfo(DocumentOpener open);

    void ParseParam(LPCSTR param, BOOL flag, BOOL last) override;

    CString m_extraText;

private:
    DocumentOpener m_open;
};
