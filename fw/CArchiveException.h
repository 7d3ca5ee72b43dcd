#pragma once
// CArchiveException: an archive that cannot go on: data ended before a value was complete
// (endOfFile), the data makes no sense (badIndex), or the archive was used against its direction.

#include "fw/CException.h"

class CArchiveException : public CException {
public:
    enum Cause {
        none,
        genericException,
        readOnly,     // writing into an archive that loads
        endOfFile,
        writeOnly,    // reading from an archive that stores
        badIndex,     // malformed data
        badClass,
        badSchema,
    };

    CArchiveException(int cause, const CString& fileName);

    int m_cause;
    CString m_strFileName;
};
