#include "objects/search/ResultMemory.h"

#include "tests/platform/core/ResidentMemory.h"

#include <QTest>

#include <cstdlib>

class TestResultMemory : public QObject
{
    Q_OBJECT
private slots:
    // A result of many small rows given up leaves its pages to the allocator, below a block still
    // in use; handing back returns them.
    void freedSmallBlocksGoBack()
    {
#if !defined(__GLIBC__) || defined(QUARVIK_OWN_ALLOCATOR)
        QSKIP("the allocator here keeps its own pools");
#else
        if (ResidentMemory::bytes() < 0)
            QSKIP("no /proc/self/statm");
        char *above = ResidentMemory::freedBlocksBelowOneKept();
        const qint64 before = ResidentMemory::bytes();
        ResultMemory::handBack();
        const qint64 after = ResidentMemory::bytes();
        std::free(above);
        QVERIFY2(before - after > 32 << 20,
                 qPrintable(QStringLiteral("resident %1 MB before, %2 MB after").arg(before >> 20).arg(after >> 20)));
#endif
    }
};

QTEST_GUILESS_MAIN(TestResultMemory)
#include "tst_resultmemory.moc"
