/*
 * Tests the four material collections (Designations, Standards, Suppliers and ProductShapes). Each
 * test builds an in-memory recordset with Recordset::fromRows and hands its current row to a
 * collection's Add. The tests check where Add places an item and which positions and string keys
 * Item answers. They also check how null fields become empty strings or zero, or fail with
 * InvalidUseOfNull. Detail recordsets (a standard's detail, a supplier's trade names, a shape's
 * suppliers) are checked for being read from the row they stand on. Failures are caught through
 * failureOf, which gives the failure number, or 0 when Add or Item raised nothing.
 */
#include "objects/material/Designations.h"
#include "objects/material/ProductShapes.h"
#include "objects/material/Standards.h"
#include "objects/material/Suppliers.h"
#include "platform/core/Failure.h"
#include "tests/platform/core/FailureOf.h"

#include <QTest>
#include <functional>

// Registers Variant as a metatype so that QTest data columns and QFETCH can carry it.
Q_DECLARE_METATYPE(Variant)

namespace {

// The id column comes first, so each row built by designations() is {id, text}.
const QStringList kDesignationColumns{QStringLiteral("Id_Stahlbez"), QStringLiteral("Bezeichnung")};
// The order in which the supplier rows below fill the fields; the expected strings map them to
// Supplier_ID, Address, Name, Number and CountrySymbol.
const QStringList kSupplierColumns{QStringLiteral("ID_Firma"), QStringLiteral("Adresse"), QStringLiteral("Name1"),
                                   QStringLiteral("LfdNr"), QStringLiteral("Landeskuerzel")};

// Builds count designation rows numbered from 1. For example, count 3 gives ids 1,2,3 with texts
// D1,D2,D3, and count 0 gives a recordset with no rows; callers read it from its first row.
RecordsetPtr designations(int count)
{
    QList<QList<Variant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({i, QStringLiteral("D%1").arg(i)});
    return Recordset::fromRows(kDesignationColumns, rows);
}

// Joins each item's Designation_ID in enumeration order, so "3,1,2" is exactly the order the
// collection yields; an empty collection gives an empty string.
QString idsOf(const Designations &c)
{
    QStringList ids;
    for (const auto &d : c)
        ids << d->Designation_ID;
    return ids.join(QLatin1Char(','));
}

} // namespace

