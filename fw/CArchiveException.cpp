/*
 * Turns a cause code and a file name into the message handed to CException, and keeps both values
 * for handlers that need to tell causes apart.
 */
#include "fw/CArchiveException.h"

namespace {

const char* CauseText(int cause)
{
    switch (cause) {
    case CArchiveException::readOnly:
        return "cannot write into data opened for reading";
    case CArchiveException::endOfFile:
        return "the data ends unexpectedly";
    case CArchiveException::writeOnly:
        return "cannot read from data opened for writing";
    case CArchiveException::badIndex:
        return "the data has an invalid format";
    case CArchiveException::badClass:
        return "the data holds an object of an unexpected kind";
    case CArchiveException::badSchema:
        return "the data was written by an incompatible version";
    // none, genericException and unknown numbers end here, so the result is never null.
    default:
        return "the data could not be read or written";
    }
}

CString Describe(int cause, const CString& fileName)
{
    CString message;
    // The name is an argument, not part of the format, so a % in a path prints as it stands.
    // Without a name, endOfFile gives "(data): the data ends unexpectedly".
    message.Format("%s: %s", fileName.IsEmpty() ? "(data)" : fileName.GetString(), CauseText(cause));
    return message;
}

} // namespace

CArchiveException::CArchiveException(int cause, const CString& fileName)
    : CException(Describe(cause, fileName)), m_cause(cause), m_strFileName(fileName)
{
}
