#include "platform/dao/ReadAhead.h"
#include "platform/dao/RecordsetData.h"

#include "tests/platform/core/ResidentMemory.h"

#include <QTest>

#include <atomic>
#include <cstdlib>

class TestReadAhead : public QObject
{
    Q_OBJECT
private slots:
    // After the first rows the worker pauses for the window; it reads on by itself when nobody asks
    // for the rest, and at once when someone does.
    void pauseAfterTheFirstRowsEnds()
    {
        for (const bool asked : {false, true}) {
            std::atomic<bool> readOn{false};
            ReadAhead ahead([&](ReadAhead::Sink &sink) {
                sink.head(1, RecordsetData::Builder({QStringLiteral("a")}).finish());
                sink.pause();
                readOn = true;
                sink.whole(RecordsetData::Builder({QStringLiteral("a")}).finish());
            });
            QCOMPARE(ahead.count(), 1);
            if (asked) {
                QVERIFY(ahead.whole());
                QVERIFY(readOn);
            } else {
                QTRY_VERIFY(readOn);
            }
        }
    }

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
                above = ResidentMemory::freedBlocksBelowOneKept();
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
