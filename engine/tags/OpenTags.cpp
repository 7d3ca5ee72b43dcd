// Open, web and mail tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecOpen(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFileOpen(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecFldOpen(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecWww(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecEmail(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
