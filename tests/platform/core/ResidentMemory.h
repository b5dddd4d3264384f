#pragma once

// What the memory tests need to see of the process: its resident bytes, and whether the C library's
// allocator is the one in use (a sanitizer brings its own, which keeps freed memory in its pools).

#include <QFile>
#include <QList>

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

} // namespace ResidentMemory
