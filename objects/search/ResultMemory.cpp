#include "objects/search/ResultMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ResultMemory {

void handBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace ResultMemory
