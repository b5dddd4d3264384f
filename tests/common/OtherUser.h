#pragma once

#include <sys/types.h>
#include <unistd.h>

// A user other than the one running the tests (a file can be given to it, a child can become it,
// only as root).
inline uid_t otherUid()
{
    return ::geteuid() == 65534 ? 65533 : 65534;
}
