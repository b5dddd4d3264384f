#include "objects/material/XmlPropertyBagBuilder.h"
#include "platform/core/Failure.h"
#include "platform/service/PropertyManager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Matrix 7 holds three mechanical values (stored out of display order) and one physical value;
// matrix 8 uses the same remark under another symbol. Value 101 has two remarks.
const char *const kFixture = R"sql(
INSERT INTO tabEigenschaftstyp (Id, Kennung_D, Kennung_F, Kennung_E) VALUES
  (1, 'Mechanisch', 'Mecanique', 'Mechanical'), (2, 'Physikalisch', 'Physique', 'Physical');
INSERT INTO tabEigenschaft (Id_Eigenschaft, Id_Eigenschaftstyp, SID_Eigenschaft, Eigenschaft_D, Eigenschaft_F,
  Eigenschaft_E, Einheit) VALUES
  (1, 1, 11, 'Zugfestigkeit', 'Resistance', 'Tensile strength', 'MPa'),
  (2, 1, 12, 'Dehngrenze', 'Limite', 'Yield strength', 'MPa'),
  (3, 2, 13, 'Dichte', 'Densite', 'Density', 'kg/dm3');
INSERT INTO tabZustand (ID_Zustand, SID_Zustand, Zustand_D, Zustand_F, Zustand_E) VALUES
  (1, 1, 'geglueht', 'recuit', 'annealed');
INSERT INTO tabEigenschaftswertmatrix (Id_Eigenschaftswertmatrix, ID_Norm) VALUES (7, 1), (8, 1);
INSERT INTO tabEigenschaftswerte (ID_Eigenschaftswert, Id_Eigenschaftswertmatrix, Id_Eigenschaft, ID_Zustand,
  Abmasse_min, Abmasse_max, Eigenschaft_min, Eigenschaft_max, Temp_min, Sortierung) VALUES
  (100, 7, 1, 1, 0, 16, 500.5, 700, NULL, 2),
  (101, 7, 2, NULL, 16, 40, 190, NULL, -20, 1),
  (102, 7, 1, 1, 40, 100, 450, 650, NULL, 3),
  (103, 7, 3, NULL, NULL, NULL, 7.9, NULL, 20, 1),
  (104, 8, 1, NULL, NULL, NULL, 520, NULL, NULL, 1);
INSERT INTO tabBemerkung (ID_Bemerkung, Bemerkung_D, Bemerkung_F, Bemerkung_E) VALUES
  (1, 'quer', 'travers', 'transverse'), (2, 'laengs', 'long', 'longitudinal'), (3, 'Dichte', 'densite', 'density');
INSERT INTO zuoEigenschaftsmatrix_Bemerkung (Id_Eigenschaftswertmatrix, ID_Bemerkung, Zeichen) VALUES
  (7, 1, 'b'), (7, 2, 'a'), (7, 3, 'c'), (8, 1, 'x');
INSERT INTO zuoEigenschaftswert_Bemerkung (ID_Eigenschaftswert, ID_Bemerkung) VALUES
  (101, 1), (101, 2), (102, 1), (103, 3), (104, 1);
)sql";

RecordsetPtr body(int matrix)
{
    return Recordset::fromRows({QStringLiteral("ID_Norm"), QStringLiteral("Matrix"), QStringLiteral("ID_NormVariante"),
                                QStringLiteral("NichtAnzeigen"), QStringLiteral("Name"), QStringLiteral("NameKurz"),
                                QStringLiteral("Title"), QStringLiteral("Stand"), QStringLiteral("Normtyp")},
                               {{1, matrix, 0, 0, "EN 10083-3", "EN 10083", "Alloy steels", "2006-08", "EN"}});
}

RecordsetPtr type(int id)
{
    return Recordset::fromRows({QStringLiteral("Id"), QStringLiteral("Kennung")}, {{id, "t"}});
}

} // namespace

class TestPropertyXmlRoundTrip : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DatabasePtr m_db;

    std::shared_ptr<PropertyBag> bagOf(int matrix, int typeId, int lang, const QString &filter = QString())
    {
        PropertyManager manager;
        const QString xml = manager.GetPropertyXml(m_db, QString::number(matrix), typeId, lang);
        return XmlPropertyBagBuilder().CreatePropertyBag(lang, type(typeId), body(matrix), xml, filter);
    }

