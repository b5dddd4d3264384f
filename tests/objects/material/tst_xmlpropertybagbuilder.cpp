#include "objects/material/XmlPropertyBagBuilder.h"
#include "platform/core/Failure.h"
#include "tests/platform/core/FailureOf.h"

#include <QLocale>
#include <QTest>
#include <functional>

Q_DECLARE_METATYPE(Variant)

namespace {

const QStringList kBodyColumns{QStringLiteral("ID_Norm"), QStringLiteral("Matrix"), QStringLiteral("ID_NormVariante"),
                               QStringLiteral("NichtAnzeigen"), QStringLiteral("Name"), QStringLiteral("NameKurz"),
                               QStringLiteral("Title"), QStringLiteral("Stand"), QStringLiteral("Normtyp")};

QList<Variant> bodyRow()
{
    return {10, 77, 0, false, "EN 10088-3", "EN 10088", "Stainless steels", "2014-12", "EN"};
}

RecordsetPtr body(const QList<Variant> &row = bodyRow())
{
    return Recordset::fromRows(kBodyColumns, {row});
}

RecordsetPtr type(const Variant &id = 1, const Variant &name = "  Mechanical properties ")
{
    return Recordset::fromRows({QStringLiteral("Id"), QStringLiteral("Kennung")}, {{id, name}});
}

// Three values with search ids 1 to 3 and two footnotes.
const char *const kThreeValues = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<Daten><Eigenschaften>
  <Wert E="1" NE="Rm" SE="1" n="500" x="700" U="MPa" An="0" Ax="160"/>
  <Wert E="2" NE="Rp0.2" SE="2" n="190" U="MPa" An="160" Ax="250"/>
  <Wert E="3" NE="A" SE="3" n="45" U="%" An="0" Ax="250"/>
  <Fussnoten><Fussnote FZ="1)" B="first note"/><Fussnote FZ="2)" B="&Hinweis;"/></Fussnoten>
</Eigenschaften></Daten>)xml";

QString oneValue(const QString &attributes)
{
    return QStringLiteral("<Eigenschaften><Wert %1/></Eigenschaften>").arg(attributes);
}

std::shared_ptr<PropertyBag> build(const QString &xml, const QString &filter = QString(),
                                   const RecordsetPtr &rsBody = body(), const RecordsetPtr &rsType = type())
{
    return XmlPropertyBagBuilder().CreatePropertyBag(0, rsType, rsBody, xml, filter);
}

QString namesOf(const PropertyBag &bag)
{
    QStringList names;
    for (const auto &p : *bag.Properties)
        names << p->Name;
    return names.join(QLatin1Char(','));
}

Variant fieldOf(const Property &p, const QString &field)
{
    static const QHash<QString, std::function<Variant(const Property &)>> fields{
        {QStringLiteral("propertyId"), [](const Property &q) { return Variant(q.propertyId); }},
        {QStringLiteral("Name"), [](const Property &q) { return Variant(q.Name); }},
        {QStringLiteral("Status"), [](const Property &q) { return Variant(q.Status); }},
        {QStringLiteral("StatusTemp_min"), [](const Property &q) { return q.StatusTemp_min; }},
        {QStringLiteral("Metrics_max"), [](const Property &q) { return q.Metrics_max; }},
        {QStringLiteral("Value_min"), [](const Property &q) { return q.Value_min; }},
        {QStringLiteral("Value_max"), [](const Property &q) { return q.Value_max; }},
        {QStringLiteral("Temp_max"), [](const Property &q) { return q.Temp_max; }},
        {QStringLiteral("Duration_min"), [](const Property &q) { return q.Duration_min; }},
        {QStringLiteral("Unit"), [](const Property &q) { return Variant(q.Unit); }},
        {QStringLiteral("Cooling"), [](const Property &q) { return Variant(q.Cooling); }},
        {QStringLiteral("Classification"), [](const Property &q) { return Variant(q.Classification); }},
        {QStringLiteral("Footnote_Symbol"), [](const Property &q) { return Variant(q.Footnote_Symbol); }},
        {QStringLiteral("Formula_Sign"), [](const Property &q) { return q.Formula_Sign; }},
    };
    return fields.value(field)(p);
}

} // namespace

