#include "objects/search/SortedIds.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <random>

namespace {

std::vector<qint64> plainSortUnique(std::vector<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// `count` ids drawn from [first, first + spread], with repeats.
std::vector<qint64> drawn(size_t count, qint64 first, quint64 spread)
{
    std::mt19937_64 random(42);
    std::uniform_int_distribution<quint64> offset(0, spread);
    std::vector<qint64> ids;
    for (size_t i = 0; i < count; ++i)
        ids.push_back(qint64(quint64(first) + offset(random)));
    return ids;
}

} // namespace

class TestSortedIds : public QObject
{
    Q_OBJECT
private slots:
    // Whether the ids are marked in a bitmap or compared, the result is the sorted set.
    void sortUniqueAsPlainSort_data()
    {
        QTest::addColumn<std::vector<qint64>>("ids");
        constexpr qint64 lowest = std::numeric_limits<qint64>::min();
        constexpr qint64 highest = std::numeric_limits<qint64>::max();
        QTest::newRow("empty") << std::vector<qint64>{};
        QTest::newRow("few, repeated") << std::vector<qint64>{5, 3, 5, 1, 3};
        QTest::newRow("dense, repeated") << drawn(5000, 1, 3000);
        QTest::newRow("dense, one id") << std::vector<qint64>(2000, 77);
        QTest::newRow("dense around zero") << drawn(3000, -1500, 4000);
        QTest::newRow("spread just marked") << drawn(1024, 10, 1024 * 64 - 1);
        QTest::newRow("spread too wide") << drawn(1024, 10, 1024 * 64);
        QTest::newRow("sparse") << drawn(4000, 1, 1'000'000'000);
        std::vector<qint64> extremes = drawn(2000, highest - 3000, 3000);
        extremes.push_back(lowest);
        QTest::newRow("the widest spread") << extremes;
        QTest::newRow("at the top") << drawn(2000, highest - 1000, 1000);
        QTest::newRow("at the bottom") << drawn(2000, lowest, 1000);
    }
    void sortUniqueAsPlainSort()
    {
        QFETCH(std::vector<qint64>, ids);
        const std::vector<qint64> expected = plainSortUnique(ids);
        SortedIds::sortUnique(ids);
        QCOMPARE(ids, expected);
    }

    void unite_data()
    {
        QTest::addColumn<std::vector<qint64>>("a");
        QTest::addColumn<std::vector<qint64>>("b");
        QTest::addColumn<std::vector<qint64>>("expected");
        QTest::newRow("both empty") << std::vector<qint64>{} << std::vector<qint64>{} << std::vector<qint64>{};
        QTest::newRow("one empty") << std::vector<qint64>{1, 4} << std::vector<qint64>{} << std::vector<qint64>{1, 4};
        QTest::newRow("overlapping") << std::vector<qint64>{1, 3, 5, 7} << std::vector<qint64>{2, 3, 7, 9}
                                     << std::vector<qint64>{1, 2, 3, 5, 7, 9};
        QTest::newRow("equal") << std::vector<qint64>{2, 8} << std::vector<qint64>{2, 8} << std::vector<qint64>{2, 8};
    }
    void unite()
    {
        QFETCH(std::vector<qint64>, a);
        QFETCH(std::vector<qint64>, b);
        QFETCH(std::vector<qint64>, expected);
        QCOMPARE(SortedIds::unite(a, b), expected);
    }
};

QTEST_GUILESS_MAIN(TestSortedIds)
#include "tst_sortedids.moc"
