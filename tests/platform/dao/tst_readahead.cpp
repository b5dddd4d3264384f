#include "platform/dao/ReadAhead.h"
#include "platform/dao/RecordsetData.h"

#include "tests/platform/core/ResidentMemory.h"

#include <QTest>

#include <cstdlib>
#include <vector>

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
        if (ResidentMemory::bytes() < 0)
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
                beforeEnd = ResidentMemory::bytes();
                sink.whole(RecordsetData::Builder({QStringLiteral("a")}).finish());
            });
            QVERIFY(ahead.whole());
        }
        const qint64 after = ResidentMemory::bytes();
        std::free(above);
        QVERIFY2(beforeEnd - after > 32 << 20, qPrintable(QStringLiteral("resident %1 MB before the read ended, %2 MB after")
                                                              .arg(beforeEnd >> 20)
                                                              .arg(after >> 20)));
#endif
    }
};

QTEST_GUILESS_MAIN(TestReadAhead)
#include "tst_readahead.moc"
