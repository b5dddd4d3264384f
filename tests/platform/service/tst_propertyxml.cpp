#include "platform/service/PropertyXml.h"
#include "tests/platform/service/PropertyValueRows.h"

#include <QtTest>
#include <pugixml.hpp>

#include <cmath>
#include <optional>

namespace {

// Both bounds, one bound and none, in every pair; negative and fractional numbers.
const PropertyValueRows::Row fixture[] = {
    {1, 1, 3, 400, 500, 16, 40, 20, 20},
    {2, 1, 3, 450, {}, {}, 16, 20, 20},
    {3, 1, 2, {}, 600, 40, {}, -20, -20},
    {4, 1, {}, {}, {}, {}, {}, 100, 200},
    {5, 2, 3, 2.5, 7.25, 0.5, 3, {}, {}},
    {6, 1, 3, 380.5, 520, {}, {}, 20, {}},
    {7, 1, 3, 1000, 1200, 100, 160, {}, 300},
    {8, 1, 3, 0.00001, 350, 250, 250, -196, -196},
};

struct Templates
{
    const char *sql;
    const char *xml;
};

// The filter templates of the property search (SQL with "@" before field names, XPath predicates).
const Templates normalHead = {"(({Feld}_min is not null or {Feld}_max is not null) AND ",
                              "(({AttributeMin}!='' or {AttributeMax}!='') and "};
const Templates fuzzyHeadWithEmpty = {"(({Feld}_min is null and {Feld}_max is null) OR (",
                                      "(({AttributeMin}='' and {AttributeMax}='') or ("};
const Templates normalMinOnly = {"({Feld}_min >= {Min}))", "({AttributeMin} >= {Min}))"};
const Templates normalMaxOnly = {"({Feld}_max <= {Max}))", "({AttributeMax} <= {Max}))"};
const Templates normalRange = {"({Feld}_min >= {Min} AND {Feld}_max <= {Max}))",
                               "({AttributeMin} >= {Min} and {AttributeMax} <= {Max}))"};
const Templates normalContains = {
    "(({Feld}_min <= {Min} OR {Feld}_min is null) AND ({Feld}_max >= {Max} OR {Feld}_max is null)))",
    "(({AttributeMin} <= {Min} or {AttributeMin} ='') and ({AttributeMax} >= {Max} or {AttributeMax} ='')))"};
const Templates exactMinOnly = {"({Feld}_min >={Min})", "({AttributeMin}>={Min})"};
const Templates exactRange = {"({Feld}_min >={Min} AND {Feld}_max <={Max})",
                              "({AttributeMin}>={Min} and {AttributeMax}<={Max})"};
const Templates fuzzyMinOnly = {
    "(({Feld}_min is not null AND {Feld}_min >= {Min} AND ({Feld}_min * {Subfactor}) <= {Min}) OR "
    "({Feld}_min is null AND {Feld}_max >= {Min} AND ({Feld}_max * {Subfactor}) >= {Min})))",
    "(({AttributeMin}!='' and {AttributeMin}>={Min} and ({AttributeMin} * {Subfactor})<={Min}) or "
    "({AttributeMin}='' and {AttributeMax}>={Min} and ({AttributeMax} * {Subfactor})>={Min})))"};
const Templates fuzzyRange = {
    "(({Feld}_min is not null AND {Feld}_max is not null AND ({Feld}_min * {Addfactor}) >= {Min} AND ({Feld}_max * {Subfactor}) <= {Max}) OR "
    "({Feld}_min is not null AND {Feld}_max is null AND ({Feld}_min * {Addfactor}) >= {Min} AND ({Feld}_min * {Subfactor}) <= {Max}) OR "
    "({Feld}_min is null AND {Feld}_max is not null AND ({Feld}_max * {Subfactor}) <= {Max} AND ({Feld}_max * {Addfactor}) >= {Min})))",
    "(({AttributeMin}!='' and {AttributeMax}!='' and ({AttributeMin} * {Addfactor})>={Min} and ({AttributeMax} * {Subfactor})<={Max}) or "
    "({AttributeMin}!='' and {AttributeMax}='' and ({AttributeMin} * {Addfactor})>={Min} and ({AttributeMin} * {Subfactor})<={Max}) or "
    "({AttributeMin}='' and {AttributeMax}!='' and ({AttributeMax} * {Subfactor})<={Max} and ({AttributeMax} * {Addfactor})>={Min})))"};
const Templates fuzzyContains = {
    "(({Feld}_min is not null AND {Feld}_max is not null AND ({Feld}_min * {Subfactor}) <= {Min} AND ({Feld}_max * {Addfactor}) >= {Max}) OR "
    "({Feld}_min is not null AND {Feld}_max is null AND ({Feld}_min * {Subfactor}) <= {Min} AND ({Feld}_min * {Addfactor}) >= {Min}) OR "
    "({Feld}_min is null AND {Feld}_max is not null AND ({Feld}_max * {Addfactor}) >= {Max} AND ({Feld}_max * {Subfactor}) <= {Max})))",
    "(({AttributeMin}!='' and {AttributeMax}!='' and ({AttributeMin} * {Subfactor})<={Min} and ({AttributeMax}* {Addfactor})>= {Max}) or "
    "({AttributeMin}!='' and {AttributeMax}='' and ({AttributeMin} * {Subfactor})<={Min} and ({AttributeMin} * {Addfactor})>={Min}) or "
    "({AttributeMin}='' and {AttributeMax}!='' and ({AttributeMax} * {Addfactor})>={Max} and ({AttributeMax} * {Subfactor})<={Max})))"};

enum class Pair { Value, Dimension, Temperature };

// One range part in both forms; tolerance 20 % for the fuzzy templates.
QPair<QString, QString> part(Pair pair, const Templates &head, const Templates &body, const QString &min,
                             const QString &max, bool closeHead = false)
{
    static const char *const fields[] = {"@Eigenschaft", "@Abmasse", "@Such_Temp"};
    static const char *const attrMin[] = {"@n", "@An", "@STn"};
    static const char *const attrMax[] = {"@x", "@Ax", "@STx"};
    const int i = int(pair);
    QString sql = QString::fromLatin1(head.sql) + QString::fromLatin1(body.sql) + (closeHead ? ")" : "");
    QString xml = QString::fromLatin1(head.xml) + QString::fromLatin1(body.xml) + (closeHead ? ")" : "");
    for (QString *text : {&sql, &xml}) {
        text->replace(QStringLiteral("{Subfactor}"), QStringLiteral("0.8"));
        text->replace(QStringLiteral("{Addfactor}"), QStringLiteral("1.2"));
        text->replace(QStringLiteral("{Feld}"), QLatin1String(fields[i]));
        text->replace(QStringLiteral("{AttributeMin}"), QLatin1String(attrMin[i]));
        text->replace(QStringLiteral("{AttributeMax}"), QLatin1String(attrMax[i]));
        text->replace(QStringLiteral("{Min}"), min);
        text->replace(QStringLiteral("{Max}"), max);
    }
    return {sql, xml};
}

const Templates none = {"", ""};

} // namespace

