#include "objects/search/ResultMemory.h"

// Any C library header defines __GLIBC__ where the C library is glibc; without one included first
// the test below is always false and nothing is handed back.
#include <cstdlib>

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
