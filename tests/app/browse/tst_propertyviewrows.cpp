// The rows of the property view grid, built from small bags: control breaks, merged rows,
// headline columns, footnote symbols and the footnote list, stacked bags.
#include "app/browse/PropertyViewRows.h"
#include "PropertyFixtures.h"

#include <QtTest>

#include <functional>

using namespace PropertyViewRows;
using namespace PropertyFixtures;

using Bags = std::vector<std::shared_ptr<PropertyBag>>;
using MakeBags = std::function<Bags()>;
Q_DECLARE_METATYPE(MakeBags)

namespace {

const QString Mech = QStringLiteral("Mechanical properties");

Texts texts()
{
    return {QStringLiteral("Dimension"), QStringLiteral("Value"),    QStringLiteral("Specimen"),
            QStringLiteral("Test temperature"), QStringLiteral("Cooling"), QStringLiteral("Duration"),
            QStringLiteral("at"), QStringLiteral("any form"), QStringLiteral("any condition")};
}

// One line per row: "kind:text" for a merged row, "" for a blank one, "H|..." or "D|..." with the
// twelve cells (trailing empty ones left out) for headline and data rows, and "[n]" or "[n ref]"
// after a data row whose footnote column holds n lines.
QString describe(const Row &row)
{
    switch (row.kind) {
    case RowKind::Blank: return QString();
    case RowKind::PropertyType: return QStringLiteral("type:") + row.text;
    case RowKind::Standard: return QStringLiteral("std:") + row.text;
    case RowKind::Form: return QStringLiteral("form:") + row.text;
    case RowKind::Status: return QStringLiteral("status:") + row.text;
    case RowKind::Name: return QStringLiteral("name:") + row.text;
    case RowKind::Footnote: return QStringLiteral("foot:") + row.text;
    case RowKind::Headline:
    case RowKind::Data: break;
    }
    QStringList cells(row.cells.begin(), row.cells.end());
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    QString s = (row.kind == RowKind::Headline ? QStringLiteral("H|") : QStringLiteral("D|"))
        + cells.join(QLatin1Char('|')).replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    if (row.footnoteLines > 1)
        s += QStringLiteral(" [%1%2]").arg(row.footnoteLines).arg(row.footnotesByReference ? " ref" : "");
    return s;
}

QStringList describe(const std::vector<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << describe(r);
    return out;
}

std::shared_ptr<Property> withMetrics(std::shared_ptr<Property> p, Variant min, Variant max)
{
    p->Metrics_min = std::move(min);
    p->Metrics_max = std::move(max);
    return p;
}

std::shared_ptr<Property> withReferences(std::shared_ptr<Property> p, const QStringList &symbols)
{
    for (const QString &s : symbols) {
        auto r = std::make_shared<FootnoteReference>();
        r->Symbol = s;
        p->FootnoteReferences->Add(r);
    }
    return p;
}

} // namespace

