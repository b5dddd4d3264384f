#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/platform/core/FailureOf.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

Q_DECLARE_METATYPE(Variant)
Q_DECLARE_METATYPE(QList<Variant>)

namespace {

// Three rows; Name holds a Null and an empty text so the two can be told apart.
RecordsetPtr fixture()
{
    return Recordset::fromRows({QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Country")},
                               {{1, Variant::null(), "D"}, {2, "", "F"}, {3, "X5CrNi18-10", "D"}});
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

class TestRecordset : public QObject
{
    Q_OBJECT
private slots:
    // Each step: F first, L last, N next, P previous, +n / -n Move(n). The state after the
    // steps is "pos bof eof", or the failure number of the first step that fails.
    void navigation_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("open") << 3 << "" << "0 0 0";
        QTest::newRow("next twice") << 3 << "N N" << "2 0 0";
        QTest::newRow("past the end") << 3 << "N N N" << "-1 0 1";
        QTest::newRow("next at eof") << 3 << "L N N" << "3021";
        QTest::newRow("before the start") << 3 << "P" << "-1 1 0";
        QTest::newRow("previous at bof") << 3 << "P P" << "3021";
        QTest::newRow("back from eof") << 3 << "L N P" << "2 0 0";
        QTest::newRow("move within") << 3 << "+2 -1" << "1 0 0";
        QTest::newRow("move beyond end") << 3 << "+7" << "-1 0 1";
        QTest::newRow("move before start") << 3 << "L -9" << "-1 1 0";
        QTest::newRow("move at eof") << 3 << "L N +1" << "3021";
        QTest::newRow("empty open") << 0 << "" << "-1 1 1";
        QTest::newRow("empty first") << 0 << "F" << "3021";
        QTest::newRow("empty last") << 0 << "L" << "3021";
        QTest::newRow("empty next") << 0 << "N" << "3021";
        QTest::newRow("one row") << 1 << "N P P" << "-1 1 0";
    }
    void navigation()
    {
        QFETCH(int, rows);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        QList<QList<Variant>> data;
        for (int i = 0; i < rows; ++i)
            data.append(QList<Variant>{Variant(i)});
        RecordsetPtr rs = Recordset::fromRows({QStringLiteral("n")}, data);
        QCOMPARE(rs->RecordCount(), rows);
        QString state;
        try {
            for (const QString &s : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (s == QLatin1String("F"))
                    rs->MoveFirst();
                else if (s == QLatin1String("L"))
                    rs->MoveLast();
                else if (s == QLatin1String("N"))
                    rs->MoveNext();
                else if (s == QLatin1String("P"))
                    rs->MovePrevious();
                else
                    rs->Move(s.toInt());
            }
            state = QStringLiteral("%1 %2 %3").arg(rs->AbsolutePosition()).arg(int(rs->Bof())).arg(int(rs->Eof()));
            if (rs->AbsolutePosition() >= 0)
                QCOMPARE(rs->Field(0).toLong(), rs->AbsolutePosition());
        } catch (const Failure &e) {
            state = QString::number(e.Number());
        }
        QCOMPARE(state, expected);
    }

    void fieldsByNameAndNull()
    {
        RecordsetPtr rs = fixture();
        QVERIFY(rs->Field(QStringLiteral("NAME")).isNull());
        QCOMPARE(rs->Field(QStringLiteral("id")), Variant(1));
        rs->MoveNext();
        QVERIFY(!rs->Field(QStringLiteral("Name")).isNull());
        QCOMPARE(rs->Field(QStringLiteral("Name")), Variant(QString()));
        QCOMPARE(failureOf([&] { rs->Field(QStringLiteral("Nom")); }), 3265);
        QCOMPARE(rs->FieldIndex(QStringLiteral("country")), 2);
        QCOMPARE(rs->value(2, 1), Variant("X5CrNi18-10"));
        rs->MoveLast();
        rs->MoveNext();
        QCOMPARE(failureOf([&] { rs->Field(QStringLiteral("Id")); }), 3021);
    }

    void find_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QList<int>>("rows");   // every matching row, FindFirst then FindNext
        QTest::newRow("text twice") << "Country" << Variant("D") << QList<int>{0, 2};
        QTest::newRow("text once") << "country" << Variant("F") << QList<int>{1};
        QTest::newRow("text case differs") << "Country" << Variant("d") << QList<int>{};
        QTest::newRow("integer") << "Id" << Variant(3) << QList<int>{2};
        QTest::newRow("double equal to integer") << "Id" << Variant(2.0) << QList<int>{1};
        QTest::newRow("text of a number") << "Id" << Variant("2") << QList<int>{};
        QTest::newRow("null") << "Name" << Variant::null() << QList<int>{0};
        QTest::newRow("empty text is no null") << "Name" << Variant("") << QList<int>{1};
        QTest::newRow("no match") << "Id" << Variant(4) << QList<int>{};
    }
    void find()
    {
        QFETCH(QString, column);
        QFETCH(Variant, value);
        QFETCH(QList<int>, rows);
        RecordsetPtr rs = fixture();
        rs->MoveLast();
        QList<int> found;
        for (bool hit = rs->FindFirst(column, value); hit; hit = rs->FindNext(column, value)) {
            QVERIFY(!rs->NoMatch());
            found.append(rs->AbsolutePosition());
        }
        QVERIFY(rs->NoMatch());
        QCOMPARE(found, rows);
        // A failed find leaves the current row where it was.
        QCOMPARE(rs->AbsolutePosition(), rows.isEmpty() ? 2 : rows.last());
        if (!rows.isEmpty()) {
            QVERIFY(rs->FindLast(column, value));
            QCOMPARE(rs->AbsolutePosition(), rows.last());
        }
        // By index the first find lands on the same row, and a miss leaves the row alone.
        rs->MoveLast();
        QCOMPARE(rs->FindFirst(rs->FieldIndex(column), value), !rows.isEmpty());
        QCOMPARE(rs->NoMatch(), rows.isEmpty());
        QCOMPARE(rs->AbsolutePosition(), rows.isEmpty() ? 2 : rows.first());
        QCOMPARE(failureOf([&] { rs->FindFirst(rs->FieldCount(), value); }), 3265);
    }

    // Repeated finds over many rows use the index: stepping through every match of a value
    // and looking up every distinct value must find exactly the rows a scan finds.
    void findAgreesWithScan()
    {
        QList<QList<Variant>> data;
        for (int i = 0; i < 5000; ++i)
            data.append({i % 7 == 0 ? Variant::null() : Variant(i % 13), QStringLiteral("k%1").arg(i % 101),
                         QStringLiteral("r%1").arg(i / 50 % 3)});
        RecordsetPtr rs =
            Recordset::fromRows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("runs")}, data);
        // Texts in runs, each run of a value coming back after others.
        for (int v = 0; v < 3; ++v) {
            const QString text = QStringLiteral("r%1").arg(v);
            QList<int> byScan, byFind;
            for (int r = 0; r < data.size(); ++r)
                if (data[r][2] == Variant(text))
                    byScan.append(r);
            for (bool hit = rs->FindFirst(QStringLiteral("runs"), text); hit;
                 hit = rs->FindNext(QStringLiteral("runs"), text))
                byFind.append(rs->AbsolutePosition());
            QCOMPARE(byFind, byScan);
        }
        for (int v = 0; v < 13; ++v) {
            QList<int> byScan, byFind;
            for (int r = 0; r < data.size(); ++r)
                if (data[r][0] == Variant(v))
                    byScan.append(r);
            for (bool hit = rs->FindFirst(QStringLiteral("a"), v); hit; hit = rs->FindNext(QStringLiteral("a"), v))
                byFind.append(rs->AbsolutePosition());
            QCOMPARE(byFind, byScan);
        }
        for (int k = 0; k < 101; ++k) {
            QVERIFY(rs->FindFirst(QStringLiteral("b"), QStringLiteral("k%1").arg(k)));
            QCOMPARE(rs->AbsolutePosition(), k);
        }
        rs->setAbsolutePosition(4000);
        QVERIFY(rs->FindNext(QStringLiteral("b"), QStringLiteral("k0")));
        QCOMPARE(rs->AbsolutePosition(), 4040);
    }

    // A column is stored as its cells come: one that begins with Nulls, widens past 32 bits or
    // changes its type part-way gives back every cell as it was added.
    void columnsChangingAsTheyFill_data()
    {
        QTest::addColumn<QList<Variant>>("cells");
        const Variant null = Variant::null();
        const Variant wide(qint64(1) << 40);
        QTest::newRow("Nulls, then integers") << QList<Variant>{null, null, 5, null, 7};
        QTest::newRow("integers widening") << QList<Variant>{1, null, wide, -3};
        QTest::newRow("integers widening a byte at a time")
            << QList<Variant>{1, null, 300, -70000, 5, 1 << 24, null, -2};
        QList<Variant> texts;
        for (int i = 0; i < 70000; ++i)
            texts.append(i % 1000 == 0 ? null : Variant(QStringLiteral("t%1").arg(i)));
        texts.append(Variant("t1"));
        QTest::newRow("texts of three-byte ids") << texts;
        QTest::newRow("integer, then text") << QList<Variant>{1, null, Variant("Ni"), 2};
        QTest::newRow("text, then double") << QList<Variant>{Variant("a"), Variant("a"), 2.5, null};
        QTest::newRow("wide, then boolean") << QList<Variant>{null, wide, Variant(true), Variant("")};
        QTest::newRow("doubles, then Null") << QList<Variant>{0.5, -0.0, null};
        QTest::newRow("all Null") << QList<Variant>{null, null};
        QTest::newRow("texts repeating") << QList<Variant>{Variant("a"), Variant("a"), Variant("ab"), Variant("a"),
                                                           Variant(""), Variant(""), Variant("ab"), null, Variant("a")};
        QList<Variant> many;
        for (int i = 0; i < 300; ++i)
            many.append(i % 70 == 0 ? null : Variant(i));
        many.append(Variant("end"));
        QTest::newRow("many rows, then text") << many;
    }

    void columnsChangingAsTheyFill()
    {
        QFETCH(QList<Variant>, cells);
        QList<QList<Variant>> rows;
        for (const Variant &v : cells)
            rows.append({v, 1});
        RecordsetPtr rs = Recordset::fromRows({QStringLiteral("v"), QStringLiteral("one")}, rows);
        QCOMPARE(rs->RecordCount(), qint32(cells.size()));
        for (qint32 r = 0; r < rs->RecordCount(); ++r) {
            QCOMPARE(rs->value(r, 0).type(), cells[r].type());
            QCOMPARE(rs->value(r, 0), cells[r]);
            QCOMPARE(rs->value(r, 1), Variant(1));
        }
        for (const Variant &v : cells) {
            QVERIFY(rs->FindFirst(QStringLiteral("v"), v));
            QCOMPARE(rs->value(rs->AbsolutePosition(), 0), v);
        }
    }

    // Codes of a few values and texts of few kinds are kept a byte or two a cell; at each width's
    // edge every cell, every find and the number column read in place stay as they were added.
    void narrowColumns_data()
    {
        QTest::addColumn<QList<Variant>>("cells");
        QTest::addColumn<qint64>("mostBytesPerCell");
        const Variant null = Variant::null();
        auto cycle = [](QList<Variant> values, int rows) {
            QList<Variant> cells;
            for (int i = 0; i < rows; ++i)
                cells.append(values[i % values.size()]);
            return cells;
        };
        QTest::newRow("one byte: -128 .. 127") << cycle({-128, 127, 0, null, 5}, 20000) << qint64(1);
        QTest::newRow("two bytes: 128") << cycle({128, -1, null}, 20000) << qint64(2);
        QTest::newRow("two bytes: -32768 .. 32767") << cycle({-32768, 32767, -129}, 20000) << qint64(2);
        QTest::newRow("three bytes: 32768") << cycle({32768, 1}, 20000) << qint64(3);
        QTest::newRow("three bytes: -8388608 .. 8388607") << cycle({-32769, 8388607, -8388608, 2}, 20000) << qint64(3);
        QTest::newRow("four bytes: 8388608") << cycle({3, 8388608, -40000}, 20000) << qint64(4);
        QTest::newRow("four bytes: -8388609") << cycle({-8388609, 1}, 20000) << qint64(4);
        QTest::newRow("four bytes: widest") << cycle({std::numeric_limits<qint32>::max(), 7, std::numeric_limits<qint32>::min()}, 20000)
                                            << qint64(4);
        QTest::newRow("booleans") << cycle({Variant(true), Variant(false), null}, 20000) << qint64(1);
        QList<Variant> texts;
        for (int i = 0; i < 256; ++i)
            texts.append(QStringLiteral("t%1").arg(i));
        QTest::newRow("256 texts") << cycle(texts, 20000) << qint64(1);
        texts.append(QStringLiteral("t256"));
        QTest::newRow("257 texts") << cycle(texts, 20000) << qint64(2);
        QList<Variant> many;
        for (int i = 0; i < 65537; ++i)
            many.append(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
        QTest::newRow("65537 texts") << many << qint64(3);
        many.append(null);
        QTest::newRow("65537 texts and a Null") << many << qint64(3);
    }

    void narrowColumns()
    {
        QFETCH(QList<Variant>, cells);
        QFETCH(qint64, mostBytesPerCell);
        QList<QList<Variant>> rows;
        for (const Variant &v : cells)
            rows.append({v});
        RecordsetPtr rs = Recordset::fromRows({QStringLiteral("v")}, rows);
        QCOMPARE(rs->RecordCount(), qint32(cells.size()));
        for (qint32 r = 0; r < rs->RecordCount(); ++r) {
            QCOMPARE(rs->value(r, 0).type(), cells[r].type());
            QCOMPARE(rs->value(r, 0), cells[r]);
        }
        for (int r = 0; r < std::min(int(cells.size()), 300); ++r) {
            QVERIFY(rs->FindFirst(QStringLiteral("v"), cells[r]));
            QCOMPARE(rs->AbsolutePosition(), int(cells.indexOf(cells[r])));
        }
        RecordsetData::Numbers numbers;
        const bool whole = rs->wholeNumbers(0, numbers);
        QCOMPARE(whole, !cells.contains(Variant::null()) && cells.first().type() == Variant::Type::Integer);
        for (qint32 r = 0; whole && r < rs->RecordCount(); ++r)
            QCOMPARE(numbers[r], cells[r].toLongLong());
        RecordsetData::Texts textCells;
        const bool allTexts = rs->wholeTexts(0, textCells);
        QCOMPARE(allTexts, std::all_of(cells.begin(), cells.end(),
                                       [](const Variant &v) { return v.type() == Variant::Type::Text; }));
        for (qint32 r = 0; allTexts && r < rs->RecordCount(); ++r)
            QCOMPARE(QString::fromUtf8(textCells[r].data(), qsizetype(textCells[r].size())), cells[r].toString());
        // Texts over 2^24 would take a test of its own size; below that every width is crossed.
        // The cells, a Null bitmap and each different text once; no find index is counted here.
        qint64 texts = 0;
        QSet<QString> seen;
        for (const Variant &v : cells)
            if (v.type() == Variant::Type::Text && !seen.contains(v.toString())) {
                seen.insert(v.toString());
                texts += v.toString().size() + 8;
            }
        rs = Recordset::fromRows({QStringLiteral("v")}, rows);
        QVERIFY2(rs->memoryUsage() <= cells.size() * mostBytesPerCell + cells.size() / 8 + texts + 1024,
                 qPrintable(QString::number(rs->memoryUsage())));
    }

    // The same cells finished in another order come back in that order, each as it was added.
    void finishedInAnOrder_data() { columnsChangingAsTheyFill_data(); }
    void finishedInAnOrder()
    {
        QFETCH(QList<Variant>, cells);
        RecordsetData::Builder builder({QStringLiteral("v"), QStringLiteral("row")});
        for (qsizetype i = 0; i < cells.size(); ++i) {
            builder.addVariant(0, cells[i]);
            builder.addInteger(1, i);
            builder.endRow();
        }
        // Every third row first, then the rest backwards.
        std::vector<qint32> order;
        for (qint32 r = 0; r < qint32(cells.size()); r += 3)
            order.push_back(r);
        for (qint32 r = qint32(cells.size()) - 1; r >= 0; --r) {
            if (r % 3 != 0)
                order.push_back(r);
        }
        Recordset rs(builder.finish(order));
        QCOMPARE(rs.RecordCount(), qint32(cells.size()));
        for (qint32 r = 0; r < rs.RecordCount(); ++r) {
            const Variant expected = cells[order[size_t(r)]];
            QCOMPARE(rs.value(r, 0).type(), expected.type());
            QCOMPARE(rs.value(r, 0), expected);
            QCOMPARE(rs.value(r, 1), Variant(qint64(order[size_t(r)])));
        }
        for (const Variant &v : cells) {
            QVERIFY(rs.FindFirst(QStringLiteral("v"), v));
            QCOMPARE(rs.value(rs.AbsolutePosition(), 0), v);
        }
    }

    // An order that leaves a row out or names one twice is refused, not stored as wrong cells.
    void finishedInABadOrder()
    {
        for (const std::vector<qint32> &order : {std::vector<qint32>{0, 1}, std::vector<qint32>{0, 1, 1},
                                                 std::vector<qint32>{0, 1, 3}, std::vector<qint32>{2, 1, 0, 0}}) {
            RecordsetData::Builder builder({QStringLiteral("v")});
            for (int i = 0; i < 3; ++i) {
                builder.addInteger(0, i);
                builder.endRow();
            }
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, builder.finish(order));
        }
    }

    void closedRecordsetFails()
    {
        RecordsetPtr rs = fixture();
        rs->Close();
        QVERIFY(!rs->IsOpen());
        QCOMPARE(failureOf([&] { rs->MoveNext(); }), 3420);
        QCOMPARE(failureOf([&] { rs->Field(QStringLiteral("Id")); }), 3420);
        QCOMPARE(failureOf([&] { rs->RecordCount(); }), 3420);
        QCOMPARE(failureOf([&] { rs->FindFirst(QStringLiteral("Id"), 1); }), 3420);
        rs->Close();
    }

    // A snapshot keeps its rows when its database goes; the types SQLite gives a cell are kept
    // even where one column holds several.
    void fromDatabaseAfterClose()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.db"));
        DatabasePtr db = Database::create(path);
        db->ExecuteScript(QStringLiteral("CREATE TABLE t(id INTEGER, v);"
                                         "INSERT INTO t VALUES (1, 5), (2, 2.5), (3, 'Ni'), (4, NULL), "
                                         "(5, 12345678901234);"));
        RecordsetPtr rs = db->OpenRecordset(QStringLiteral("SELECT id AS Id, v AS Value FROM t WHERE id >= ?1 ORDER BY id"),
                                            {1});
        db->Close();
        QCOMPARE(rs->RecordCount(), 5);
        const QList<Variant> expected{Variant(5), Variant(2.5), Variant("Ni"), Variant::null(),
                                      Variant(qint64(12345678901234))};
        for (const Variant &v : expected) {
            QCOMPARE(rs->Field(QStringLiteral("value")).type(), v.type());
            QCOMPARE(rs->Field(QStringLiteral("value")), v);
            rs->MoveNext();
        }
        QVERIFY(rs->Eof());
        QVERIFY(rs->FindFirst(QStringLiteral("Value"), Variant("Ni")));
        QCOMPARE(rs->Field(QStringLiteral("Id")), Variant(3));
    }

    // The full designation list of the large catalogue: half a million rows of eight columns.
    void largeResultStaysCompact()
    {
        QTemporaryDir dir;
        DatabasePtr db = Database::create(dir.filePath(QStringLiteral("big.db")));
        db->ExecuteScript(QStringLiteral(
            "CREATE TABLE d(IdSteel INTEGER, IdDesignation INTEGER, Designation TEXT, IdCountry INTEGER,"
            " Country TEXT, DesignationType INTEGER, Standard TEXT, SortOrder INTEGER);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000)"
            " INSERT INTO d SELECT i / 5, i, 'X' || (i * 7919 % 1000003) || 'CrNiMo' || (i % 97), i % 40,"
            " char(65 + i % 26) || char(65 + i % 7), i % 4, 'EN 100' || (i % 900), i FROM n;"));
        const qint64 before = residentBytes();
        RecordsetPtr rs = db->OpenRecordset(QStringLiteral("SELECT * FROM d ORDER BY IdDesignation"));
        db->Close();
        QCOMPARE(rs->RecordCount(), 500000);
        qInfo("500000 x 8 recordset: %.1f MB held, resident set grew by %.1f MB", rs->memoryUsage() / 1048576.0,
              (residentBytes() - before) / 1048576.0);
        QVERIFY(rs->memoryUsage() < 60ll * 1024 * 1024);
        QVERIFY(rs->FindFirst(QStringLiteral("IdDesignation"), 499999));
        QCOMPARE(rs->Field(QStringLiteral("designation")).toString(),
                 QStringLiteral("X%1CrNiMo%2").arg(qint64(499999) * 7919 % 1000003).arg(499999 % 97));
        qInfo("with one find index: %.1f MB", rs->memoryUsage() / 1048576.0);
    }
};

QTEST_APPLESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
