#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as Qt types, and a check that stops the run with a message when a property
// that must hold does not.
inline QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString fuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

#define FUZZ_CHECK(condition, what)                                                                                  \
    do {                                                                                                             \
        if (!(condition))                                                                                            \
            qFatal("fuzz check failed: %s (%s)", #condition, qPrintable(what));                                      \
    } while (0)
