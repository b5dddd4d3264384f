// The help pages beside the program: the read-me of each language gives the figures of the
// catalogue the program ships with, and every page is filled.
#include "platform/common/Publisher.h"
#include "tools/DataFolderBuilder.h"
#include "tools/HelpPages.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

class TestHelpPages : public QObject
{
    Q_OBJECT
private:
    static QString read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString builtHelp() { return QStringLiteral(QUARVIK_BINARY_DIR "/app"); }

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German thousands") << "<td>{{steels}}</td>" << 0
                                          << "<td><span class=\"figure\" id=\"steels\">12.345</span></td>";
        QTest::newRow("English thousands") << "{{steels}}" << 2 << "<span class=\"figure\" id=\"steels\">12,345</span>";
        QTest::newRow("small figure") << "{{countries}} Länder" << 0
                                      << "<span class=\"figure\" id=\"countries\">7</span> Länder";
        QTest::newRow("twice") << "{{analyses}}/{{analyses}}" << 2
                               << "<span class=\"figure\" id=\"analyses\">0</span>/<span class=\"figure\" "
                                  "id=\"analyses\">0</span>";
        QTest::newRow("unknown name stays") << "{{steel}} {{publisher.city}}" << 0 << "{{steel}} {{publisher.city}}";
        QTest::newRow("publisher") << "{{publisher.name}}, {{publisher.town}}" << 1
                                   << QString::fromUtf8(Publisher::Name) + QStringLiteral(", ")
                                          + QString::fromUtf8(Publisher::Town);
    }
    void fill()
    {
        QFETCH(QString, page);
        QFETCH(int, language);
        QFETCH(QString, expected);
        HelpPages::Figures figures;
        figures.steels = 12345;
        figures.countries = 7;
        QCOMPARE(HelpPages::fill(page, figures, language), expected);
    }

    // The read-me of every language names each figure once, and each is the catalogue's own,
    // counted here straight from a fresh sample folder.
    void readmeFiguresAreTheCatalogues()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder,
                                          DataFolderBuilder::Options(), &error),
                 qPrintable(error));
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2((folder + QStringLiteral("Quarvik.MDB")).toUtf8().constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        auto count = [db](const char *sql) {
            sqlite3_stmt *st = nullptr;
            qint64 n = -1;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            return n;
        };
        const QMap<QString, qint64> catalogue = {
            {QStringLiteral("steels"), count("SELECT COUNT(*) FROM tabStahl")},
            {QStringLiteral("designations"), count("SELECT COUNT(*) FROM tabStahlbez")},
            {QStringLiteral("countries"),
             count("SELECT COUNT(*) FROM tabLand WHERE Id_Land IN (SELECT Id_Land FROM tabStahlbezVorkommen)")},
            {QStringLiteral("standards"),
             count("SELECT COUNT(*) FROM tabNorm WHERE substr(Name, 1, 1) <> '-' AND Id_Normtyp NOT IN "
                   "(SELECT Id_Normtyp FROM tabNormtyp WHERE Normtyp = 'Pseudo')")},
            {QStringLiteral("analyses"), count("SELECT COUNT(*) FROM tabAnalyse")},
            {QStringLiteral("propertyValues"), count("SELECT COUNT(*) FROM tabEigenschaftswerte")},
        };
        sqlite3_close(db);
        QVERIFY(catalogue.value(QStringLiteral("steels")) > 10);
        QVERIFY(catalogue.value(QStringLiteral("propertyValues")) > 100);

        static const QRegularExpression figure(QStringLiteral("<span class=\"figure\" id=\"(\\w+)\">([^<]*)</span>"));
        for (const char *language : {"german", "french", "english"}) {
            const QString page = read(builtHelp() + QStringLiteral("/quarv2010_") + QLatin1String(language)
                                      + QStringLiteral("/110.html"));
            QVERIFY2(!page.isEmpty(), language);
            QMap<QString, qint64> shown;
            for (auto it = figure.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QString digits = m.captured(2);
                digits.remove(QRegularExpression(QStringLiteral("\\D")));
                QVERIFY2(!shown.contains(m.captured(1)), qPrintable(m.captured(1)));
                shown.insert(m.captured(1), digits.toLongLong());
            }
            QCOMPARE(shown, catalogue);
        }
    }

    // No page beside the program still asks for a figure or an address.
    void everyPageFilled()
    {
        const QDir help(builtHelp());
        for (const char *language : {"german", "french", "english"}) {
            const QDir dir(help.filePath(QStringLiteral("quarv2010_") + QLatin1String(language)));
            const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
            QVERIFY(pages.size() > 20);
            for (const QString &name : pages) {
                const QString page = read(dir.filePath(name));
                QVERIFY2(!page.contains(QLatin1String("{{")), qPrintable(dir.filePath(name)));
            }
        }
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
