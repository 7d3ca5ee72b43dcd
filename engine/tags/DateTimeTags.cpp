// Date and time tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecDate(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdDow(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdD(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdM(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdY(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdDlz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTdMlz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecTime(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtH12(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtH24(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtH12lz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtH24lz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtM(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtS(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtMlz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtSlz(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}

void ExecCtAmPm(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
