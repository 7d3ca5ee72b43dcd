// Flow, wait and message tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecWx(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecWaitFor(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecPause(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecInsCh(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecMsg(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecMsgOff(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecComment(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecRun(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecExtMacro(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecExitMacro(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
