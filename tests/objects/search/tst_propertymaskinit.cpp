#include "objects/search/PropertyMaskInit.h"
#include "platform/core/Failure.h"
#include "tests/objects/search/SearchFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char *const Mask = R"(
INSERT INTO tabEigenschaftstyp (Id, Kennung_D, Kennung_F, Kennung_E) VALUES (1, 'Mech', 'Méca', 'Mech');
INSERT INTO tabEigenschaft (Id_Eigenschaft, Id_Eigenschaftstyp, SID_Eigenschaft, Eigenschaft_D, Eigenschaft_F,
  Eigenschaft_E, Einheit, TempTendenz, DRMTendenz, Suchbar, Sortierung) VALUES
 (7, 1, 70, 'Zugfestigkeit', 'Résistance', 'Tensile strength', 'MPa', 1, -1, 1, 2),
 (8, 1, 80, 'Dehngrenze', 'Limite', 'Yield strength', 'MPa', -1, 1, 1, 1),
 (9, 1, 90, 'Intern', 'Interne', 'Internal', NULL, 0, 0, 0, 3);
INSERT INTO tabZustand VALUES (1, 11, 'geglüht', 'recuit', 'annealed', 1);
INSERT INTO tabAbkuehlung VALUES (2, 22, 'Luft', 'air', 'air', 1);
INSERT INTO tabDauer VALUES (3, 33, 'h', 'h', 'h', 1);
INSERT INTO tabForm VALUES (4, 44, 'Blech', 'tôle', 'sheet', 1);
INSERT INTO tabProbenlage VALUES (5, 55, 'längs', 'long', 'longitudinal', 1);
INSERT INTO tabKlassifizierung VALUES (6, 66, 'A', 'A', 'A', 1);
INSERT INTO tabSuchfelder (Spalte, Feldname, Symbol, ControlIndex, Breite, Combo, Comboinhalt, Ausrichtung,
  Vergleich, Negierbar) VALUES
 (1, 'Eigenschaft', NULL, 0, 20, 1, 'Eigenschaft', 1, NULL, 0),
 (2, 'Eigenschaft_min', 'Min', 1, 8, 0, NULL, 7, '>=', 1),
 (19, 'Id', NULL, 2, 0, 0, NULL, 1, '=', 0),
 (14, 'Such_Temp_max', NULL, 3, 6, 0, NULL, 7, '<=', 0);
)";

const QStringList FieldColumns{QStringLiteral("Feldname"),   QStringLiteral("Symbol"),    QStringLiteral("Spalte"),
                               QStringLiteral("ControlIndex"), QStringLiteral("Breite"),  QStringLiteral("Combo"),
                               QStringLiteral("Comboinhalt"), QStringLiteral("Ausrichtung"),
                               QStringLiteral("Vergleich"),   QStringLiteral("Negierbar")};

Variant n(qint64 v) { return Variant(v); }
Variant t(const char *s) { return Variant(QString::fromUtf8(s)); }
const Variant Null = Variant::null();

} // namespace

