#include "objects/search/ResultMemory.h"

#include "tests/platform/core/ResidentMemory.h"

#include <QTest>

#include <cstdlib>
#include <vector>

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
        constexpr size_t Blocks = 400000;
        constexpr size_t Size = 160;   // 64 MB in all
        std::vector<char *> blocks(Blocks);
        for (char *&b : blocks) {
            b = static_cast<char *>(std::malloc(Size));
            b[0] = b[Size - 1] = 1;
        }
        // Keeps the freed blocks below the top of the heap, where freeing alone cannot give them back.
        char *above = static_cast<char *>(std::malloc(Size));
        above[0] = 1;
        for (char *b : blocks)
            std::free(b);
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
