// File and folder tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecFileCreate(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFileCopy(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFileMove(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFileDel(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFldCreate(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFldCopy(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFldMove(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFldDel(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