// Every slot builds its own collections and recordsets, so nothing is shared between slots or
// between data rows.
class TestMaterialCollections : public QObject
{
    Q_OBJECT
private slots:
    // One flag per record, in record order: t = first, f = append.
    void designationsFirst_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("order");
        QTest::newRow("all appended") << "fff" << "1,2,3";
        // Records 1 and 2 are appended, giving 1,2; then record 3 goes to the front, giving 3,1,2.
        QTest::newRow("third first") << "fft" << "3,1,2";
        QTest::newRow("first first") << "tff" << "1,2,3";
        QTest::newRow("every one first") << "ttt" << "3,2,1";
        // Record 1 alone, then 2 in front gives 2,1, then 3 in front gives 3,2,1; the same order
        // as "ttt", because the first insertion into an empty collection has no front to differ
        // from.
        QTest::newRow("second and third first") << "ftt" << "3,2,1";
    }
    void designationsFirst()
    {
        QFETCH(QString, flags);
        QFETCH(QString, order);
        Designations c;
        // One record per flag; int() narrows the qsizetype size for designations().
        RecordsetPtr rs = designations(int(flags.size()));
        for (QChar flag : flags) {
            // Add reads the record under the cursor; a 't' flag asks for insertion at the front
            // instead of the end.
            c.Add(rs, flag == QLatin1Char('t'));
            // The cursor must advance after each Add, or every Add would read the same record.
            rs->MoveNext();
        }
        QCOMPARE(idsOf(c), order);
        // Keys follow the order of adding, whatever the position.
        for (int k = 1; k <= c.Count(); ++k)
            QCOMPARE(c.Item(QString::number(k))->Designation_ID, QString::number(k));
        // An integer index is a 1-based position, so Item(1) is the front item; for "fft" that is
        // "3", the first id of the expected order.
        QCOMPARE(c.Item(1)->Designation_ID, order.section(QLatin1Char(','), 0, 0));
    }

    void designationFields()
    {
        Designations c;
        // The first row has an id and a null text; the second has a null id and a text.
        auto rs = Recordset::fromRows(kDesignationColumns, {{17, Variant::null()}, {Variant::null(), "X"}});
        auto d = c.Add(rs, false);
        // The integer id 17 reads back as the string "17", and the null text becomes an empty
        // QString rather than failing.
        QCOMPARE(d->Designation_ID, QStringLiteral("17"));
        QCOMPARE(d->Designation, QString());
        rs->MoveNext();
        // A null id fails with InvalidUseOfNull, and the Count check that follows shows the failed
        // Add stored nothing.
        QCOMPARE(failureOf([&] { c.Add(rs, false); }), int(Failure::InvalidUseOfNull));
        QCOMPARE(c.Count(), 1);
    }

    // Missing items: Designations gives nothing, the others fail to the caller.
    void missingItem_data()
    {
        QTest::addColumn<QString>("collection");
        QTest::addColumn<Variant>("index");
        QTest::addColumn<int>("failure");   // 0: nullptr without failure
        // Only Designations answers a missing item with nullptr; the other three classes are
        // expected to fail with number 5.
        const QList<QPair<QString, int>> classes{
            {QStringLiteral("Designations"), 0}, {QStringLiteral("Standards"), 5},
            {QStringLiteral("Suppliers"), 5}, {QStringLiteral("ProductShapes"), 5}};
        for (const auto &[name, failure] : classes) {
            // Positions start at 1, so 0 is never valid; 3 is past the two stored items, and "7"
            // and "" are keys not in use.
            QTest::addRow("%s position 0", qPrintable(name)) << name << Variant(0) << failure;
            QTest::addRow("%s position past end", qPrintable(name)) << name << Variant(3) << failure;
            QTest::addRow("%s missing key", qPrintable(name)) << name << Variant("7") << failure;
            QTest::addRow("%s empty key", qPrintable(name)) << name << Variant("") << failure;
        }
    }
    void missingItem()
    {
        QFETCH(QString, collection);
        QFETCH(Variant, index);
        QFETCH(int, failure);
        // Each collection holds two items, so position 2 and key "2" exist.
        std::function<bool(const Variant &)> found;
        Designations designationsC;
        Standards standardsC;
        Suppliers suppliersC;
        ProductShapes shapesC;
        if (collection == QLatin1String("Designations")) {
            auto rs = designations(2);
            designationsC.Add(rs, false);
            rs->MoveNext();
            designationsC.Add(rs, false);
            found = [&](const Variant &i) { return designationsC.Item(i) != nullptr; };
        } else if (collection == QLatin1String("Standards")) {
            // The same row is added twice, yet key "2" is found although the row's own id is 1;
            // keys follow the order of adding, not the id column. The suppliers (id 4) and shapes
            // (id 2) below show the same.
            auto rs = Recordset::fromRows({QStringLiteral("ID_Norm"), QStringLiteral("Name"), QStringLiteral("Normtyp"),
                                           QStringLiteral("Stand"), QStringLiteral("Titel")},
                                          {{1, "EN 10088-3", "EN", "2014-12", "Stainless steels"}});
            standardsC.Add(rs, nullptr);
            standardsC.Add(rs, nullptr);
            found = [&](const Variant &i) { return standardsC.Item(i) != nullptr; };
        } else if (collection == QLatin1String("Suppliers")) {
            auto rs = Recordset::fromRows(kSupplierColumns, {{4, "Street", "Name", 1, "D"}});
            suppliersC.Add(rs);
            suppliersC.Add(rs);
            found = [&](const Variant &i) { return suppliersC.Item(i) != nullptr; };
        } else {
            auto rs = Recordset::fromRows({QStringLiteral("ID_Lieferform"), QStringLiteral("Lieferform")},
                                          {{2, "Bar"}});
            shapesC.Add(rs, nullptr);
            shapesC.Add(rs, nullptr);
            found = [&](const Variant &i) { return shapesC.Item(i) != nullptr; };
        }
        QVERIFY(found(2));
        QVERIFY(found("2"));
        bool result = false;
        // result stays false both when Item fails, because the assignment never runs, and when it
        // returns nullptr; failureOf yields 0 or the failure number to compare.
        QCOMPARE(failureOf([&] { result = found(index); }), failure);
        QVERIFY(!result);
    }

    void standardDetail_data()
    {
        QTest::addColumn<int>("detailRows");   // -1: no detail recordset
        QTest::addColumn<bool>("detailAtEnd");
        QTest::addColumn<QString>("replaces");
        QTest::newRow("no detail") << -1 << false << "";
        QTest::newRow("empty detail") << 0 << false << "";
        // The first detail row supplies predecessor, successor and conformity; its null successor
        // must read back as an empty string.
        QTest::newRow("detail") << 2 << false << "DIN 17440";
        // The detail is read from its first row even when the caller moved past it.
        QTest::newRow("detail read to its end") << 2 << true << "DIN 17440";
    }
    void standardDetail()
    {
        QFETCH(int, detailRows);
        QFETCH(bool, detailAtEnd);
        QFETCH(QString, replaces);
        // Null ID_Norm and Normtyp are expected as Standard_ID 0 and an empty StandardType, unlike
        // a null designation id, which fails.
        auto standard = Recordset::fromRows(
            {QStringLiteral("ID_Norm"), QStringLiteral("Name"), QStringLiteral("Normtyp"), QStringLiteral("Stand"),
             QStringLiteral("Titel")},
            {{Variant::null(), "EN 10088-3", Variant::null(), "2014-12", "Stainless steels"}});
        RecordsetPtr detail;
        if (detailRows >= 0) {
            QList<QList<Variant>> rows;
            if (detailRows > 0)
                rows = {{"DIN 17440", Variant::null(), "ISO 683-13"}, {"other", "other", "other"}};
            detail = Recordset::fromRows({QStringLiteral("Vorgaengerdokument"), QStringLiteral("Nachfolgedokument"),
                                          QStringLiteral("Uebereinstimmung")},
                                         rows);
            if (detailAtEnd)
                detail->Move(detailRows);
        }
        Standards c;
        auto s = c.Add(standard, detail);
        QCOMPARE(s->Standard_ID, 0);
        QCOMPARE(s->Standard, QStringLiteral("EN 10088-3"));
        QCOMPARE(s->StandardType, QString());
        QCOMPARE(s->StandardDate, QStringLiteral("2014-12"));
        QCOMPARE(s->StandardTitle, QStringLiteral("Stainless steels"));
        QCOMPARE(s->StandardReplaces, replaces);
        QCOMPARE(s->StandardReplacedBy, QString());
        // Conformity is filled only when a detail row exists, in step with the predecessor.
        QCOMPARE(s->StandardIntConformity, replaces.isEmpty() ? QString() : QStringLiteral("ISO 683-13"));
    }

    // Each supplier row has one fault or none; the rest of the entry is still read.
    void supplierFields_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<Variant>>("row");
        QTest::addColumn<QString>("expected");   // id|number|name|address|country
        QTest::newRow("complete") << kSupplierColumns << QList<Variant>{4, "Street 1", "Kestrel", 2, "D"}
                                  << "4|2|Kestrel|Street 1|D";
        QTest::newRow("null name") << kSupplierColumns
                                   << QList<Variant>{4, "Street 1", Variant::null(), 2, "D"} << "4|2||Street 1|D";
        // A null supplier id is read as 0 instead of failing, and a null running number (next row)
        // as Number 0.
        QTest::newRow("null id") << kSupplierColumns
                                 << QList<Variant>{Variant::null(), "Street 1", "Kestrel", 2, "D"}
                                 << "0|2|Kestrel|Street 1|D";
        QTest::newRow("null running number")
            << kSupplierColumns << QList<Variant>{4, "Street 1", "Kestrel", Variant::null(), "D"}
            << "4|0|Kestrel|Street 1|D";
        // Without the Adresse column, Address comes back empty and Add still succeeds.
        QTest::newRow("no address column")
            << QStringList{QStringLiteral("ID_Firma"), QStringLiteral("Name1"), QStringLiteral("LfdNr"),
                           QStringLiteral("Landeskuerzel")}
            << QList<Variant>{4, "Kestrel", 2, "D"} << "4|2|Kestrel||D";
    }
    void supplierFields()
    {
        QFETCH(QStringList, columns);
        QFETCH(QList<Variant>, row);
        QFETCH(QString, expected);
        Suppliers c;
        std::shared_ptr<Supplier> s;
        // A result of 0 shows Add raised nothing; s is only assigned in that case, which the
        // dereferences below rely on.
        QCOMPARE(failureOf([&] { s = c.Add(Recordset::fromRows(columns, {row})); }), 0);
        // The three-string arg() fills %3, %4 and %5 in one pass, so a '%' inside a name would not
        // be taken for a placeholder.
        QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(s->Supplier_ID)
                     .arg(s->Number)
                     .arg(s->Name, s->Address, s->CountrySymbol),
                 expected);
        // Name2 is in none of the column sets, so it must stay empty.
        QCOMPARE(s->Name2, QString());
        QCOMPARE(c.Count(), 1);
    }

    void supplierTradenames_data()
    {
        QTest::addColumn<int>("rows");      // -1: no trade-name recordset
        QTest::addColumn<int>("skipped");   // rows the caller has read already
        QTest::addColumn<QString>("ids");
        // Even with no recordset at all, Tradenames must be a collection, since idsOf dereferences
        // it in every row.
        QTest::newRow("none given") << -1 << 0 << "";
        QTest::newRow("empty") << 0 << 0 << "";
        QTest::newRow("all") << 3 << 0 << "1,2,3";
        // Reading starts at the current row: after moving by one, only trade names 2 and 3 are
        // taken.
        QTest::newRow("from the current row") << 3 << 1 << "2,3";
        QTest::newRow("already read to its end") << 3 << 3 << "";
    }
    void supplierTradenames()
    {
        QFETCH(int, rows);
        QFETCH(int, skipped);
        QFETCH(QString, ids);
        // designations() serves as the trade-name recordset, since trade names use the same
        // columns.
        RecordsetPtr names = rows >= 0 ? designations(rows) : nullptr;
        if (names && skipped > 0)
            names->Move(skipped);
        Suppliers c;
        auto s = c.Add(Recordset::fromRows(kSupplierColumns, {{4, "Street", "Kestrel", 1, "D"}}), names);
        QCOMPARE(idsOf(*s->Tradenames), ids);
    }

    void supplierTradenameWithNullIdIsSkipped()
    {
        // The null-id trade name is skipped without failing, unlike a null id passed to
        // Designations::Add directly.
        auto names = Recordset::fromRows(kDesignationColumns, {{1, "A"}, {Variant::null(), "B"}, {3, "C"}});
        Suppliers c;
        auto s = c.Add(Recordset::fromRows(kSupplierColumns, {{4, "Street", "Kestrel", 1, "D"}}), names);
        QCOMPARE(idsOf(*s->Tradenames), QStringLiteral("1,3"));
        // Add reads the trade-name recordset through to its end, leaving the cursor at Eof.
        QVERIFY(names->Eof());
    }

    void productShape()
    {
        // The first shape has id 2 and a null name; the second has a null id.
        auto shapes = Recordset::fromRows({QStringLiteral("ID_Lieferform"), QStringLiteral("Lieferform")},
                                          {{2, Variant::null()}, {Variant::null(), "Wire"}});
        auto suppliers = Recordset::fromRows(kSupplierColumns, {{4, "a", "First", 1, "D"},
                                                                {5, "b", "Second", 1, "F"},
                                                                {6, "c", "Third", 1, "GB"}});
        // The cursor stands on the second supplier, so the shape takes suppliers from there on: 2
        // of the 3 rows, Item(1) being the second.
        suppliers->MoveNext();
        ProductShapes c;
        auto shape = c.Add(shapes, suppliers);
        QCOMPARE(shape->ShapeID, 2);
        QCOMPARE(shape->Shape, QString());
        QCOMPARE(shape->Suppliers->Count(), 2);
        QCOMPARE(shape->Suppliers->Item(1)->Name, QStringLiteral("Second"));
        QCOMPARE(shape->Suppliers->Item(2)->Name, QStringLiteral("Third"));

        auto empty = Recordset::fromRows(kSupplierColumns, {});
        // An empty supplier set still gives a stored shape with zero suppliers, and adding the
        // same shape row again is allowed, so Count becomes 2.
        QCOMPARE(c.Add(shapes, empty)->Suppliers->Count(), 0);
        QCOMPARE(c.Count(), 2);

        // A shape without an id fails to the caller before anything is stored.
        shapes->MoveNext();
        QCOMPARE(failureOf([&] { c.Add(shapes, nullptr); }), int(Failure::InvalidUseOfNull));
        QCOMPARE(c.Count(), 2);
    }

    void enumerationAndCount()
    {
        Suppliers c;
        QCOMPARE(c.Count(), 0);
        // On an empty collection, begin and end compare equal, so a range-for yields nothing.
        QVERIFY(!(c.begin() != c.end()));
        auto rows = Recordset::fromRows(kSupplierColumns, {{1, "", "A", 1, ""}, {2, "", "B", 1, ""}, {3, "", "C", 1, ""}});
        // Each row is added before the cursor moves on, until Eof; enumeration then yields the
        // suppliers in adding order, A, B, C.
        while (!rows->Eof()) {
            c.Add(rows);
            rows->MoveNext();
        }
        QString names;
        for (const auto &s : c)
            names += s->Name;
        QCOMPARE(names, QStringLiteral("ABC"));
    }
};

// Runs the tests with a core application object only, without a GUI.
QTEST_GUILESS_MAIN(TestMaterialCollections)
#include "tst_materialcollections.moc"