class TestPropertyViewRows : public QObject
{
    Q_OBJECT
private slots:
    void rowsOfBags_data()
    {
        QTest::addColumn<MakeBags>("bags");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no bag") << MakeBags([] { return Bags{}; }) << QStringList{QString()};

        // Type row, blank, headline, blank; the last two rows leave one blank before a next block.
        QTest::newRow("empty bag") << MakeBags([] { return Bags{bag(1, Mech, 1, {}, {})}; })
                                   << QStringList{"type:" + Mech, "", "H|", "", "", ""};

        QTest::newRow("standard name and title")
            << MakeBags([] { return Bags{bag(1, Mech, 3, "EN 10088-2", "Stainless steels")}; })
            << QStringList{"type:" + Mech, "std:EN 10088-2", "std:Stainless steels", "", "H|", "", "", ""};
        QTest::newRow("title only") << MakeBags([] { return Bags{bag(1, Mech, 3, {}, "Guide values")}; })
                                    << QStringList{"type:" + Mech, "std:Guide values", "", "H|", "", "", ""};

        // A form opens with a blank row above it; a change of form repeats status and name.
        QTest::newRow("breaks by form") << MakeBags([] {
            return Bags{bag(1, Mech, 1, {}, {},
                            {prop("Rm", "+AT", "C", 540, 750), prop("A", "+AT", "C", 45, Variant::null(), "%"),
                             prop("Rm", "+AT", "H", 520, 720)})};
        }) << QStringList{"type:" + Mech, "", "H||Value", "", "form:C", "status:+AT", "name:Rm",
                          "D||540 - 750|MPa", "name:A", "D||>=45|%", "", "form:H", "status:+AT", "name:Rm",
                          "D||520 - 720|MPa", "", "", ""};

        // Equal names under one condition share one name row; a new condition starts after a blank.
        QTest::newRow("breaks by status and name") << MakeBags([] {
            return Bags{bag(1, Mech, 1, {}, {},
                            {withMetrics(prop("Rm", "+QT", {}, 1000, 1200), Variant::null(), 16),
                             withMetrics(prop("Rm", "+QT", {}, 900, 1100), 16, 40),
                             prop("HB", "+A", {}, Variant::null(), 241, "HB")})};
        }) << QStringList{"type:" + Mech, "", "H|Dimension|Value", "status:+QT", "name:Rm",
                          "D|<=16 mm|1000 - 1200|MPa", "D|16 - 40 mm|900 - 1100|MPa", "", "status:+A", "name:HB",
                          "D||<=241|HB", "", "", ""};

        QTest::newRow("condition with temperature") << MakeBags([] {
            auto p = prop("Rp0.2", "+AT", {}, 157, Variant::null());
            p->StatusTemp_min = 100;
            p->StatusTemp_max = 100;
            auto q = prop("Rp0.2", "+AT", {}, 142, Variant::null());
            q->StatusTemp_min = 150;
            q->StatusTemp_max = Variant::null();
            return Bags{bag(1, Mech, 1, {}, {}, {p, q})};
        }) << QStringList{"type:" + Mech, "", "H||Value", "status:+AT at ~ 100 °C", "name:Rp0.2", "D||>=157|MPa",
                          "", "status:+AT at >=150 °C", "name:Rp0.2", "D||>=142|MPa", "", "", ""};

        // A value without form after rows with one, and one without condition after a condition,
        // each stand under a heading of their own rather than under the one above them.
        QTest::newRow("no form after a form") << MakeBags([] {
            return Bags{bag(1, Mech, 1, {}, {},
                            {prop("Rm", "+AT", "P", 520, 720), prop("Rp0.2", "+AT", {}, 157, Variant::null()),
                             prop("HB", "+A", {}, Variant::null(), 241, "HB")})};
        }) << QStringList{"type:" + Mech, "", "H||Value", "", "form:P", "status:+AT", "name:Rm", "D||520 - 720|MPa",
                          "", "form:any form", "status:+AT", "name:Rp0.2", "D||>=157|MPa", "", "status:+A",
                          "name:HB", "D||<=241|HB", "", "", ""};
        QTest::newRow("no condition after a condition") << MakeBags([] {
            return Bags{bag(3, "Heat treatment", 1, {}, {},
                            {prop("Annealing", "+A", {}, 750, 810, "°C"), prop("Hardening", {}, {}, 950, 1000, "°C")})};
        }) << QStringList{"type:Heat treatment", "", "H||Value", "status:+A", "name:Annealing", "D||750 - 810|°C", "",
                          "status:any condition", "name:Hardening", "D||950 - 1000|°C", "", "", ""};
        // A value standing before the first form gets the heading too, as the data sheet labels it.
        QTest::newRow("no form before a form") << MakeBags([] {
            return Bags{bag(2, "Physical properties", 1, {}, {},
                            {prop("Density", {}, {}, 7.9, 7.9, "kg/dm3"), prop("E", {}, "B", 200, 200, "GPa")})};
        }) << QStringList{"type:Physical properties", "", "H||Value", "", "form:any form", "name:Density",
                          "D||~ 7.9|kg/dm3", "", "form:B", "name:E", "D||~ 200|GPa", "", "", ""};

        // Without name, status or form the value takes the row below the headline.
        QTest::newRow("every column filled") << MakeBags([] {
            auto p = prop({}, {}, {}, 500, 500, "J");
            p->Metrics_min = 10;
            p->Metrics_max = 10;
            p->Specimen = "long.";
            p->Temp_min = -20;
            p->Temp_max = -20;
            p->Cooling = "water";
            p->Duration_min = 1;
            p->Duration_max = 2;
            p->DurationUnit = "h";
            p->Classification = "min.";
            p->Footnote_Symbol = "1)";
            return Bags{bag(3, "Heat treatment", 1, {}, {}, {p})};
        }) << QStringList{"type:Heat treatment", "", "H|Dimension|Value||Specimen|Test temperature||Cooling|Duration",
                          "D|~ 10 mm|~ 500|J|long.|~ -20 °C||water|1 - 2|h|min.|1)", "", "", ""};

        // No value: neither the value nor its unit, and no "Value" headline.
        QTest::newRow("value missing") << MakeBags([] {
            auto p = prop("Note", {}, {}, Variant::null(), Variant(), "MPa");
            p->Cooling = "air";
            return Bags{bag(1, Mech, 1, {}, {}, {p})};
        }) << QStringList{"type:" + Mech, "", "H|||||||Cooling", "name:Note", "D|||||||air", "", "", ""};

        QTest::newRow("footnote symbols and list") << MakeBags([] {
            auto p = withReferences(prop("Rm", {}, {}, 500, 700), {"a", "b", "c"});
            auto q = prop("A", {}, {}, 40, Variant::null(), "%");
            q->Footnote_Symbol = "1)\r\n2)";
            auto b = bag(1, Mech, 1, {}, {}, {p, q});
            addFootnote(*b, "a", "Transverse.");
            addFootnote(*b, "b", "Line one\r\nline two.");
            return Bags{b};
        }) << QStringList{"type:" + Mech, "", "H||Value", "name:Rm", "D||500 - 700|MPa||||||||a/b/c [3 ref]",
                          "name:A", "D||>=40|%||||||||1)/2) [2]", "", "foot:a Transverse.",
                          "foot:b Line one\r\nline two.", "", ""};

        // The second block starts in the last row of the first.
        QTest::newRow("two bags stacked") << MakeBags([] {
            return Bags{bag(1, Mech, 1, "EN 1", {}, {prop("Rm", {}, {}, 500, 700)}),
                        bag(4, "Remarks", 1, {}, {}, {prop("Not magnetisable.", {}, {}, Variant(), Variant())})};
        }) << QStringList{"type:" + Mech, "std:EN 1", "", "H||Value", "name:Rm", "D||500 - 700|MPa", "", "",
                          "type:Remarks", "", "H|", "name:Not magnetisable.", "D|", "", "", ""};
    }
    void rowsOfBags()
    {
        QFETCH(MakeBags, bags);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(rows(bags(), texts())), expected);
    }

    // A block appended to a grid that holds rows already writes over the grid's last row.
    void blockBelowRowsAlreadyThere()
    {
        const auto b = bag(1, Mech, 1, {}, {}, {prop("Rm", "+AT", {}, 500, 700)});
        const std::vector<Row> block = blockRows(*b, 10, texts());
        // Past the first rows the condition row always leaves a blank row above it.
        QCOMPARE(describe(block), (QStringList{"type:" + Mech, "", "H||Value", "", "status:+AT", "name:Rm",
                                              "D||500 - 700|MPa", "", "", ""}));
    }

    void mergedTextAndWrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lines");
        // One unit of width per character.
        QTest::newRow("fits") << "short text" << 20 << "short text" << 1;
        QTest::newRow("wraps at blanks") << "aaa bbb ccc" << 7 << "aaa bbb ccc" << 2;
        QTest::newRow("line break is a blank") << "end.\r\nNext" << 20 << "end. Next" << 1;
        QTest::newRow("line feed and blanks around it") << "end. \n  Next" << 20 << "end. Next" << 1;
        QTest::newRow("word longer than the width") << "abcdefghij k" << 4 << "abcdefghij k" << 2;
        QTest::newRow("hidden grid") << "aaa bbb ccc" << 0 << "aaa bbb ccc" << 1;
        QTest::newRow("negative width") << "aaa bbb" << -15 << "aaa bbb" << 1;
        QTest::newRow("empty") << "" << 10 << "" << 1;
    }
    void mergedTextAndWrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QFETCH(int, lines);
        QCOMPARE(mergedText(text), shown);
        QCOMPARE(wrappedLineCount(text, width, [](const QString &s) { return int(s.size()); }), lines);
    }
};

QTEST_GUILESS_MAIN(TestPropertyViewRows)
#include "tst_propertyviewrows.moc"