private slots:
    void initTestCase()
    {
        QFile schema(QStringLiteral(QUARVIK_SOURCE_DIR "/data/schema/main.sql"));
        QVERIFY(schema.open(QIODevice::ReadOnly));
        m_db = Database::create(m_dir.filePath(QStringLiteral("main.db")));
        m_db->ExecuteScript(QString::fromUtf8(schema.readAll()));
        m_db->ExecuteScript(QString::fromUtf8(kFixture));
    }

    void valuesOfOneMatrixAndType_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("footnotes");
        QTest::newRow("German") << 0 << QStringList{"Dehngrenze", "Zugfestigkeit", "Zugfestigkeit"} << "geglueht"
                                << QStringList{"a=laengs", "b=quer"};
        QTest::newRow("English") << 2 << QStringList{"Yield strength", "Tensile strength", "Tensile strength"}
                                 << "annealed" << QStringList{"a=longitudinal", "b=transverse"};
    }
    void valuesOfOneMatrixAndType()
    {
        QFETCH(int, lang);
        QFETCH(QStringList, names);
        QFETCH(QString, status);
        QFETCH(QStringList, footnotes);
        auto bag = bagOf(7, 1, lang);
        QVERIFY(bag);
        QStringList actual;
        for (const auto &p : *bag->Properties)
            actual << p->Name;
        QCOMPARE(actual, names);
        const auto first = bag->Properties->Item(1);
        const auto second = bag->Properties->Item(2);
        QCOMPARE(first->propertyId, 2);
        QCOMPARE(first->Footnote_Symbol, QStringLiteral("a\r\nb"));
        QCOMPARE(first->Status, QString());
        QVERIFY(first->Value_max.isNull());
        QCOMPARE(first->Temp_min, Variant(-20.0));
        QCOMPARE(first->Unit, QStringLiteral("MPa"));
        QCOMPARE(second->Status, status);
        QCOMPARE(second->Value_min, Variant(500.5));
        QCOMPARE(second->Footnote_Symbol, QString());
        QStringList notes;
        for (const auto &n : *bag->Footnotes)
            notes << n->Symbol + QLatin1Char('=') + n->Footnote;
        QCOMPARE(notes, footnotes);
    }

    void searchAttributesFilter()
    {
        auto bag = bagOf(7, 1, 0, QStringLiteral("(@SE=11 and @Ax<=40)"));
        QVERIFY(bag);
        QCOMPARE(bag->Properties->Count(), 1);
        QCOMPARE(bag->Properties->Item(1)->Metrics_max, Variant(16.0));
        // Footnotes stay complete when values are filtered out.
        QCOMPARE(bag->Footnotes->Count(), 2);
    }

    void symbolsBelongToTheMatrix()
    {
        auto bag = bagOf(8, 1, 0);
        QCOMPARE(bag->Properties->Item(1)->Footnote_Symbol, QStringLiteral("x"));
        QCOMPARE(bag->Footnotes->Item(1)->Symbol, QStringLiteral("x"));
    }

    void noValuesOfTheType()
    {
        PropertyManager manager;
        QSignalSpy spy(&manager, &PropertyManager::ManagerException);
        QCOMPARE(manager.GetPropertyXml(m_db, QStringLiteral("8"), 2, 0), QString());
        QCOMPARE(manager.GetPropertyXml(m_db, QStringLiteral("8' OR '1'='1"), 1, 0), QString());
        QCOMPARE(spy.count(), 0);
        QVERIFY(!bagOf(8, 2, 0));
    }

    void failureIsReported_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("number");
        QTest::newRow("no database") << false << int(Failure::ObjectNotSet);
        QTest::newRow("closed database") << true << int(Failure::ObjectInvalid);
    }
    void failureIsReported()
    {
        QFETCH(bool, closed);
        QFETCH(int, number);
        DatabasePtr db;
        if (closed) {
            db = Database::open(m_db->Name(), false, true);
            db->Close();
        }
        PropertyManager manager;
        QSignalSpy spy(&manager, &PropertyManager::ManagerException);
        QCOMPARE(manager.GetPropertyXml(db, QStringLiteral("7"), 1, 0), QString());
        QCOMPARE(spy.count(), 1);
        const auto ex = spy.at(0).at(0).value<ExceptionInfoPtr>();
        QCOMPARE(ex->Number, number);
        QCOMPARE(ex->Modul, QStringLiteral("PropertyManager"));
        QCOMPARE(ex->Procedure, QStringLiteral("GetPropertyXml"));
    }
};

QTEST_GUILESS_MAIN(TestPropertyXmlRoundTrip)
#include "tst_propertyxmlroundtrip.moc"
