// The entry grid's rows without the grid: completion, checks, look-up, ordering, query items.
#include "CompositionFixtures.h"
#include "app/composition/CompositionRows.h"

#include <QLocale>
#include <QtTest>

using namespace CompositionRows;

namespace {

using CompositionFixtures::row;

QStringList elementsOf(const Rows &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r[ColElement];
    return out;
}

const QList<KnownElement> Catalogue = {{QStringLiteral("C"), 1}, {QStringLiteral("Cr"), 12}, {QStringLiteral("Ni"), 14}};

} // namespace

Q_DECLARE_METATYPE(CompositionRows::Rows)

class TestCompositionRows : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // What a row becomes before it is searched.
    void completion_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("in");    // min, max, f1, f2, method
        QTest::addColumn<QStringList>("out");   // min, max, f1, f2
        QTest::newRow("minimum alone gets the open maximum") << false << QStringList{"5", "", "", "", ""}
                                                             << QStringList{"5", "100", "", ""};
        QTest::newRow("maximum alone gets the open minimum") << false << QStringList{"", "5", "", "", ""}
                                                             << QStringList{"0", "5", "", ""};
        QTest::newRow("0 to 0 in the simple mode is no range") << false << QStringList{"0", "0", "", "", "inside"}
                                                               << QStringList{"", "", "", ""};
        QTest::newRow("0 to 0 outside is no range") << true << QStringList{"0", "0", "", "", "outside"}
                                                   << QStringList{"", "", "", ""};
        QTest::newRow("0 to 0 inside stays") << true << QStringList{"0", "0", "", "", "INSIDE"}
                                            << QStringList{"0", "0", "", ""};
        QTest::newRow("simple: second further value follows the first") << false << QStringList{"1", "2", "3", "7", ""}
                                                                        << QStringList{"1", "2", "3", "3"};
        QTest::newRow("advanced: first further value alone") << true << QStringList{"1", "2", "3", "", ""}
                                                             << QStringList{"1", "2", "3", "100"};
        QTest::newRow("advanced: second further value alone") << true << QStringList{"1", "2", "", "4", ""}
                                                              << QStringList{"1", "2", "0", "4"};
    }
    void completion()
    {
        QFETCH(bool, advanced);
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        Row r = row(QStringLiteral("Cr"), in[0], in[1], {}, in[2], in[3], in[4]);
        completeRowRange(r, advanced);
        completeRowValues(r, advanced);
        QCOMPARE((QStringList{r[ColMin], r[ColMax], r[ColFurther1], r[ColFurther2]}), out);
    }

    void validation_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("textNumber");
        QTest::addColumn<int>("failedRow");
        QTest::addColumn<QString>("lastMax");   // the last row's maximum afterwards
        QTest::newRow("no row") << Rows{} << false << 44 << -1 << QString();
        QTest::newRow("all rows fit") << Rows{row("Cr", "17", ""), row("Ni", "", "10")} << true << 0 << -1 << "10";
        QTest::newRow("equal bounds pass") << Rows{row("Cr", "5", "5")} << true << 0 << -1 << "5";
        QTest::newRow("minimum above maximum stops; later rows left as they were")
            << Rows{row("Cr", "10", "5"), row("Ni", "5", "")} << false << 0 << 0 << QString();
    }
    void validation()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, ok);
        QFETCH(int, textNumber);
        QFETCH(int, failedRow);
        QFETCH(QString, lastMax);
        const Validation v = validateRows(rows, false);
        QCOMPARE(v.ok, ok);
        QCOMPARE(v.textNumber, textNumber);
        QCOMPARE(v.failedRow, failedRow);
        if (failedRow >= 0)
            QVERIFY2(v.message.contains(QStringLiteral("'Cr'")), qPrintable(v.message));
        else
            QVERIFY(v.message.isEmpty());
        if (!rows.empty())
            QCOMPARE(rows.back()[ColMax], lastMax);
    }

    void emptyRowsGo()
    {
        Rows rows{row(""), row("Cr", "1"), row("  "), row("Ni")};
        removeEmptyRows(rows);
        QCOMPARE(elementsOf(rows), (QStringList{"Cr", "Ni"}));
        Rows none{row(""), row("")};
        removeEmptyRows(none);
        QVERIFY(none.empty());
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");   // "" for none
        QTest::addColumn<int>("order");
        QTest::newRow("other case") << "cr" << "Cr" << 12;
        QTest::newRow("blanks") << " NI " << "Ni" << 14;
        QTest::newRow("one letter is not the two-letter symbol") << "c" << "C" << 1;
        QTest::newRow("unknown") << "Xx" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void lookUp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(int, order);
        const auto e = lookUpElement(Catalogue, typed);
        QCOMPARE(e.has_value(), !found.isEmpty());
        if (e) {
            QCOMPARE(e->symbol, found);
            QCOMPARE(e->order, order);
        }
        QVERIFY(!exactElement(Catalogue, QStringLiteral("cr")));
        QCOMPARE(exactElement(Catalogue, QStringLiteral("Cr"))->order, 12);
    }

    void duplicates_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("ownRow");
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("in another row, other case") << "cr" << 1 << true;
        QTest::newRow("only in its own row") << "Cr" << 0 << false;
        QTest::newRow("nowhere") << "Mo" << 1 << false;
    }
    void duplicates()
    {
        QFETCH(QString, symbol);
        QFETCH(int, ownRow);
        QFETCH(bool, elsewhere);
        const Rows rows{row(" Cr "), row("Ni")};
        QCOMPARE(holdsElementElsewhere(rows, symbol, ownRow), elsewhere);
    }

    void sortKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("order");   // elements afterwards
        QTest::newRow("numbers ascending, empty last") << QStringList{"3", "", "12"} << QStringList{"a", "c", "b"};
        QTest::newRow("9999 of an appended row before an empty key") << QStringList{"", "9999", "1"}
                                                                     << QStringList{"c", "b", "a"};
        QTest::newRow("equal keys keep their order") << QStringList{"5", "5", "1"} << QStringList{"c", "a", "b"};
        QTest::newRow("unparsable keys last, in order") << QStringList{"x", "2", "y"} << QStringList{"b", "a", "c"};
    }
    void sortKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, order);
        Rows rows;
        const QStringList names{"a", "b", "c"};
        for (int i = 0; i < keys.size(); ++i)
            rows.push_back(row(names[i], {}, {}, {}, {}, {}, {}, keys[i]));
        sortByKey(rows);
        QCOMPARE(elementsOf(rows), order);
        for (const Row &r : rows)
            QCOMPARE(r[ColKey], keys[names.indexOf(r[ColElement])]);   // nothing written into the key
    }

    void searchItemsPerMode_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("code");
        QTest::newRow("simple searches outside even where inside is written") << false << "inside" << 1;
        QTest::newRow("advanced inside") << true << "inside" << 0;
        QTest::newRow("advanced inside in capitals") << true << "Inside" << 0;
        QTest::newRow("advanced outside") << true << "outside" << 1;
        QTest::newRow("advanced empty counts as outside") << true << "" << 1;
    }
    void searchItemsPerMode()
    {
        QFETCH(bool, advanced);
        QFETCH(QString, method);
        QFETCH(int, code);
        const auto items = searchItems({row(" Cr ", " 17 ", "20", "", "1", "2", method, " 12")}, advanced);
        QCOMPARE(items->Count(), 1);
        const auto item = items->Item(1);
        QCOMPARE(item->Value1(), QStringLiteral("Cr"));
        QCOMPARE(item->Value2(), QStringLiteral("17"));
        QCOMPARE(item->Value3(), QStringLiteral("20"));
        QCOMPARE(item->Value5(), QStringLiteral("1"));
        QCOMPARE(item->Value6(), QStringLiteral("2"));
        QCOMPARE(item->Value7(), QStringLiteral(" 12"));
        QCOMPARE(item->Value8(), code);
    }

    void storedValues_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("comma under a comma system") << true << "5,0" << "5";
        QTest::newRow("point under a comma system") << true << "0.50" << "0,5";
        QTest::newRow("comma under a point system") << false << "0,25" << "0.25";
        QTest::newRow("text is trimmed") << false << " abc " << "abc";
        QTest::newRow("empty") << false << "" << "";
    }
    void storedValues()
    {
        QFETCH(bool, comma);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        QCOMPARE(storedValue(typed), stored);
    }

    // The simple grid never holds two different further values, so it never writes a file that it
    // would refuse to load.
    void simpleFurtherValueFollows()
    {
        Row r = row("Cr");
        setCell(r, ColFurther1, QStringLiteral("4"), false);
        QCOMPARE(r[ColFurther2], QStringLiteral("4"));
        setCell(r, ColFurther1, QString(), false);
        QCOMPARE(r[ColFurther2], QString());
        setCell(r, ColFurther1, QStringLiteral("4"), true);
        QCOMPARE(r[ColFurther2], QString());
    }
};

QTEST_APPLESS_MAIN(TestCompositionRows)
#include "tst_compositionrows.moc"
