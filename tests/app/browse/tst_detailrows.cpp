// What the composition, suppliers and standard comparison pages show, built from small records.
#include "app/browse/ComparisonRows.h"
#include "app/browse/CompositionRows.h"
#include "app/browse/SupplierRows.h"
#include "objects/material/Element.h"
#include "objects/material/ProductShapes.h"
#include "objects/material/StandardComparison.h"
#include "objects/material/Suppliers.h"

#include <QLocale>
#include <QtTest>

#include <optional>

using ElementList = std::vector<std::shared_ptr<Element>>;
Q_DECLARE_METATYPE(ElementList)
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {

// flags: s search only, o optional, r balance. notes: "symbol=text" entries.
std::shared_ptr<Element> el(const QString &symbol, const Variant &min, const Variant &max, int decimals = 2,
                            const QString &flags = QString(), const QString &others = QString(),
                            const QStringList &notes = {})
{
    auto e = std::make_shared<Element>();
    e->Element = symbol;
    e->MinValue = min;
    e->MaxValue = max;
    e->Backnumbers = qint16(decimals);
    e->OnlySearch = flags.contains(QLatin1Char('s'));
    e->OptionalValue = flags.contains(QLatin1Char('o'));
    e->Rest = flags.contains(QLatin1Char('r'));
    e->Others = others;
    for (const QString &n : notes) {
        auto f = std::make_shared<Footnote>();
        f->Symbol = n.section(QLatin1Char('='), 0, 0);
        f->Footnote = n.section(QLatin1Char('='), 1);
        e->Footnotes()->Add(f);
    }
    return e;
}

const Variant Null = Variant::null();

// Character count x 10: a stand-in for the grid's font.
int tenPerChar(const QString &s) { return int(s.size()) * 10; }

const QStringList SupplierColumns{QStringLiteral("ID_Firma"), QStringLiteral("Adresse"), QStringLiteral("Name1"),
                                  QStringLiteral("LfdNr"), QStringLiteral("Landeskuerzel")};

QList<Variant> supplierRow(int id, const QString &name, int number, const QString &country)
{
    return {id, QStringLiteral("Address of ") + name, name, number, country};
}

// The material's entries: Alpha twice (its second entry is not a first), Beta, Gamma.
std::shared_ptr<Suppliers> materialSuppliers()
{
    auto rs = Recordset::fromRows(SupplierColumns, {supplierRow(10, "Alpha", 1, "D"), supplierRow(10, "Alpha", 2, "D"),
                                                    supplierRow(20, "Beta", 1, "F"), supplierRow(30, "Gamma", 1, "GB")});
    auto suppliers = std::make_shared<Suppliers>();
    for (; !rs->Eof(); rs->MoveNext())
        suppliers->Add(rs);
    return suppliers;
}

// Bar: Alpha's second entry and Gamma. Sheet: Beta, Gamma and Delta, whom the material does not
// list.
std::shared_ptr<ProductShapes> productShapes()
{
    auto shapes = std::make_shared<ProductShapes>();
    const QStringList shapeColumns{QStringLiteral("ID_Lieferform"), QStringLiteral("Lieferform")};
    shapes->Add(Recordset::fromRows(shapeColumns, {{5, QStringLiteral("Bar")}}),
                Recordset::fromRows(SupplierColumns, {supplierRow(10, "Alpha", 2, "D"), supplierRow(30, "Gamma", 1, "GB")}));
    shapes->Add(Recordset::fromRows(shapeColumns, {{7, QStringLiteral("Sheet")}}),
                Recordset::fromRows(SupplierColumns, {supplierRow(20, "Beta", 1, "F"), supplierRow(30, "Gamma", 1, "GB"),
                                                      supplierRow(40, "Delta", 1, "I")}));
    return shapes;
}

QStringList texts(const QList<SupplierRows::Entry> &entries)
{
    QStringList l;
    for (const auto &e : entries)
        l << e.text + QLatin1Char('#') + QString::number(e.id);
    return l;
}

} // namespace

class TestDetailRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each row as "element|min|max|spacer|others|footnote symbols|filler".
    void compositionRows_data()
    {
        QTest::addColumn<ElementList>("elements");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("footnotes");
        QTest::newRow("minimum only") << ElementList{el("N", 0.1, Null), el("Cr", 17, 100, 0)}
                                      << QStringList{"N|0.10|||||", "Cr|17||||| "} << "";
        QTest::newRow("maximum only") << ElementList{el("C", 0, 0.07), el("S", Null, 0.015, 3)}
                                      << QStringList{"C||0.07||||", "S||0.015||||"} << "";
        QTest::newRow("both, with the element's decimals")
            << ElementList{el("Cr", 17.5, 19.5), el("Ni", 8, 10.5, 1)} << QStringList{"Cr|17.50|19.50||||", "Ni|8.0|10.5||||"}
            << "";
        QTest::newRow("balance") << ElementList{el("Fe", Null, Null, 2, "r"), el("Cu", Null, 99, 0, "r")}
                                 << QStringList{"Fe|Rest|||||", "Cu|Rest|99||||"} << "";
        QTest::newRow("optional ranges")
            << ElementList{el("Mo", 0.1, 0.5, 2, "o"), el("V", 0, 0.5, 2, "o"), el("Ti", 0.2, 100, 2, "o"),
                           el("Nb", Null, Null, 2, "o")}
            << QStringList{"Mo|(0.10|0.50)||||", "V||(0.50)||||", "Ti|(0.20)|||||", "Nb||||||"} << "";
        QTest::newRow("search only left out, note line kept")
            << ElementList{el("P", 0, 0.045, 3, "s"), el("Cr+Mo-", Null, Null, 2, "", "Cr + Mo >= 18")}
            << QStringList{"Cr+Mo-||||Cr + Mo >= 18||"} << "";
        QTest::newRow("shared footnote text listed once")
            << ElementList{el("C", 0, 0.07, 2, "", "", {"1=For bars."}), el("Si", 0, 1, 2, "", "", {"1=For bars.", "2=Wire."})}
            << QStringList{"C||0.07|||1) |", "Si||1.00|||1) 2) |"} << "1) For bars.\r\n\r\n2) Wire.";
        QTest::newRow("a text inside a longer one is listed too")
            << ElementList{el("Mn", 0, 2, 2, "", "", {"a=For bars and wire."}), el("N", 0, 0.1, 2, "", "", {"b=For bars."})}
            << QStringList{"Mn||2.00|||a) |", "N||0.10|||b) |"} << "a) For bars and wire.\r\n\r\nb) For bars.";
    }
    void compositionRows()
    {
        QFETCH(ElementList, elements);
        QFETCH(QStringList, rows);
        QFETCH(QString, footnotes);
        const CompositionRows::Analysis a = CompositionRows::build(elements, QStringLiteral("Rest"));
        QStringList shown;
        for (const QStringList &row : a.rows) {
            QCOMPARE(row.size(), int(CompositionRows::ColumnCount));
            shown << row.join(QLatin1Char('|'));
        }
        for (QString &r : rows)
            r = r.trimmed();
        QCOMPARE(shown, rows);
        QCOMPARE(a.footnotes, footnotes);
    }

    void wrapOthers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "alpha beta" << 100 << "alpha beta";
        QTest::newRow("broken at blanks") << "alpha beta gamma delta" << 110 << "alpha beta\r\ngamma delta";
        QTest::newRow("a line break is a blank") << "alpha\r\nbeta gamma" << 100 << "alpha beta\r\ngamma";
        QTest::newRow("a short text with a line break") << "alpha\r\nbeta" << 200 << "alpha beta";
        QTest::newRow("wrapped text wrapped again") << "alpha beta\r\ngamma delta" << 110 << "alpha beta\r\ngamma delta";
        QTest::newRow("wider after a resize") << "alpha beta\r\ngamma delta" << 300 << "alpha beta gamma delta";
        QTest::newRow("a long word on its own line") << "ab abcdefghijkl cd" << 60 << "ab\r\nabcdefghijkl\r\ncd";
        QTest::newRow("empty") << "" << 50 << "";
    }
    void wrapOthers()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QCOMPARE(CompositionRows::wrap(text, width, tenPerChar), shown);
    }

    // The shares add up to more than the grid: every column fits and nothing is left negative.
    void compositionColumnWidths_data()
    {
        QTest::addColumn<int>("gridWidth");
        QTest::newRow("page") << 10500;
        QTest::newRow("wide") << 40000;
        QTest::newRow("narrower than the reserve") << 300;
    }
    void compositionColumnWidths()
    {
        QFETCH(int, gridWidth);
        const QList<int> w = CompositionRows::columnWidths(gridWidth);
        QCOMPARE(w.size(), int(CompositionRows::ColumnCount));
        int sum = 0;
        for (int x : w) {
            QVERIFY(x >= 0);
            sum += x;
        }
        QCOMPARE(sum, qMax(0, gridWidth - 500));
        // The shares keep their proportions.
        QVERIFY(qAbs(w[CompositionRows::ColOthers] * 15 - w[CompositionRows::ColElement] * 35) <= 50);
        QVERIFY(w[CompositionRows::ColFiller] <= 10);
    }

    void supplierEntries_data()
    {
        QTest::addColumn<bool>("withShapes");
        QTest::addColumn<bool>("withSuppliers");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("entries");
        const QStringList firsts{"(D) Alpha#10", "(F) Beta#20", "(GB) Gamma#30"};
        QTest::newRow("all shapes: first entries") << true << true << 0 << firsts;
        QTest::newRow("no shape combo") << false << true << 0 << firsts;
        QTest::newRow("a shape: every entry of it") << true << true << 1 << QStringList{"(D) Alpha#10", "(GB) Gamma#30"};
        QTest::newRow("a shape: suppliers the material does not list")
            << true << true << 2 << QStringList{"(F) Beta#20", "(GB) Gamma#30", "(I) Delta#40"};
        QTest::newRow("a choice past the shapes") << true << true << 3 << QStringList{};
        QTest::newRow("shapes failed to load, a shape chosen") << false << true << 1 << QStringList{};
        QTest::newRow("suppliers failed to load") << true << false << 0 << QStringList{};
    }
    void supplierEntries()
    {
        QFETCH(bool, withShapes);
        QFETCH(bool, withSuppliers);
        QFETCH(int, choice);
        QFETCH(QStringList, entries);
        const auto suppliers = withSuppliers ? materialSuppliers() : nullptr;
        const auto shapes = withShapes ? productShapes() : nullptr;
        QCOMPARE(texts(SupplierRows::entries(suppliers.get(), shapes.get(), choice)), entries);
    }

    void supplierDetails_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shapes");
        QTest::addColumn<QString>("address");
        QTest::newRow("one shape") << 10 << "Bar\r\n" << "Address of Alpha";
        QTest::newRow("two shapes, each ended") << 30 << "Bar\r\nSheet\r\n" << "Address of Gamma";
        QTest::newRow("in a shape, not among the material's suppliers") << 40 << "Sheet\r\n" << "";
        QTest::newRow("unknown") << 99 << "" << "";
    }
    void supplierDetails()
    {
        QFETCH(int, id);
        QFETCH(QString, shapes);
        QFETCH(QString, address);
        const auto all = materialSuppliers();
        QCOMPARE(SupplierRows::shapesOf(productShapes().get(), id), shapes);
        QCOMPARE(SupplierRows::shapesOf(nullptr, id), QString());
        const auto s = SupplierRows::find(all.get(), id);
        QCOMPARE(s ? s->Address : QString(), address);
        if (s)
            QCOMPARE(s->Number, 1);
    }

    void tradeNames()
    {
        Supplier s;
        QCOMPARE(SupplierRows::tradeNames(s), QString());
        auto rs = Recordset::fromRows({QStringLiteral("Id_Stahlbez"), QStringLiteral("Bezeichnung")},
                                      {{1, QStringLiteral("Nirofer")}, {2, QStringLiteral("Inox 18")}});
        for (; !rs->Eof(); rs->MoveNext())
            s.Tradenames->Add(rs, false);
        QCOMPARE(SupplierRows::tradeNames(s), QStringLiteral("Nirofer; Inox 18"));
    }

    // A row carries its keys in the hidden columns; a double-click hands them on.
    void comparisonRowAndActivation()
    {
        StandardComparison c;
        c.Steel_ID = QStringLiteral("11");
        c.Desig_ID = QStringLiteral("22");
        c.DesigCountryId = QStringLiteral("33");
        c.Standard_ID = 44;
        c.MaterialDesignation = QStringLiteral("S30400");
        c.Designation = QStringLiteral("304");
        c.DesignationType = QStringLiteral("K");
        c.Country = QStringLiteral("USA");
        c.StandardDesignation = QStringLiteral("ASTM A240");
        const QStringList cells = ComparisonRows::row(c);
        QCOMPARE(cells, (QStringList{"11", "22", "33", "K", "44", "USA", "304", "ASTM A240", "S30400", ""}));
        const ActivatedMaterial am = ComparisonRows::activatedMaterial(cells);
        QCOMPARE(am.IdSteel, QStringLiteral("11"));
        QCOMPARE(am.IdDesignation, QStringLiteral("22"));
        QCOMPARE(am.idDesignationCountry, QStringLiteral("33"));
        QCOMPARE(am.DesignationType, QStringLiteral("K"));
        QCOMPARE(am.Designation, QStringLiteral("304"));
        QCOMPARE(ComparisonRows::activatedMaterial({}).IdSteel, QString());
    }

    void standardId_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<std::optional<qint32>>("id");
        QTest::newRow("number") << "12" << std::optional<qint32>(12);
        QTest::newRow("blanks around") << " 7 " << std::optional<qint32>(7);
        QTest::newRow("empty") << "" << std::optional<qint32>();
        QTest::newRow("text") << "EN 10088" << std::optional<qint32>();
        QTest::newRow("decimal") << "1.5" << std::optional<qint32>();
        QTest::newRow("past 32 bits") << "99999999999" << std::optional<qint32>();
    }
    void standardId()
    {
        QFETCH(QString, cell);
        QFETCH(std::optional<qint32>, id);
        QCOMPARE(ComparisonRows::standardId(cell), id);
    }

    void comparisonColumnWidths()
    {
        const QList<int> w = ComparisonRows::columnWidths(10000);
        QCOMPARE(w, (QList<int>{0, 0, 0, 0, 0, 2800, 2300, 3000, 1500, 400}));
        for (int x : ComparisonRows::columnWidths(0))
            QCOMPARE(x, 0);
    }
};

QTEST_MAIN(TestDetailRows)
#include "tst_detailrows.moc"