class TestXmlPropertyBagBuilder : public QObject
{
    Q_OBJECT
private slots:
    void selection_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("names");   // "-": no bag
        QTest::newRow("no filter") << kThreeValues << "" << "Rm,Rp0.2,A";
        QTest::newRow("blank filter") << kThreeValues << "  " << "Rm,Rp0.2,A";
        QTest::newRow("one condition") << kThreeValues << "@SE=2" << "Rp0.2";
        QTest::newRow("joined conditions") << kThreeValues << "(@SE=3) or (@SE=1 and @Ax<=160)" << "Rm,A";
        QTest::newRow("numeric range") << kThreeValues << "@n >= 190.0 and @n < 600" << "Rm,Rp0.2";
        QTest::newRow("nothing selected") << kThreeValues << "@SE=9" << "-";
        QTest::newRow("footnotes but no values")
            << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1)\" B=\"x\"/></Fussnoten></Eigenschaften>" << "" << "-";
        QTest::newRow("values outside Eigenschaften") << "<Daten><Wert NE=\"Rm\"/></Daten>" << "" << "-";
        QTest::newRow("document order across groups")
            << "<r><Eigenschaften><Wert NE=\"a\"/></Eigenschaften><x><Eigenschaften><Wert NE=\"b\"/>"
               "</Eigenschaften></x><Eigenschaften><Wert NE=\"c\"/></Eigenschaften></r>"
            << "" << "a,b,c";
    }
    void selection()
    {
        QFETCH(QString, xml);
        QFETCH(QString, filter);
        QFETCH(QString, names);
        auto bag = build(xml, filter);
        if (names == QLatin1String("-")) {
            QVERIFY(!bag);
            return;
        }
        QVERIFY(bag);
        QCOMPARE(namesOf(*bag), names);
        if (xml == QLatin1String(kThreeValues)) {
            // Footnotes are never filtered; the note reference becomes the fixed sentence.
            QCOMPARE(bag->Footnotes->Count(), 2);
            QCOMPARE(bag->Footnotes->Item(1)->Symbol, QStringLiteral("1)"));
            QCOMPARE(bag->Footnotes->Item(2)->Footnote,
                     QStringLiteral("Could exclude some search results. Property value decreases with increasing "
                                    "dimension."));
            QCOMPARE(bag->Footnotes->Item(2)->Footnote_ID, QString());
        }
    }

    // A missing attribute leaves the field as a new property has it; an empty one gives Null
    // for a number and leaves a text empty; a value that is no number is passed over.
    void attributes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Variant>("expected");
        QTest::newRow("number") << "n=\"12.5\"" << "Value_min" << Variant(12.5);
        QTest::newRow("negative number") << "ZTn=\"-196\"" << "StatusTemp_min" << Variant(-196.0);
        QTest::newRow("missing number") << "n=\"12.5\"" << "Value_max" << Variant();
        QTest::newRow("empty number") << "x=\"\"" << "Value_max" << Variant::null();
        QTest::newRow("decimal comma") << "n=\"12,5\"" << "Value_min" << Variant();
        QTest::newRow("not a number") << "Tx=\"RT\"" << "Temp_max" << Variant();
        QTest::newRow("number after a bad one") << "Tx=\"RT\" Dn=\"1000\"" << "Duration_min" << Variant(1000.0);
        QTest::newRow("whole number") << "E=\"17\"" << "propertyId" << Variant(17);
        QTest::newRow("empty whole number") << "E=\"\"" << "propertyId" << Variant(0);
        QTest::newRow("text") << "NE=\"Rm\" U=\"MPa\"" << "Unit" << Variant("MPa");
        QTest::newRow("text that looks numeric") << "K=\"1.50\"" << "Classification" << Variant("1.50");
        QTest::newRow("missing text") << "NE=\"Rm\"" << "Cooling" << Variant("");
        QTest::newRow("empty text") << "Z=\"\"" << "Status" << Variant("");
        QTest::newRow("escaped text") << "NE=\"a &lt; b &amp; c\"" << "Name" << Variant("a < b & c");
        QTest::newRow("characters XML cannot hold") << "U=\"1)&#11;2)&#xFFFF;\"" << "Unit" << Variant("1)2)");
        QTest::newRow("tab and line end kept") << "U=\"a&#9;b&#10;c\"" << "Unit" << Variant("a\tb\nc");
        QTest::newRow("formula sign") << "NE=\"Rm\"" << "Formula_Sign" << Variant("");
        QTest::newRow("dimension bound") << "Ax=\"250\"" << "Metrics_max" << Variant(250.0);
    }
    void attributes()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, field);
        QFETCH(Variant, expected);
        auto bag = build(oneValue(attributes));
        QVERIFY(bag);
        QCOMPARE(bag->Properties->Count(), 1);
        const Variant actual = fieldOf(*bag->Properties->Item(1), field);
        QCOMPARE(actual.type(), expected.type());
        QVERIFY2(actual == expected, qPrintable(actual.toInvariantString()));
    }

    void footnoteSymbol_data()
    {
        QTest::addColumn<QString>("fz");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one symbol") << "1)" << "1)";
        QTest::newRow("two lines and a trailing break") << "a&#10;b&#10;" << "a\r\nb";
        QTest::newRow("a single break") << "&#10;" << "";
        QTest::newRow("CR LF kept single") << "a&#13;&#10;b" << "a\r\nb";
        QTest::newRow("literal line break") << "a\nb" << "a\r\nb";
        QTest::newRow("only the last break goes") << "a&#10;&#10;" << "a\r\n";
        QTest::newRow("empty") << "" << "";
    }
    void footnoteSymbol()
    {
        QFETCH(QString, fz);
        QFETCH(QString, expected);
        auto bag = build(oneValue(QStringLiteral("FZ=\"%1\"").arg(fz)));
        QCOMPARE(bag->Properties->Item(1)->Footnote_Symbol, expected);
    }

    void header_data()
    {
        QTest::addColumn<Variant>("hidden");
        QTest::addColumn<Variant>("standardType");
        QTest::addColumn<QString>("expected");   // name|short name|title|date
        QTest::newRow("shown") << Variant(false) << Variant("EN") << "EN 10088-3|EN 10088|Stainless steels|2014-12";
        QTest::newRow("shown as 0") << Variant(0) << Variant("EN") << "EN 10088-3|EN 10088|Stainless steels|2014-12";
        QTest::newRow("pseudo") << Variant(false) << Variant("Pseudo") << "||Stainless steels|";
        QTest::newRow("PSEUDO") << Variant(false) << Variant("PSEUDO") << "||Stainless steels|";
        QTest::newRow("pseudo with blank") << Variant(false) << Variant("pseudo ")
                                           << "EN 10088-3|EN 10088|Stainless steels|2014-12";
        QTest::newRow("hidden") << Variant(true) << Variant("EN") << "||Stainless steels|";
        QTest::newRow("hidden as -1") << Variant(-1) << Variant("EN") << "||Stainless steels|";
        QTest::newRow("hidden null") << Variant::null() << Variant("EN") << "||Stainless steels|";
        QTest::newRow("hidden, no type") << Variant(true) << Variant::null() << "||Stainless steels|";
    }
    void header()
    {
        QFETCH(Variant, hidden);
        QFETCH(Variant, standardType);
        QFETCH(QString, expected);
        QList<Variant> row = bodyRow();
        row[3] = hidden;
        row[8] = standardType;
        auto bag = build(oneValue(QStringLiteral("NE=\"Rm\"")), QString(), body(row), type(3));
        QCOMPARE((QStringList{bag->StandardName, bag->StandardShortName, bag->StandardTitle, bag->StandardDate})
                     .join(QLatin1Char('|')),
                 expected);
        QCOMPARE(bag->Standard_ID, 10);
        QCOMPARE(bag->Matrix, QStringLiteral("77"));
        QCOMPARE(bag->VariantId, QStringLiteral("0"));
        QCOMPARE(bag->PropertyType, 3);
        QCOMPARE(bag->PropertyTypeName, QStringLiteral("Mechanical properties"));
    }

    // Failures reach the caller, which loses this one bag.
    void failures_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("bodyNullColumn");   // -1: none
        QTest::addColumn<bool>("typeNameNull");
        const QString fine = oneValue(QStringLiteral("NE=\"Rm\""));
        QTest::newRow("not well-formed") << "<Eigenschaften><Wert NE=\"Rm\"></Eigenschaften>" << "" << -1 << false;
        QTest::newRow("not xml") << "Rm 500 MPa" << "" << -1 << false;
        QTest::newRow("invalid filter") << fine << "@SE=" << -1 << false;
        QTest::newRow("unbalanced filter") << fine << "@SE=1]" << -1 << false;
        QTest::newRow("footnote without symbol")
            << "<Eigenschaften><Wert/><Fussnoten><Fussnote B=\"x\"/></Fussnoten></Eigenschaften>" << "" << -1 << false;
        QTest::newRow("footnote without text")
            << "<Eigenschaften><Wert/><Fussnoten><Fussnote FZ=\"1)\"/></Fussnoten></Eigenschaften>" << "" << -1 << false;
        QTest::newRow("footnote with empty text")
            << "<Eigenschaften><Wert/><Fussnoten><Fussnote FZ=\"1)\" B=\"\"/></Fussnoten></Eigenschaften>" << ""
            << -1 << false;
        QTest::newRow("null standard id") << fine << "" << 0 << false;
        QTest::newRow("null matrix") << fine << "" << 1 << false;
        QTest::newRow("null variant") << fine << "" << 2 << false;
        QTest::newRow("null standard type of a shown standard") << fine << "" << 8 << false;
        QTest::newRow("null type name") << fine << "" << -1 << true;
    }
    void failures()
    {
        QFETCH(QString, xml);
        QFETCH(QString, filter);
        QFETCH(int, bodyNullColumn);
        QFETCH(bool, typeNameNull);
        QList<Variant> row = bodyRow();
        if (bodyNullColumn >= 0)
            row[bodyNullColumn] = Variant::null();
        auto rsType = typeNameNull ? type(1, Variant::null()) : type();
        std::shared_ptr<PropertyBag> bag;
        QVERIFY(failureOf([&] { bag = build(xml, filter, body(row), rsType); }) != 0);
        QVERIFY(!bag);
    }

    // No XML for a matrix and type: no values, not a failure, and the records are not read.
    void emptyXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " \r\n";
    }
    void emptyXml()
    {
        QFETCH(QString, xml);
        std::shared_ptr<PropertyBag> bag;
        QCOMPARE(failureOf([&] { bag = XmlPropertyBagBuilder().CreatePropertyBag(0, nullptr, nullptr, xml); }), 0);
        QVERIFY(!bag);
    }

    void numbersIgnoreTheLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto bag = build(kThreeValues, QStringLiteral("@n > 189.5"));
        std::shared_ptr<PropertyBag> comma = build(oneValue(QStringLiteral("n=\"12,5\" x=\"1.5\"")));
        QLocale::setDefault(saved);
        QVERIFY(bag);
        QCOMPARE(namesOf(*bag), QStringLiteral("Rm,Rp0.2"));
        QCOMPARE(bag->Properties->Item(1)->Value_min, Variant(500.0));
        QVERIFY(comma->Properties->Item(1)->Value_min.isEmpty());
        QCOMPARE(comma->Properties->Item(1)->Value_max, Variant(1.5));
    }
};

QTEST_GUILESS_MAIN(TestXmlPropertyBagBuilder)
#include "tst_xmlpropertybagbuilder.moc"