class TestPropertyMaskInit : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DatabasePtr m_db;
    // Kept for the whole run: a connection closes its databases when it goes.
    std::shared_ptr<Connection> m_conn;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = SearchFixture::makeDatabase(m_dir.filePath(QStringLiteral("Quarvik.MDB")), QString::fromUtf8(Mask));
        m_conn = SearchFixture::connection(m_db);
    }

    void fieldsFromTheMask()
    {
        PropertyMaskInit mask;
        mask.Init(m_conn);
        QSignalSpy errors(&mask, &PropertyMaskInit::Error);
        const PropertySearchFieldsPtr fields = mask.PropertySearchFields();
        QCOMPARE(errors.count(), 0);
        QCOMPARE(fields->Count(), 4);
        QCOMPARE(fields->First_Visible_Column(), 1);
        QCOMPARE(fields->Last_Visible_Column(), 14);   // column 19 is hidden
        const PropertySearchFieldPtr first = fields->Item(Variant(qint64(1)));
        QCOMPARE(first->Fieldname, QStringLiteral("Eigenschaft"));
        QCOMPARE(first->Comparison, QStringLiteral("="));
        QVERIFY(first->isCombo && first->Visible && !first->Negativing);
        QCOMPARE(first->ComboContent, QStringLiteral("Eigenschaft"));
        const PropertySearchFieldPtr second = fields->Item(Variant(QStringLiteral("2")));
        QCOMPARE(second->Symbol, QStringLiteral("Min"));
        QCOMPARE(second->Comparison, QStringLiteral(">="));
        QCOMPARE(second->Alignment, 7);
        QCOMPARE(second->Index, 1);
        QVERIFY(second->Negativing);
        QVERIFY(!fields->Item(Variant(qint64(19)))->Visible);
        QVERIFY_THROWS_EXCEPTION(Failure, fields->Item(Variant(qint64(3))));
        QVERIFY(mask.PropertySearchFields() == fields);   // cached
    }

    // Rows the mask may hold: each unreadable value keeps its default; a column taken twice
    // stays with the first row; hidden fields do not move the visible range.
    void addRows_data()
    {
        QTest::addColumn<QList<QList<Variant>>>("rows");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstVisible");
        QTest::addColumn<int>("lastVisible");
        QTest::addColumn<QString>("keyOfLast");

        QTest::newRow("none visible")
            << QList<QList<Variant>>{{t("a"), Null, n(4), n(0), n(0), n(0), Null, n(1), t("="), n(0)}} << 1 << 9999
            << -9999 << QStringLiteral("4");
        QTest::newRow("same column twice")
            << QList<QList<Variant>>{{t("first"), Null, n(5), n(0), n(10), n(0), Null, n(1), t("="), n(0)},
                                     {t("second"), Null, n(5), n(0), n(10), n(0), Null, n(1), t("="), n(0)}}
            << 1 << 5 << 5 << QStringLiteral("5");
        QTest::newRow("null column is column 0")
            << QList<QList<Variant>>{{t("x"), Null, Null, Null, n(3), Null, Null, Null, Null, Null}} << 1 << 0 << 0
            << QStringLiteral("0");
    }
    void addRows()
    {
        QFETCH(QList<QList<Variant>>, rows);
        QFETCH(int, count);
        QFETCH(int, firstVisible);
        QFETCH(int, lastVisible);
        QFETCH(QString, keyOfLast);

        const RecordsetPtr rs = Recordset::fromRows(FieldColumns, rows);
        PropertySearchFields fields;
        PropertySearchFieldPtr last;
        for (; !rs->Eof(); rs->MoveNext())
            last = fields.Add(*rs);
        QCOMPARE(fields.Count(), count);
        QCOMPARE(fields.First_Visible_Column(), firstVisible);
        QCOMPARE(fields.Last_Visible_Column(), lastVisible);
        QVERIFY(fields.Item(Variant(keyOfLast)));
        QCOMPARE(QString::number(last->Column), keyOfLast);
        if (QByteArray(QTest::currentDataTag()) == "same column twice")
            QCOMPARE(fields.Item(Variant(keyOfLast))->Fieldname, QStringLiteral("first"));
        if (QByteArray(QTest::currentDataTag()) == "null column is column 0") {
            QCOMPARE(last->Comparison, QStringLiteral("="));
            QVERIFY(!last->isCombo && !last->Negativing && last->Visible);
        }
    }

    // A read that fails is reported and tried again at the next read; once complete it is kept.
    void failedReadIsRetried()
    {
        PropertyMaskInit mask;
        QSignalSpy errors(&mask, &PropertyMaskInit::Error);
        QCOMPARE(mask.PropertySearchFields()->Count(), 0);   // no connection
        QCOMPARE(errors.count(), 1);
        const auto err = errors.at(0).at(0).value<ErrorPtr>();
        QCOMPARE(err->Modul(), QStringLiteral("PropertyMaskInit"));
        QCOMPARE(err->Procedure(), QStringLiteral("PropertySearchFields"));
        QCOMPARE(err->Number(), 91);
        QVERIFY(mask.LastError() == nullptr);

        // A connection whose database is closed: the manager reports, the read is not kept.
        const QString path = m_dir.filePath(QStringLiteral("closed.MDB"));
        const DatabasePtr closed = SearchFixture::makeDatabase(path, QString::fromUtf8(Mask));
        closed->Close();
        const auto conn = SearchFixture::connection(closed);
        mask.Init(conn);
        QCOMPARE(mask.PropertySearchFields()->Count(), 0);
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(0).value<ErrorPtr>()->Modul(), QStringLiteral("PropertySearchManager"));

        conn->setDatabase(m_db);
        const PropertySearchFieldsPtr fields = mask.PropertySearchFields();
        QCOMPARE(fields->Count(), 4);
        QCOMPARE(errors.count(), 2);
        conn->setDatabase(closed);
        QVERIFY(mask.PropertySearchFields() == fields);   // kept: the manager is not asked again
        QCOMPARE(errors.count(), 2);
        mask.Init(conn);                                   // Init forgets it
        QCOMPARE(mask.PropertySearchFields()->Count(), 0);
        QCOMPARE(errors.count(), 3);
    }

    void pickLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("firstSearchId");
        QTest::newRow("Eigenschaft: searchable only, in order")
            << "Eigenschaft" << QStringList{QStringLiteral("8"), QStringLiteral("7")} << "Dehngrenze" << 80;
        QTest::newRow("Zustand") << "Zustand" << QStringList{QStringLiteral("1")} << "geglüht" << 11;
        QTest::newRow("Abkuehlung") << "Abkuehlung" << QStringList{QStringLiteral("2")} << "Luft" << 22;
        QTest::newRow("Dauer") << "Dauer" << QStringList{QStringLiteral("3")} << "h" << 33;
        QTest::newRow("Form") << "Form" << QStringList{QStringLiteral("4")} << "Blech" << 44;
        QTest::newRow("Probenlage") << "Probenlage" << QStringList{QStringLiteral("5")} << "längs" << 55;
        QTest::newRow("Klassifizierung") << "Klassifizierung" << QStringList{QStringLiteral("6")} << "A" << 66;
        QTest::newRow("lower case is unknown") << "eigenschaft" << QStringList{} << QString() << 0;
        QTest::newRow("unknown") << "Farbe" << QStringList{} << QString() << 0;
    }
    void pickLists()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, keys);
        QFETCH(QString, firstName);
        QFETCH(int, firstSearchId);
        PropertyMaskInit mask;
        mask.Init(m_conn);
        QSignalSpy errors(&mask, &PropertyMaskInit::Error);
        const Dictionary items = mask.GetSearchItems(list);
        QStringList got;
        for (const Variant &k : items.Keys())
            got << k.toString();
        QCOMPARE(got, keys);
        if (!keys.isEmpty()) {
            QVERIFY(items.Keys().first().isText());
            QCOMPARE(items.Items().first().toString(), firstName);
            QCOMPARE(mask.GetSearchId(list, keys.first().toInt()), firstSearchId);
        } else {
            QCOMPARE(mask.GetSearchId(list, 1), 0);
        }
        QCOMPARE(mask.GetSearchId(QStringLiteral("Zustand"), 999), 0);
        QCOMPARE(errors.count(), 0);
    }

    void unitsAndTendencies()
    {
        PropertyMaskInit mask;
        mask.Init(m_conn);
        QCOMPARE(mask.GetPropteryUnitByID(7), QStringLiteral("MPa"));
        QCOMPARE(mask.GetPropteryUnitByID(9), QString());
        QCOMPARE(mask.GetTemperatureTendencyByID(7), 1);
        QCOMPARE(mask.GetDRMTendencyByID(7), -1);
        QCOMPARE(mask.GetTemperatureTendencyByID(8), -1);

        PropertyMaskInit unconnected;
        QSignalSpy errors(&unconnected, &PropertyMaskInit::Error);
        QVERIFY_THROWS_EXCEPTION(Failure, unconnected.GetPropteryUnitByID(7));
        QVERIFY_THROWS_EXCEPTION(Failure, unconnected.GetDRMTendencyByID(7));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(unconnected.GetSearchItems(QStringLiteral("Form")).Count(), 0);
        QCOMPARE(unconnected.GetSearchId(QStringLiteral("Form"), 4), 0);
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(0).value<ErrorPtr>()->Procedure(), QStringLiteral("GetSearchItems"));
        QCOMPARE(errors.at(1).at(0).value<ErrorPtr>()->Procedure(), QStringLiteral("GetSearchId"));
    }
};

QTEST_GUILESS_MAIN(TestPropertyMaskInit)
#include "tst_propertymaskinit.moc"
