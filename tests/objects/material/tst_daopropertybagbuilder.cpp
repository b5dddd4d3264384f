#include "objects/material/DaoPropertyBagBuilder.h"
#include "platform/core/Failure.h"
#include "tests/platform/core/FailureOf.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

const QStringList kValueColumns{
    QStringLiteral("ID_Eigenschaftswert"), QStringLiteral("Id_Eigenschaft"), QStringLiteral("EIGENSCHAFT"),
    QStringLiteral("ZUSTAND"), QStringLiteral("ZuTemp_min"), QStringLiteral("ZuTemp_max"), QStringLiteral("FORM"),
    QStringLiteral("Abmasse_min"), QStringLiteral("Abmasse_max"), QStringLiteral("Eigenschaft_min"),
    QStringLiteral("Eigenschaft_max"), QStringLiteral("Einheit"), QStringLiteral("PROBENLAGE"),
    QStringLiteral("Temp_min"), QStringLiteral("Temp_max"), QStringLiteral("Dauer_min"), QStringLiteral("Dauer_max"),
    QStringLiteral("DAUER"), QStringLiteral("ABKUEHLUNG"), QStringLiteral("KLASSIFIZIERUNG")};

QList<Variant> valueRow(int valueId, const Variant &propertyId = 5)
{
    return {valueId, propertyId, QStringLiteral("v%1").arg(valueId), "annealed", Variant::null(), Variant::null(),
            Variant::null(), 0, 160, 500, 700, "MPa", Variant::null(), Variant::null(), Variant::null(),
            Variant::null(), Variant::null(), Variant::null(), Variant::null(), Variant::null()};
}

RecordsetPtr values(const QList<int> &ids)
{
    QList<QList<Variant>> rows;
    for (int id : ids)
        rows << valueRow(id);
    return Recordset::fromRows(kValueColumns, rows);
}

RecordsetPtr body(const Variant &hidden = false, const Variant &standardType = "EN")
{
    return Recordset::fromRows({QStringLiteral("ID_Norm"), QStringLiteral("Matrix"), QStringLiteral("ID_NormVariante"),
                                QStringLiteral("NichtAnzeigen"), QStringLiteral("Name"), QStringLiteral("Title"),
                                QStringLiteral("Stand"), QStringLiteral("Normtyp")},
                               {{10, 77, 0, hidden, "EN 10025-2", "Hot rolled products", "2019-11", standardType}});
}

RecordsetPtr type(int id)
{
    return Recordset::fromRows({QStringLiteral("Id"), QStringLiteral("Kennung")}, {{id, " Physical "}});
}

QString referencesOf(const Property &p)
{
    QStringList s;
    for (const auto &r : *p.FootnoteReferences)
        s << QString::number(r->ID_Footnote) + QLatin1Char('=') + r->Symbol;
    return s.join(QLatin1Char(','));
}

} // namespace

class TestDaoPropertyBagBuilder : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DatabasePtr m_db;

