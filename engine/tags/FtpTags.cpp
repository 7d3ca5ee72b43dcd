// FTP tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecFtpGetFile(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFtpPutFile(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFtpDelFile(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFtpRenameFile(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFtpCreateDir(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFtpDelDir(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
