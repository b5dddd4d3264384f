#pragma once

// The memory a large search result leaves behind when it is replaced.
namespace ResultMemory {

// Gives the memory freed so far back to the system. The allocator would otherwise keep what a
// broad search's hundreds of thousands of small blocks took for the rest of the program's life.
void handBack();

} // namespace ResultMemory