private slots:
    // Remarks 1 to 3; value 100 refers to remark 2, value 101 to remarks 2 and 3, value 102 to
    // none, value 103 to remark 1, value 104 to a remark that does not exist.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = Database::create(m_dir.filePath(QStringLiteral("main.db")));
        m_db->ExecuteScript(QStringLiteral(
            "CREATE TABLE tabBemerkung (ID_Bemerkung INTEGER PRIMARY KEY, Bemerkung_D TEXT, Bemerkung_F TEXT,"
            " Bemerkung_E TEXT);"
            "CREATE TABLE zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert INTEGER, ID_Bemerkung INTEGER);"));
        for (int id = 1; id <= 3; ++id)
            m_db->Execute(QStringLiteral("INSERT INTO tabBemerkung VALUES (?1, ?2, ?3, ?4)"),
                          {id, QStringLiteral("r%1 D").arg(id), QStringLiteral("r%1 F").arg(id),
                           QStringLiteral("r%1 E").arg(id)});
        const QList<QPair<int, int>> links{{100, 2}, {101, 3}, {101, 2}, {103, 1}, {104, 9}};
        for (const auto &[value, remark] : links)
            m_db->Execute(QStringLiteral("INSERT INTO zuoEigenschaftswert_Bemerkung VALUES (?1, ?2)"), {value, remark});
    }

    void withoutValues()
    {
        DaoPropertyBagBuilder builder;
        builder.Initialize(m_db);
        QVERIFY(!builder.CreatePropertyBag(0, type(2), body(), nullptr));
        auto bag = builder.CreatePropertyBag(0, type(2), body(), values({}));
        QVERIFY(bag);
        QCOMPARE(bag->Properties->Count(), 0);
        QCOMPARE(bag->Footnotes->Count(), 0);
        QCOMPARE(bag->PropertyTypeName, QStringLiteral("Physical"));
        QCOMPARE(bag->Matrix, QStringLiteral("77"));
    }

    void remarksBecomeNumberedFootnotes_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << 0 << "D";
        QTest::newRow("French") << 1 << "F";
        QTest::newRow("English") << 2 << "E";
    }
    void remarksBecomeNumberedFootnotes()
    {
        QFETCH(int, lang);
        QFETCH(QString, suffix);
        DaoPropertyBagBuilder builder;
        builder.Initialize(m_db);
        auto rows = values({100, 101, 102, 103});
        rows->MoveLast();
        auto bag = builder.CreatePropertyBag(lang, type(2), body(), rows);
        QCOMPARE(bag->Properties->Count(), 4);
        // Numbered in the order of first reference; a remark of two values is stored once.
        QStringList notes;
        for (const auto &n : *bag->Footnotes)
            notes << n->Footnote_ID + QLatin1Char(' ') + n->Symbol + QLatin1Char(' ') + n->Footnote;
        QCOMPARE(notes, (QStringList{QStringLiteral("2 2.1) r2 ") + suffix, QStringLiteral("3 2.2) r3 ") + suffix,
                                     QStringLiteral("1 2.3) r1 ") + suffix}));
        QCOMPARE(referencesOf(*bag->Properties->Item(1)), QStringLiteral("2=2.1)"));
        QCOMPARE(referencesOf(*bag->Properties->Item(2)), QStringLiteral("2=2.1),3=2.2)"));
        QCOMPARE(referencesOf(*bag->Properties->Item(3)), QString());
        QCOMPARE(referencesOf(*bag->Properties->Item(4)), QStringLiteral("1=2.3)"));
    }

    void propertyFields()
    {
        DaoPropertyBagBuilder builder;
        builder.Initialize(m_db);
        auto bag = builder.CreatePropertyBag(0, type(1), body(), values({102}));
        const auto p = bag->Properties->Item(1);
        QCOMPARE(p->propertyId, 5);
        QCOMPARE(p->Name, QStringLiteral("v102"));
        QVERIFY(p->StatusTemp_min.isNull());
        QCOMPARE(p->Metrics_max, Variant(160));
        QCOMPARE(p->Value_min, Variant(500));
        QCOMPARE(p->FORM, QString());
        QCOMPARE(p->Formula_Sign, Variant(""));
        QCOMPARE(p->Footnote_Symbol, QString());
    }

    void header_data()
    {
        QTest::addColumn<Variant>("hidden");
        QTest::addColumn<Variant>("standardType");
        QTest::addColumn<QString>("expected");   // name|short name|title|date
        QTest::newRow("shown") << Variant(0) << Variant("EN") << "EN 10025-2||Hot rolled products|2019-11";
        QTest::newRow("pseudo") << Variant(0) << Variant("pSeudo") << "||Hot rolled products|";
        QTest::newRow("hidden") << Variant(1) << Variant("EN") << "||Hot rolled products|";
        QTest::newRow("hidden null") << Variant::null() << Variant::null() << "||Hot rolled products|";
    }
    void header()
    {
        QFETCH(Variant, hidden);
        QFETCH(Variant, standardType);
        QFETCH(QString, expected);
        DaoPropertyBagBuilder builder;
        builder.Initialize(m_db);
        auto bag = builder.CreatePropertyBag(0, type(1), body(hidden, standardType), values({}));
        QCOMPARE((QStringList{bag->StandardName, bag->StandardShortName, bag->StandardTitle, bag->StandardDate})
                     .join(QLatin1Char('|')),
                 expected);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("failure");
        QTest::newRow("not initialized") << "uninitialized" << int(Failure::ObjectNotSet);
        QTest::newRow("database closed") << "closed" << int(Failure::ObjectNotSet);
        QTest::newRow("null property id") << "null property" << int(Failure::InvalidUseOfNull);
        QTest::newRow("remark that does not exist") << "missing remark" << int(Failure::NoCurrentRecord);
        QTest::newRow("null standard id") << "null standard" << int(Failure::InvalidUseOfNull);
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, failure);
        DaoPropertyBagBuilder builder;
        if (fault == QLatin1String("closed")) {
            auto db = Database::open(m_db->Name(), false, true);
            db->Close();
            builder.Initialize(db);
        } else if (fault != QLatin1String("uninitialized")) {
            builder.Initialize(m_db);
        }
        RecordsetPtr rows = values({100});
        RecordsetPtr rsBody = body();
        if (fault == QLatin1String("null property"))
            rows = Recordset::fromRows(kValueColumns, {valueRow(102, Variant::null())});
        if (fault == QLatin1String("missing remark"))
            rows = values({104});
        if (fault == QLatin1String("null standard"))
            rsBody = Recordset::fromRows({QStringLiteral("ID_Norm")}, {{Variant::null()}});
        QCOMPARE(failureOf([&] { builder.CreatePropertyBag(0, type(1), rsBody, rows); }), failure);
    }
};

QTEST_GUILESS_MAIN(TestDaoPropertyBagBuilder)
#include "tst_daopropertybagbuilder.moc"
