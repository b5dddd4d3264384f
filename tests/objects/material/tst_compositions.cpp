#include "objects/material/ChemicalCompostions.h"
#include "objects/material/Elements.h"
#include "objects/material/Footnotes.h"
#include "objects/material/References.h"
#include "platform/core/Failure.h"
#include "tests/platform/core/FailureOf.h"

#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(Variant)

namespace {

const QStringList kElementColumns{QStringLiteral("ID_Element"), QStringLiteral("MinWert"), QStringLiteral("MaxWert"),
                                  QStringLiteral("Sonstiges"), QStringLiteral("Anzahl_NK"),
                                  QStringLiteral("Sortierung"), QStringLiteral("NurSuchen"),
                                  QStringLiteral("KannWert"), QStringLiteral("Rest")};
const QStringList kFootnoteColumns{QStringLiteral("ID_Element"), QStringLiteral("Zeichen"), QStringLiteral("Fussnote")};
const QStringList kRemarkColumns{QStringLiteral("ID_Bemerkung"), QStringLiteral("Bemerkung")};

QList<Variant> elementRow(const Variant &id)
{
    return {id, 0.1, 0.5, Variant::null(), 3, 10, false, false, false};
}

QString symbolsOf(const Footnotes &notes)
{
    QStringList s;
    for (const auto &n : notes)
        s << n->Symbol + QLatin1Char('=') + n->Footnote;
    return s.join(QLatin1Char(','));
}

} // namespace