class TestPropertyXml : public QObject
{
    Q_OBJECT

    PropertyValueRows m_values;

private slots:
    void initTestCase()
    {
        const QString error = m_values.load(fixture);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void writesEveryAttribute()
    {
        const QList<PropertyXml::Row> rows = {
            {{QStringLiteral("Id_Eigenschaft"), Variant(7)},
             {QStringLiteral("eigenschaft"), Variant("Rm <\"&'>")},
             {QStringLiteral("Eigenschaft_min"), Variant(0.00001)},
             {QStringLiteral("Eigenschaft_max"), Variant(1e20)},
             {QStringLiteral("Temp_min"), Variant(-196.5)},
             {QStringLiteral("Fusszeichen"), Variant("a\nb")}},
            {}};
        const QByteArray xml =
            PropertyXml::write(rows, {{QStringLiteral("a"), QStringLiteral("line 1\nline 2")}}).toUtf8();
        pugi::xml_document doc;
        QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size())));

        const pugi::xpath_node_set values = doc.select_nodes("//Eigenschaften/Wert");
        QCOMPARE(int(values.size()), 2);
        const char *const names[] = {"E", "SE", "NE", "Z", "SZ", "ZTn", "ZTx", "F", "An", "Ax", "n", "x",
                                     "U", "P", "Tn", "Tx", "STn", "STx", "Dn", "Dx", "D", "A", "K", "FZ"};
        for (const pugi::xpath_node &value : values) {
            int count = 0;
            for (pugi::xml_attribute a = value.node().first_attribute(); a; a = a.next_attribute())
                ++count;
            QCOMPARE(count, 24);
            for (const char *name : names)
                QVERIFY2(value.node().attribute(name), name);
        }
        const pugi::xml_node first = values[0].node();
        QCOMPARE(QString::fromUtf8(first.attribute("E").value()), QStringLiteral("7"));
        QCOMPARE(QString::fromUtf8(first.attribute("NE").value()), QStringLiteral("Rm <\"&'>"));
        QCOMPARE(QString::fromUtf8(first.attribute("n").value()), QStringLiteral("0.00001"));
        QCOMPARE(QString::fromUtf8(first.attribute("x").value()), QStringLiteral("100000000000000000000"));
        QCOMPARE(QString::fromUtf8(first.attribute("Tn").value()), QStringLiteral("-196.5"));
        // A line feed between footnote symbols survives the round trip (not normalised to a blank).
        QCOMPARE(QString::fromUtf8(first.attribute("FZ").value()), QStringLiteral("a\nb"));
        QCOMPARE(QString::fromUtf8(values[1].node().attribute("E").value()), QString());
        QVERIFY(doc.select_node("//Eigenschaften/Wert[@x='']"));

        const pugi::xpath_node_set notes = doc.select_nodes("//Eigenschaften/Fussnoten/Fussnote");
        QCOMPARE(int(notes.size()), 1);
        QCOMPARE(QString::fromUtf8(notes[0].node().attribute("FZ").value()), QStringLiteral("a"));
        QCOMPARE(QString::fromUtf8(notes[0].node().attribute("B").value()), QStringLiteral("line 1\nline 2"));
    }

    void writesEmptyDocument()
    {
        const QByteArray xml = PropertyXml::write({}, {}).toUtf8();
        pugi::xml_document doc;
        QVERIFY(doc.load_buffer(xml.constData(), size_t(xml.size())));
        QVERIFY(doc.select_node("/Eigenschaften/Fussnoten"));
        QVERIFY(!doc.select_node("//Eigenschaften/Wert"));
    }

    void sqlAndXpathSelectTheSameValues_data()
    {
        QTest::addColumn<QString>("sqlFilter");
        QTest::addColumn<QString>("xmlFilter");

        auto add = [](const char *name, const QStringList &sqlParts, const QStringList &xmlParts) {
            QTest::newRow(name) << sqlParts.join(QStringLiteral(" and ")) << xmlParts.join(QStringLiteral(" and "));
        };
        auto addPart = [&add](const char *name, const QPair<QString, QString> &range, bool withCondition = false) {
            QStringList sql = {QStringLiteral("@SID_Eigenschaft=1")};
            QStringList xml = {QStringLiteral("@SE=1")};
            if (withCondition) {
                sql << QStringLiteral("@SID_Zustand=3");
                xml << QStringLiteral("@SZ=3");
            }
            sql << range.first;
            xml << range.second;
            add(name, sql, xml);
        };

        add("property only", {QStringLiteral("@SID_Eigenschaft=1")}, {QStringLiteral("@SE=1")});
        addPart("value minimum", part(Pair::Value, normalHead, normalMinOnly, QStringLiteral("400"), QString()));
        addPart("value maximum", part(Pair::Value, normalHead, normalMaxOnly, QString(), QStringLiteral("550")));
        addPart("value range", part(Pair::Value, normalHead, normalRange, QStringLiteral("380"), QStringLiteral("1200")));
        addPart("value contains", part(Pair::Value, normalHead, normalContains, QStringLiteral("500"), QStringLiteral("500")));
        addPart("value minimum with condition",
                part(Pair::Value, normalHead, normalMinOnly, QStringLiteral("300"), QString()), true);
        addPart("fractional value range",
                part(Pair::Value, normalHead, normalRange, QStringLiteral("0.00001"), QStringLiteral("520")));
        addPart("dimension contains", part(Pair::Dimension, normalHead, normalContains, QStringLiteral("20"), QStringLiteral("20")));
        addPart("dimension range", part(Pair::Dimension, normalHead, normalRange, QStringLiteral("10"), QStringLiteral("200")));
        addPart("temperature minimum", part(Pair::Temperature, none, exactMinOnly, QStringLiteral("20"), QString()));
        addPart("negative temperature range",
                part(Pair::Temperature, none, exactRange, QStringLiteral("-200"), QStringLiteral("20")));
        addPart("fuzzy value minimum", part(Pair::Value, normalHead, fuzzyMinOnly, QStringLiteral("420"), QString()));
        addPart("fuzzy value range", part(Pair::Value, normalHead, fuzzyRange, QStringLiteral("400"), QStringLiteral("560")));
        addPart("fuzzy value contains", part(Pair::Value, normalHead, fuzzyContains, QStringLiteral("450"), QStringLiteral("450")));
        addPart("fuzzy dimension with empty",
                part(Pair::Dimension, fuzzyHeadWithEmpty, fuzzyMinOnly, QStringLiteral("14"), QString(), true));

        const auto value = part(Pair::Value, normalHead, normalMinOnly, QStringLiteral("400"), QString());
        const auto dim = part(Pair::Dimension, normalHead, normalContains, QStringLiteral("30"), QStringLiteral("30"));
        const auto temp = part(Pair::Temperature, none, exactMinOnly, QStringLiteral("20"), QString());
        add("value, dimension and temperature",
            {QStringLiteral("@SID_Eigenschaft=1"), value.first, dim.first, temp.first},
            {QStringLiteral("@SE=1"), value.second, dim.second, temp.second});
    }

    void sqlAndXpathSelectTheSameValues()
    {
        QFETCH(QString, sqlFilter);
        QFETCH(QString, xmlFilter);
        const QList<int> bySql = m_values.sqlIds(sqlFilter);
        const QList<int> byXpath = m_values.xpathIds(xmlFilter);
        QCOMPARE(byXpath, bySql);
        // A case that selects nothing or everything would not tell the two forms apart.
        QVERIFY2(!bySql.isEmpty() && bySql.size() < int(std::size(fixture)), qPrintable(sqlFilter));
    }
};

QTEST_GUILESS_MAIN(TestPropertyXml)
#include "tst_propertyxml.moc"
