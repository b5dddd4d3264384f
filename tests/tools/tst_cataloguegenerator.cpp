#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tools/CatalogueGenerator.h"
#include "tools/DataFolderBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace {

QString dataDir()
{
    return QStringLiteral(QUARVIK_SOURCE_DIR "/data");
}

qint64 count(const DatabasePtr &db, const QString &sql)
{
    return db->OpenRecordset(sql)->Field(0).toLongLong();
}

QByteArray designationListHash(const QString &folder)
{
    const RecordsetPtr rs = Database::open(folder + QStringLiteral("/Filter.mdb"), false, true)
                                ->OpenRecordset(QStringLiteral("SELECT Id_StahlbezVorkommen, SuchBezeichnung FROM tabSuchliste"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        hash.addData((rs->Field(0).toString() + rs->Field(1).toString()).toUtf8());
    return hash.result();
}

} // namespace

class TestCatalogueGenerator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void sizesFollowTheScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("200 steels") << 0.002;
        QTest::newRow("1500 steels") << 0.015;
    }

    void sizesFollowTheScale()
    {
        QFETCH(double, scale);
        const QString out = m_dir.filePath(QString::number(scale));
        CatalogueGenerator::Sizes sizes;
        QString error;
        QVERIFY2(CatalogueGenerator::generate(dataDir(), out, scale, &sizes, &error), qPrintable(error));

        const DatabasePtr main = Database::open(out + QStringLiteral("/Quarvik.MDB"), false, true);
        const DatabasePtr filter = Database::open(out + QStringLiteral("/Filter.mdb"), false, true);
        const qint64 steels = count(main, QStringLiteral("SELECT count(*) FROM tabStahl"));
        QCOMPARE(steels, qint64(std::llround(100000 * scale)));
        QCOMPARE(sizes.steels, steels);
        QCOMPARE(sizes.occurrences, count(main, QStringLiteral("SELECT count(*) FROM tabStahlbezVorkommen")));
        QCOMPARE(sizes.analyses, count(main, QStringLiteral("SELECT count(*) FROM tabAnalyse")));
        QCOMPARE(sizes.propertyValues, count(main, QStringLiteral("SELECT count(*) FROM tabEigenschaftswerte")));
        QCOMPARE(count(filter, QStringLiteral("SELECT count(*) FROM tabSuchliste")), sizes.occurrences);

        // Full scale: 100,000 steels, about 500,000 occurrences, 150,000 analyses, 1,000,000 values.
        const double perSteel[] = {double(sizes.occurrences) / steels, double(sizes.analyses) / steels,
                                   double(sizes.propertyValues) / steels};
        QVERIFY2(perSteel[0] > 4.5 && perSteel[0] < 5.5, qPrintable(QString::number(perSteel[0])));
        QVERIFY2(perSteel[1] > 1.3 && perSteel[1] < 1.7, qPrintable(QString::number(perSteel[1])));
        QVERIFY2(perSteel[2] > 9.0 && perSteel[2] < 11.0, qPrintable(QString::number(perSteel[2])));

        // Plausible shape: several home countries, search forms normalised, bounds in order.
        QVERIFY(count(main, QStringLiteral("SELECT count(DISTINCT Id_Land) FROM tabStahl")) >= 8);
        QCOMPARE(count(main, QStringLiteral("SELECT count(*) FROM tabStahlbez WHERE SuchBezeichnung <> "
                                            "upper(replace(Bezeichnung, ' ', ''))")), qint64(0));
        QCOMPARE(count(main, QStringLiteral("SELECT count(*) FROM tabEigenschaftswerte WHERE Eigenschaft_min > Eigenschaft_max "
                                            "OR Abmasse_min > Abmasse_max OR SID_Eigenschaft IS NULL")), qint64(0));
        QCOMPARE(count(main, QStringLiteral("SELECT count(*) FROM tabAnalyseElement WHERE MinWert > MaxWert")), qint64(0));
        QVERIFY(count(main, QStringLiteral("SELECT count(*) FROM zuoStahl_Eigenschaftsmatrix")) >= steels);

        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(out + QStringLiteral("/Quarvik.MDB")).constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        QString problems;
        const bool consistent = DataFolderBuilder::checkMainDatabase(db, &problems);
        sqlite3_close(db);
        QVERIFY2(consistent, qPrintable(problems));
    }

    void sameScaleSameCatalogue()
    {
        QString error;
        const QString a = m_dir.filePath(QStringLiteral("a")), b = m_dir.filePath(QStringLiteral("b"));
        QVERIFY2(CatalogueGenerator::generate(dataDir(), a, 0.001, nullptr, &error), qPrintable(error));
        QVERIFY2(CatalogueGenerator::generate(dataDir(), b, 0.001, nullptr, &error), qPrintable(error));
        QCOMPARE(designationListHash(a), designationListHash(b));
    }

    // A catalogue generated again into a folder in use: a program opening it meanwhile finds
    // the whole old catalogue or the whole new one, never a missing or half-written file.
    void regeneratingNeverShowsHalfAFile()
    {
        const QString out = m_dir.filePath(QStringLiteral("in-use"));
        const QByteArray main = QFile::encodeName(out + QStringLiteral("/Quarvik.MDB"));
        QString error;
        QVERIFY2(CatalogueGenerator::generate(dataDir(), out, 0.002, nullptr, &error), qPrintable(error));
        std::atomic<bool> done = false;
        bool generated = false;
        std::thread generator([&] {
            QString threadError;
            generated = CatalogueGenerator::generate(dataDir(), out, 0.002, nullptr, &threadError);
            done = true;
        });
        QStringList seen;
        int reads = 0;
        while (!done) {
            sqlite3 *db = nullptr;
            qint64 steels = -1;
            if (sqlite3_open_v2(main.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_stmt *st = nullptr;
                if (sqlite3_prepare_v2(db, "SELECT count(*) FROM tabStahl", -1, &st, nullptr) == SQLITE_OK
                    && sqlite3_step(st) == SQLITE_ROW)
                    steels = sqlite3_column_int64(st, 0);
                sqlite3_finalize(st);
            }
            sqlite3_close_v2(db);
            if (steels != 200 && !seen.contains(QString::number(steels)))
                seen.append(QString::number(steels));
            ++reads;
        }
        generator.join();
        QVERIFY(generated);
        QVERIFY(reads > 0);
        QCOMPARE(seen, QStringList());
        QCOMPARE(QDir(out).entryList({QStringLiteral("*.new")}, QDir::Files), QStringList());
    }

    // A connection left open holds the file and its page cache for the rest of the process.
    void leavesNoDatabaseOpen()
    {
        QString error;
        const QString out = m_dir.filePath(QStringLiteral("closed"));
        QVERIFY2(CatalogueGenerator::generate(dataDir(), out, 0.001, nullptr, &error), qPrintable(error));
        QStringList open;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System)) {
            const QString target = fd.symLinkTarget();
            if (target.startsWith(QDir(out).canonicalPath()))
                open << target;
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char(' '))));
    }

    void rejectsScaleZero()
    {
        QString error;
        QVERIFY(!CatalogueGenerator::generate(dataDir(), m_dir.filePath(QStringLiteral("zero")), 0, nullptr, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueGenerator)
#include "tst_cataloguegenerator.moc"