class TestCompositions : public QObject
{
    Q_OBJECT
private slots:
    // One column of an element row is replaced; the element takes its default or the add fails.
    void elementNulls_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("expected");   // backnumbers|order|min|max|others
        QTest::newRow("complete") << "" << 0 << "3|10|0.1|0.5|";
        QTest::newRow("null decimals") << "Anzahl_NK" << 0 << "2|10|0.1|0.5|";
        QTest::newRow("null order") << "Sortierung" << 0 << "3|99|0.1|0.5|";
        QTest::newRow("null minimum stays null") << "MinWert" << 0 << "3|10|null|0.5|";
        QTest::newRow("null maximum stays null") << "MaxWert" << 0 << "3|10|0.1|null|";
        QTest::newRow("null only-search") << "NurSuchen" << int(Failure::InvalidUseOfNull) << "";
        QTest::newRow("null optional") << "KannWert" << int(Failure::InvalidUseOfNull) << "";
        QTest::newRow("null rest") << "Rest" << int(Failure::InvalidUseOfNull) << "";
    }
    void elementNulls()
    {
        QFETCH(QString, column);
        QFETCH(int, failure);
        QFETCH(QString, expected);
        QList<Variant> row = elementRow("C");
        if (!column.isEmpty())
            row[kElementColumns.indexOf(column)] = Variant::null();
        Elements c;
        std::shared_ptr<Element> e;
        QCOMPARE(failureOf([&] { e = c.Add(Recordset::fromRows(kElementColumns, {row}), nullptr); }), failure);
        if (failure) {
            QCOMPARE(c.Count(), 0);
            return;
        }
        auto show = [](const Variant &v) { return v.isNull() ? QStringLiteral("null") : v.toInvariantString(); };
        QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(e->Backnumbers)
                     .arg(e->Order)
                     .arg(show(e->MinValue), show(e->MaxValue), e->Others),
                 expected);
    }

    // The footnote rows of an analysis hold those of all its elements; each element takes its
    // own, in record order, whatever characters its id holds.
    void elementFootnotes_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("footnotes");
        QTest::newRow("two of its own") << "C" << "1=carbon a,3=carbon b";
        QTest::newRow("one of its own") << "Si" << "2=silicon";
        QTest::newRow("id with a quote") << "N'x" << "4=quoted";
        QTest::newRow("none") << "Mn" << "";
        QTest::newRow("case differs") << "c" << "";
    }
    void elementFootnotes()
    {
        QFETCH(QString, element);
        QFETCH(QString, footnotes);
        auto notes = Recordset::fromRows(kFootnoteColumns, {{"C", "1", "carbon a"},
                                                            {"Si", "2", "silicon"},
                                                            {Variant::null(), "9", "no element"},
                                                            {"C", "3", "carbon b"},
                                                            {"N'x", "4", "quoted"}});
        notes->MoveLast();
        Elements c;
        auto e = c.Add(Recordset::fromRows(kElementColumns, {elementRow(element)}), notes);
        QCOMPARE(symbolsOf(*e->Footnotes()), footnotes);
        for (const auto &n : *e->Footnotes())
            QCOMPARE(n->Footnote_ID, QString());
    }

    void compositionOfTwoElements()
    {
        auto analysis = Recordset::fromRows({QStringLiteral("ID_Analyse"), QStringLiteral("Bezeichnung")},
                                            {{Variant::null(), Variant::null()}});
        auto elements = Recordset::fromRows(kElementColumns, {elementRow("C"), elementRow("Si")});
        elements->MoveLast();
        auto notes = Recordset::fromRows(kFootnoteColumns, {{"Si", "1", "silicon"}, {"C", "2", "carbon"}});
        ChemicalCompostions c;
        auto comp = c.Add(analysis, elements, notes, false);
        QCOMPARE(comp->ID_Composition, QStringLiteral("0"));
        QCOMPARE(comp->CompositonDesignation, QString());
        QCOMPARE(comp->Elements->Count(), 2);
        QCOMPARE(symbolsOf(*comp->Elements->Item(1)->Footnotes()), QStringLiteral("2=carbon"));
        QCOMPARE(symbolsOf(*comp->Elements->Item(2)->Footnotes()), QStringLiteral("1=silicon"));
    }

    void compositionsOrderAndMissingItems()
    {
        auto analyses = Recordset::fromRows({QStringLiteral("ID_Analyse"), QStringLiteral("Bezeichnung")},
                                            {{11, "a"}, {12, "b"}});
        auto noElements = Recordset::fromRows(kElementColumns, {});
        ChemicalCompostions c;
        c.Add(analyses, noElements, nullptr, false);
        analyses->MoveNext();
        auto second = c.Add(analyses, noElements, nullptr, true);
        QCOMPARE(second->Elements->Count(), 0);
        QCOMPARE(c.Item(1)->ID_Composition, QStringLiteral("12"));
        QCOMPARE(c.Item("1")->ID_Composition, QStringLiteral("11"));
        auto bare = c.Add(nullptr, nullptr, nullptr, false);
        QCOMPARE(bare->ID_Composition, QString());
        QVERIFY(c.Item(0) == nullptr);
        QVERIFY(c.Item(4) == nullptr);
        QVERIFY(c.Item("9") == nullptr);
    }

    void listElements()
    {
        auto rs = Recordset::fromRows({QStringLiteral("ID_Element"), QStringLiteral("Anzahl_NK"),
                                       QStringLiteral("Sortierung")},
                                      {{"Cr", Variant::null(), Variant::null()}, {"Ni", 3, 7}, {"Cr", 1, 1}});
        Elements c;
        auto cr = c.AddListElement(rs);
        QCOMPARE(cr->Backnumbers, qint16(2));
        QCOMPARE(cr->Order, qint16(99));
        QCOMPARE(cr->Footnotes()->Count(), 0);
        rs->MoveNext();
        c.AddListElement(rs);
        QCOMPARE(c.Item("Ni")->Order, qint16(7));
        QCOMPARE(c.Item("Cr"), cr);
        rs->MoveNext();
        QCOMPARE(failureOf([&] { c.AddListElement(rs); }), int(Failure::KeyAlreadyAssociated));
        QCOMPARE(c.Count(), 2);
        QCOMPARE(failureOf([&] { c.Item("Mo"); }), int(Failure::InvalidProcedureCall));
        QCOMPARE(failureOf([&] { c.Item(0); }), int(Failure::InvalidProcedureCall));
        // Keying by id leaves the running count where it was.
        auto added = c.Add(Recordset::fromRows(kElementColumns, {elementRow("Mo")}), nullptr);
        QCOMPARE(c.Item("1"), added);
    }

    // Remark ids in order of reference; the symbols of the stored footnotes.
    void addRemark_data()
    {
        QTest::addColumn<int>("propertyType");
        QTest::addColumn<QList<Variant>>("ids");
        QTest::addColumn<QString>("symbols");
        QTest::newRow("distinct") << 2 << QList<Variant>{7, 3, 9} << "2.1)=r7,2.2)=r3,2.3)=r9";
        QTest::newRow("repeated id stored once") << 1 << QList<Variant>{7, 7} << "1.1)=r7";
        QTest::newRow("second of type 4") << 4 << QList<Variant>{5, 5, 6} << "4.1)=r5,4.2)=r6";
        QTest::newRow("numbering counts stored footnotes") << 3 << QList<Variant>{1, 2, 1, 3} << "3.1)=r1,3.2)=r2,3.3)=r3";
    }
    void addRemark()
    {
        QFETCH(int, propertyType);
        QFETCH(QList<Variant>, ids);
        QFETCH(QString, symbols);
        Footnotes c;
        for (const Variant &id : ids) {
            const int before = c.Count();
            auto fn = c.AddRemark(
                Recordset::fromRows(kRemarkColumns, {{id, QStringLiteral("r%1").arg(id.toInvariantString())}}),
                propertyType);
            QVERIFY(fn);
            if (c.Count() == before)
                QCOMPARE(fn->Footnote_ID, QString());   // the empty, unstored footnote
            else
                QCOMPARE(c.FindById(id), fn);
        }
        QCOMPARE(symbolsOf(c), symbols);
    }

    void addRemarkWithNullIdFails()
    {
        Footnotes c;
        QCOMPARE(failureOf([&] {
                     c.AddRemark(Recordset::fromRows(kRemarkColumns, {{Variant::null(), "x"}}), 1);
                 }),
                 int(Failure::InvalidUseOfNull));
        QCOMPARE(c.Count(), 0);
    }

    void findById_data()
    {
        QTest::addColumn<Variant>("id");
        QTest::addColumn<QString>("footnote");   // empty: no item
        QTest::newRow("number") << Variant(8) << "r8";
        QTest::newRow("text") << Variant("3") << "r3";
        QTest::newRow("null") << Variant::null() << "";
        QTest::newRow("unknown") << Variant(99) << "";
    }
    void findById()
    {
        QFETCH(Variant, id);
        QFETCH(QString, footnote);
        Footnotes c;
        c.AddRemark(Recordset::fromRows(kRemarkColumns, {{3, "r3"}}), 1);
        c.AddRemark(Recordset::fromRows(kRemarkColumns, {{8, "r8"}}), 1);
        auto fn = c.FindById(id);
        QCOMPARE(fn ? fn->Footnote : QString(), footnote);
    }

    void missingFootnoteAndReference()
    {
        Footnotes notes;
        notes.Add(std::make_shared<Footnote>());
        QVERIFY(notes.Item(1));
        QCOMPARE(failureOf([&] { notes.Item(0); }), int(Failure::InvalidProcedureCall));
        QCOMPARE(failureOf([&] { notes.Item("2"); }), int(Failure::InvalidProcedureCall));
        References refs;
        refs.Add(std::make_shared<FootnoteReference>());
        QVERIFY(refs.Item("1"));
        QCOMPARE(failureOf([&] { refs.Item(2); }), int(Failure::InvalidProcedureCall));
    }
};

QTEST_GUILESS_MAIN(TestCompositions)
#include "tst_compositions.moc"
