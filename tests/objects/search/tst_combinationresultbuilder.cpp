#include "objects/search/CombinationResultBuilder.h"
#include "platform/core/Failure.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

const QStringList Columns{QStringLiteral("Id_Stahl"), QStringLiteral("Id_Stahlbez"),
                          QStringLiteral("Id_StahlbezVorkommen"), QStringLiteral("Bezeichnung"),
                          QStringLiteral("IndexSort"), QStringLiteral("Id_Land")};

// A result recordset of the occurrences given (steel = occurrence / 10, designation "D<occ>").
RecordsetPtr result(const QList<int> &occurrences)
{
    QList<QList<Variant>> rows;
    for (int occ : occurrences)
        rows << QList<Variant>{Variant(qint64(occ / 10)), Variant(qint64(occ + 1000)), Variant(qint64(occ)),
                               Variant(QStringLiteral("D%1").arg(occ)), Variant(qint64(occ % 7)), Variant(qint64(16))};
    return Recordset::fromRows(Columns, rows);
}

MaterialItemsPtr propertyHits(const QList<int> &occurrences)
{
    auto items = std::make_shared<MaterialItems>();
    for (int occ : occurrences) {
        auto item = std::make_shared<MaterialItem>();
        item->ID_Steel = QString::number(occ / 10);
        item->ID_Label = QString::number(occ + 1000);
        item->IdDesigCountry = QString::number(occ);
        item->Designation = QStringLiteral("P%1").arg(occ);
        item->idCountry = 1;
        item->Order = occ % 5;
        items->Add(item);
    }
    return items;
}

QStringList keys(const CombinationResultListPtr &list)
{
    QStringList out;
    if (!list)
        return {QStringLiteral("<null>")};
    list->MoveFirst();
    for (int i = 0; i < list->Count(); ++i) {
        out << list->Current()->IdDesigCountry;
        list->MoveNext();
    }
    return out;
}

QList<int> none() { return {}; }

// Rows of a result for the join below: keys drawn from 1..range in the order asked for ('a'
// ascending, 'd' descending, 's' shuffled); every other cell tells the result and row apart, so a
// wrong row taken for a key shows.
QList<QList<Variant>> drawnRows(int which, int size, int range, QChar order, std::mt19937 &random)
{
    std::uniform_int_distribution<int> draw(1, range);
    QList<qint64> keys;
    for (int i = 0; i < size; ++i)
        keys << draw(random);
    if (order == QLatin1Char('a'))
        std::sort(keys.begin(), keys.end());
    else if (order == QLatin1Char('d'))
        std::sort(keys.begin(), keys.end(), std::greater<>());
    QList<QList<Variant>> rows;
    for (int r = 0; r < size; ++r) {
        const qint64 k = keys[r];
        rows << QList<Variant>{Variant(k / 3 + which), Variant(k * 10 + which), Variant(k),
                               Variant(QStringLiteral("D%1-%2-%3").arg(k).arg(which).arg(r)),
                               Variant(qint64((k + r) % 9)), Variant(qint64(which * 100 + r % 4))};
    }
    return rows;
}

// The join written plainly: the smallest result (the first of equals) walked in its order, each
// key listed once, when every other result has it.
QStringList plainJoin(const QList<QList<QList<Variant>>> &results)
{
    qsizetype s = 0;
    for (qsizetype i = 1; i < results.size(); ++i) {
        if (results[i].size() < results[s].size())
            s = i;
    }
    QStringList out;
    QSet<QString> listed;
    for (const QList<Variant> &row : results[s]) {
        if (row[2].isMissing())
            continue;
        const QString key = row[2].toString();
        if (listed.contains(key))
            continue;
        bool inAll = true;
        for (qsizetype i = 0; i < results.size() && inAll; ++i) {
            inAll = i == s || std::any_of(results[i].begin(), results[i].end(), [&](const QList<Variant> &other) {
                        return !other[2].isMissing() && other[2].toString() == key;
                    });
        }
        if (!inAll)
            continue;
        listed.insert(key);
        out << QStringList{row[0].toString(), row[1].toString(), key, row[3].toString(),
                           QString::number(row[5].toLongLong()), QString::number(row[4].toLongLong())}
                   .join(QLatin1Char('|'));
    }
    return out;
}

