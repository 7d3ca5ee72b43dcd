// Dial-up tags. Not built yet: each fails loudly, so a macro that uses one shows the
// tag error instead of seeming to work.

#include "engine/TagExecutors.h"
#include "engine/TagTokenizer.h"

void ExecDialUp(const char*, int&, char*, int&, int)
{
    ThrowTagError(TagErrorUnavailable);
}
