#include "platform/dao/ReadAhead.h"
#include "platform/dao/RecordsetData.h"

#include <QFile>
#include <QTest>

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

namespace {

qint64 resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : -1;
}

} // namespace

class TestReadAhead : public QObject
{
    Q_OBJECT
private slots:
    // What a read took on its own thread (a connection's page cache, a builder's growing blocks)
    // lies in that thread's pool once freed; it goes back to the system when the read ends, not
    // when the program does.
    void memoryOfTheReadGoesBack()
    {
#if !defined(__GLIBC__) || defined(QUARVIK_OWN_ALLOCATOR)
        QSKIP("the allocator here keeps its own pools");
#else
        if (resident() < 0)
            QSKIP("no /proc/self/statm");
        qint64 beforeEnd = 0;
        char *above = nullptr;
        {
            ReadAhead ahead([&](ReadAhead::Sink &sink) {
                constexpr size_t Blocks = 400000;
                constexpr size_t Size = 160;   // 64 MB in all
                std::vector<char *> blocks(Blocks);
                for (char *&b : blocks) {
                    b = static_cast<char *>(std::malloc(Size));
                    b[0] = b[Size - 1] = 1;
                }
                // Keeps the freed blocks below the top of the pool, where freeing alone cannot give
                // them back.
                above = static_cast<char *>(std::malloc(Size));
                above[0] = 1;
                for (char *b : blocks)
                    std::free(b);
                beforeEnd = resident();
                sink.whole(RecordsetData::Builder({QStringLiteral("a")}).finish());
            });
            QVERIFY(ahead.whole());
        }
        const qint64 after = resident();
        std::free(above);
        QVERIFY2(beforeEnd - after > 32 << 20, qPrintable(QStringLiteral("resident %1 MB before the read ended, %2 MB after")
                                                              .arg(beforeEnd >> 20)
                                                              .arg(after >> 20)));
#endif
    }
};

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_readahead.moc"
