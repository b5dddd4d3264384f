#pragma once

// What the memory tests need to see of the process: its resident bytes, and whether the C library's
// allocator is the one in use (a sanitizer brings its own, which keeps freed memory in its pools).

#include <QFile>
#include <QList>

#include <cstdlib>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVIK_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARVIK_OWN_ALLOCATOR 1
#endif

namespace ResidentMemory {

// Resident bytes of this process, -1 where /proc cannot tell.
inline qint64 bytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

// Many small blocks (64 MB in all), touched, and all but the last freed: below that one, still in
// use, freeing alone cannot give them back to the system. Returns the block kept; the caller frees
// it once it has measured.
inline char *freedBlocksBelowOneKept()
{
    constexpr size_t Blocks = 400000;
    constexpr size_t Size = 160;
    std::vector<char *> blocks(Blocks + 1);
    for (char *&b : blocks) {
        b = static_cast<char *>(std::malloc(Size));
        b[0] = b[Size - 1] = 1;
    }
    for (size_t i = 0; i < Blocks; ++i)
        std::free(blocks[i]);
    return blocks.back();
}

} // namespace ResidentMemory