QStringList items(const CombinationResultListPtr &list)
{
    QStringList out;
    if (!list)
        return {QStringLiteral("<null>")};
    for (int i = 1; i <= list->Count(); ++i) {
        list->Move(i);
        const CombinationResultItemPtr item = list->Current();
        out << QStringList{item->idSteel, item->IdDesignation, item->IdDesigCountry, item->Designation,
                           QString::number(item->idCountry), QString::number(item->Order)}
                   .join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestCombinationResultBuilder : public QObject
{
    Q_OBJECT
private slots:
    // Which results take part and what comes out. An empty list in a column means "no such
    // search"; `performed` applies to every search that is given.
    void combinations_data()
    {
        QTest::addColumn<QList<int>>("designation");
        QTest::addColumn<QList<int>>("composition");
        QTest::addColumn<QList<int>>("extended");
        QTest::addColumn<QList<int>>("property");
        QTest::addColumn<bool>("givePropertyNull");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("designation and composition: order of the smaller")
            << QList<int>{11, 12, 13, 14, 15} << QList<int>{15, 13, 99} << none() << none() << false
            << QStringList{QStringLiteral("15"), QStringLiteral("13")};
        QTest::newRow("three recordsets, last smallest")
            << QList<int>{31, 21, 11} << QList<int>{11, 21, 31, 41} << QList<int>{21, 11, 51, 61, 71} << none()
            << false << QStringList{QStringLiteral("21"), QStringLiteral("11")};
        QTest::newRow("only one result: nothing")
            << QList<int>{11, 12} << none() << none() << none() << false << QStringList{};
        QTest::newRow("property and one recordset: property order")
            << QList<int>{40, 30, 20, 10} << none() << none() << QList<int>{10, 50, 30, 20} << false
            << QStringList{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("20")};
        QTest::newRow("property stops at the size of the smallest recordset")
            << QList<int>{20, 10} << QList<int>{10, 20, 30} << none() << QList<int>{30, 20, 10} << false
            << QStringList{QStringLiteral("20"), QStringLiteral("10")};
        QTest::newRow("null property result with a recordset: not possible")
            << QList<int>{10} << none() << none() << none() << true << QStringList{};
        QTest::newRow("a walked key that repeats is listed once")
            << QList<int>{10, 10, 20, 10} << QList<int>{10, 20, 30, 40, 50} << none() << none() << false
            << QStringList{QStringLiteral("10"), QStringLiteral("20")};
        QTest::newRow("an included empty result empties the intersection")
            << QList<int>{10, 20} << QList<int>{} << QList<int>{20} << none() << false << QStringList{};
    }
    void combinations()
    {
        QFETCH(QList<int>, designation);
        QFETCH(QList<int>, composition);
        QFETCH(QList<int>, extended);
        QFETCH(QList<int>, property);
        QFETCH(bool, givePropertyNull);
        QFETCH(QStringList, expected);

        CombinationResultBuilder b;
        b.Reset();
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (!designation.isEmpty())
            b.SetDesignationResultSet(result(designation), true);
        if (!composition.isEmpty() || tag.startsWith(QLatin1String("an included empty")))
            b.SetCompositionResultSet(result(composition), true);
        if (!extended.isEmpty())
            b.SetExtendedCompositionResultSet(result(extended), true);
        if (!property.isEmpty() || givePropertyNull)
            b.SetPropertyResult(givePropertyNull ? nullptr : propertyHits(property), true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        b.setIncludeExtComposition(true);
        b.setIncludeProperty(true);

        QSignalSpy failures(&b, &CombinationResultBuilder::ThrowException);
        const CombinationResultListPtr list = b.Build();
        QCOMPARE(failures.count(), 0);
        QCOMPARE(keys(list), expected);
    }

    void itemsCarryTheColumns()
    {
        CombinationResultBuilder b;
        b.SetDesignationResultSet(result({123, 456}), true);
        b.SetCompositionResultSet(result({456}), true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        const CombinationResultListPtr list = b.Build();
        QCOMPARE(list->Count(), 1);
        list->MoveFirst();
        const CombinationResultItemPtr item = list->Current();
        QCOMPARE(item->idSteel, QStringLiteral("45"));
        QCOMPARE(item->IdDesignation, QStringLiteral("1456"));
        QCOMPARE(item->IdDesigCountry, QStringLiteral("456"));
        QCOMPARE(item->Designation, QStringLiteral("D456"));
        QCOMPARE(item->Order, 456 % 7);
        QCOMPARE(item->idCountry, 16);
    }

    // Keys as texts in one result and as numbers in the other still meet; empty keys never do.
    void keysMeetAcrossTypes()
    {
        const RecordsetPtr texts = Recordset::fromRows(
            Columns, {{Variant(QStringLiteral("1")), Variant(QStringLiteral("2")), Variant(QStringLiteral("77")),
                       Variant(QStringLiteral("T")), Variant(qint64(0)), Variant(qint64(1))},
                      {Variant(QStringLiteral("1")), Variant(QStringLiteral("2")), Variant(QString()),
                       Variant(QStringLiteral("E")), Variant(qint64(0)), Variant(qint64(1))}});
        const RecordsetPtr numbers = result({77, 88});
        QVERIFY(CombinationResultBuilder::findOccurrence(*numbers, QStringLiteral("77")));
        QVERIFY(CombinationResultBuilder::findOccurrence(*texts, QStringLiteral("77")));
        QVERIFY(!CombinationResultBuilder::findOccurrence(*texts, QString()));
        QVERIFY(!CombinationResultBuilder::findOccurrence(*numbers, QStringLiteral("77 or 1=1")));

        CombinationResultBuilder b;
        b.SetDesignationResultSet(numbers, true);
        b.SetCompositionResultSet(texts, true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        QCOMPARE(keys(b.Build()), QStringList{QStringLiteral("77")});
    }

    void setAndReset()
    {
        CombinationResultBuilder b;
        QSignalSpy resets(&b, &CombinationResultBuilder::ListReseted);
        b.SetDesignationResultSet(result({10, 20}), true);
        b.SetCompositionResultSet(result({10}), true);
        b.SetExtendedCompositionResultSet(result({10}), true);
        b.SetPropertyResult(propertyHits({10}), true);
        QCOMPARE(resets.count(), 4);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        const CombinationResultListPtr built = b.Build();
        QCOMPARE(built->Count(), 1);

        // Any set call empties the list and withdraws every switch.
        resets.clear();
        b.SetPropertyResult(propertyHits({10}), true);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(built->Count(), 0);
        QVERIFY(!b.IncludeDesignation() && !b.IncludeComposition() && !b.IncludeExtComposition()
                && !b.IncludeProperty());

        // Reset keeps the designation result only.
        resets.clear();
        b.Reset();
        QCOMPARE(resets.count(), 1);
        QVERIFY(b.DesignationCombinationPossible());
        QVERIFY(!b.CompositionCombinationPossible());
        QVERIFY(!b.ExtendedCompositionCombinationPossible());
        QVERIFY(!b.PropertyCombinationPossible());

        // A search that was not performed is not possible, whatever it holds; nor is an empty one.
        b.SetCompositionResultSet(result({10}), false);
        QVERIFY(!b.CompositionCombinationPossible());
        b.SetExtendedCompositionResultSet(result({}), true);
        QVERIFY(!b.ExtendedCompositionCombinationPossible());
    }

    // A build is kept until something changes; a switch change forces a new one, and the same
    // list object comes back every time.
    void buildIsCached()
    {
        CombinationResultBuilder b;
        const RecordsetPtr designation = result({10, 20, 30});
        const RecordsetPtr composition = result({20, 30});
        b.SetDesignationResultSet(designation, true);
        b.SetCompositionResultSet(composition, true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        const CombinationResultListPtr first = b.Build();
        QCOMPARE(first->Count(), 2);
        designation->MoveLast();
        QVERIFY(b.Build() == first);
        QCOMPARE(designation->AbsolutePosition(), 2);   // untouched by the cached build
        b.setIncludeComposition(true);                    // same value: nothing changes
        QCOMPARE(first->Count(), 2);
        b.setIncludeExtComposition(true);                 // nothing to include, still a change
        QCOMPARE(first->Count(), 0);
        QVERIFY(b.Build() == first);
        QCOMPARE(first->Count(), 2);
    }

    // A failed build reports once, returns null and leaves nothing behind; the next good build
    // starts from an empty list.
    void failedBuildThenGoodOne()
    {
        CombinationResultBuilder b;
        const RecordsetPtr bad = Recordset::fromRows(
            Columns, {{Variant(qint64(1)), Variant(qint64(2)), Variant(qint64(10)), Variant(QStringLiteral("ok")),
                       Variant(qint64(0)), Variant(qint64(1))},
                      {Variant(qint64(1)), Variant(qint64(2)), Variant(qint64(20)), Variant::null(),
                       Variant(qint64(0)), Variant(qint64(1))}});
        b.SetDesignationResultSet(result({10, 20, 30}), true);
        b.SetCompositionResultSet(bad, true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        QSignalSpy failures(&b, &CombinationResultBuilder::ThrowException);
        QVERIFY(b.Build() == nullptr);
        QCOMPARE(failures.count(), 1);
        const auto ex = failures.at(0).at(0).value<ExceptionInfoPtr>();
        QCOMPARE(ex->Modul, QStringLiteral("CombinationResultBuilder"));
        QCOMPARE(ex->Procedure, QStringLiteral("Build"));
        QCOMPARE(ex->Number, 94);

        // Still marked for rebuilding: the next call tries again.
        QVERIFY(b.Build() == nullptr);
        QCOMPARE(failures.count(), 2);

        b.SetCompositionResultSet(result({20, 10}), true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        QCOMPARE(keys(b.Build()), (QStringList{QStringLiteral("20"), QStringLiteral("10")}));
        QCOMPARE(failures.count(), 2);
    }

    // Recordset combinations against the plain join, row for row and in order: results in and out
    // of key order, with keys repeated, of two and three results, and cells that are not plain
    // numbers.
    void sameAsPlainJoin_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("odd");

        const QString plain;
        QTest::newRow("ascending, half shared") << QList<int>{400, 600} << 800 << "aa" << plain;
        QTest::newRow("ascending, keys repeated") << QList<int>{300, 500} << 60 << "aa" << plain;
        QTest::newRow("shuffled, keys repeated") << QList<int>{300, 500} << 120 << "ss" << plain;
        QTest::newRow("walked ascending, other shuffled") << QList<int>{200, 700} << 300 << "as" << plain;
        QTest::newRow("walked shuffled, other ascending") << QList<int>{200, 700} << 300 << "sa" << plain;
        QTest::newRow("walked descending") << QList<int>{250, 400} << 200 << "da" << plain;
        QTest::newRow("three, the last smallest") << QList<int>{500, 400, 150} << 250 << "sad" << plain;
        QTest::newRow("three of equal size") << QList<int>{300, 300, 300} << 200 << "asa" << plain;
        QTest::newRow("nothing shared") << QList<int>{100, 100} << 1000000 << "aa" << plain;
        QTest::newRow("one empty") << QList<int>{100, 0, 50} << 80 << "aaa" << plain;
        QTest::newRow("a walked key Null") << QList<int>{200, 400} << 150 << "aa" << "null key";
        QTest::newRow("steel ids as text") << QList<int>{200, 400} << 150 << "sa" << "text steel";
        QTest::newRow("keys beyond 2^53") << QList<int>{200, 400} << 150 << "aa" << "huge keys";
    }
    void sameAsPlainJoin()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, range);
        QFETCH(QString, orders);
        QFETCH(QString, odd);

        std::mt19937 random(7);
        QList<QList<QList<Variant>>> results;
        for (int i = 0; i < sizes.size(); ++i)
            results << drawnRows(i, sizes[i], range, orders[i], random);
        for (QList<QList<Variant>> &rows : results) {
            for (qsizetype r = 0; r < rows.size(); ++r) {
                if (odd == QLatin1String("null key") && r % 17 == 3)
                    rows[r][2] = Variant();
                if (odd == QLatin1String("text steel"))
                    rows[r][0] = Variant(QStringLiteral("S%1").arg(rows[r][0].toLongLong()));
                // Far apart, so that they stay apart as doubles too; the same in every result.
                if (odd == QLatin1String("huge keys") && rows[r][2].toLongLong() % 7 == 0)
                    rows[r][2] = Variant((qint64(1) << 60) + rows[r][2].toLongLong() * 1024);
            }
        }
        CombinationResultBuilder b;
        void (CombinationResultBuilder::*const set[])(const RecordsetPtr &, bool) = {
            &CombinationResultBuilder::SetDesignationResultSet, &CombinationResultBuilder::SetCompositionResultSet,
            &CombinationResultBuilder::SetExtendedCompositionResultSet};
        for (qsizetype i = 0; i < results.size(); ++i)
            (b.*set[i])(Recordset::fromRows(Columns, results[i]), true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        b.setIncludeExtComposition(true);
        // The builder orders its results composition, extended, designation.
        QList<QList<QList<Variant>>> ordered;
        for (int i : {1, 2, 0}) {
            if (i < results.size())
                ordered << results[i];
        }
        QSignalSpy failures(&b, &CombinationResultBuilder::ThrowException);
        const QStringList expected = plainJoin(ordered);
        QCOMPARE(items(b.Build()), expected);
        QCOMPARE(failures.count(), 0);
        if (odd.isEmpty() && sizes.size() == 2 && range < 1000)
            QVERIFY(!expected.isEmpty());
    }

    // A result larger than a 16-bit count.
    void largeResult()
    {
        QList<int> many;
        for (int i = 1; i <= 40000; ++i)
            many << i;
        CombinationResultBuilder b;
        b.SetDesignationResultSet(result(many), true);
        b.SetCompositionResultSet(result(many), true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        QCOMPARE(b.Build()->Count(), 40000);
    }

    void listCursor()
    {
        CombinationResultList list;
        QVERIFY(list.Current() == nullptr);
        list.MoveFirst();
        list.MoveNext();
        QCOMPARE(list.CursorPosition(), -1);
        list.add(nullptr);
        QCOMPARE(list.Count(), 0);
        for (int i = 1; i <= 3; ++i) {
            auto item = std::make_shared<CombinationResultItem>();
            item->Order = i;
            list.add(item);
        }
        QVERIFY(list.Current() == nullptr);
        list.MoveNext();   // from -1 to 0: still no current item
        QVERIFY(list.Current() == nullptr);
        list.MoveFirst();
        list.MovePrevious();
        QCOMPARE(list.Current()->Order, 1);
        list.Move(0);
        list.Move(4);
        QCOMPARE(list.Current()->Order, 1);
        list.Move(3);
        QCOMPARE(list.Current()->Order, 3);
        list.MoveNext();
        QCOMPARE(list.CursorPosition(), 4);
        QVERIFY_THROWS_EXCEPTION(Failure, list.Current());
        list.MoveNext();
        QCOMPARE(list.CursorPosition(), 4);
        list.MoveLast();
        QCOMPARE(list.Current()->Order, 3);
        list.Clear();
        QCOMPARE(list.CursorPosition(), -1);
        QVERIFY(list.Current() == nullptr);

        // Ids come back as they were given, whether they read as numbers or not.
        auto item = std::make_shared<CombinationResultItem>();
        item->idSteel = QStringLiteral("0042");
        item->IdDesignation = QStringLiteral("A-7");
        item->Designation = QStringLiteral("X5CrNi18-10");
        item->idCountry = 4;
        item->Order = 2;
        list.add(item);
        list.MoveFirst();
        const CombinationResultItemPtr back = list.Current();
        QCOMPARE(back->idSteel, item->idSteel);
        QCOMPARE(back->IdDesignation, item->IdDesignation);
        QVERIFY(back->IdDesigCountry.isEmpty());
        QCOMPARE(back->Designation, item->Designation);
        QCOMPARE(back->idCountry, 4);
        QCOMPARE(back->Order, 2);
    }
};

QTEST_GUILESS_MAIN(TestCombinationResultBuilder)
#include "tst_combinationresultbuilder.moc"
