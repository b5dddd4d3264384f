#include "tools/DataFolderBuilder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

QString dataDir()
{
    return QStringLiteral(QUARVIK_SOURCE_DIR "/data");
}

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    return words;
}

// Words that commonly follow an elision in the catalogue's French: the check knows them even while
// every text that holds them has lost its apostrophe.
const char *const elidedWords[] = {"acier", "aciers", "acide", "air", "azote", "eau", "élasticité", "état", "emploi",
                                   "essai", "échappement", "électrovannes", "huile", "industrie", "oxydation",
                                   "usinabilité", "usure", "appareils", "obtient", "incendie", "épaisseur", "à"};

// French words that merely look like an elision run into the next word.
const char *const genuineWords[] = {"dont", "sont"};

// Words that read as an elided article, pronoun or conjunction written without its apostrophe
// ("leau" for "l'eau", "jusquà" for "jusqu'à"): the elided form directly followed by a word that the
// French texts use on their own.
QStringList lostElisions(const QStringList &texts, QSet<QString> dictionary)
{
    static const QStringList elided{QStringLiteral("jusqu"), QStringLiteral("lorsqu"), QStringLiteral("puisqu"),
                                    QStringLiteral("qu"), QStringLiteral("l"), QStringLiteral("d"),
                                    QStringLiteral("n"), QStringLiteral("s"), QStringLiteral("j"),
                                    QStringLiteral("c"), QStringLiteral("m"), QStringLiteral("t")};
    static const QRegularExpression startsWithVowel(QStringLiteral("^[aeiouyéèêëàâîïôûh]"));
    for (const QString &text : texts)
        for (const QString &word : wordsOf(text))
            dictionary.insert(word);
    for (const char *word : elidedWords)
        dictionary.insert(QString::fromUtf8(word));
    QSet<QString> genuine;
    for (const char *word : genuineWords)
        genuine.insert(QString::fromUtf8(word));

    QStringList lost;
    for (const QString &text : texts) {
        for (const QString &word : wordsOf(text)) {
            if (genuine.contains(word))
                continue;
            for (const QString &prefix : elided) {
                const QString rest = word.mid(prefix.size());
                if (word.startsWith(prefix) && (rest.size() >= 3 || rest == QStringLiteral("à"))
                    && startsWithVowel.match(rest).hasMatch() && dictionary.contains(rest)) {
                    lost << QStringLiteral("%1 (in \"%2\")").arg(word, text);
                    break;
                }
            }
        }
    }
    return lost;
}

} // namespace

class TestCatalogueTexts : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    sqlite3 *m_db = nullptr;

    // The first column of every row; NULL reads as an empty text.
    QStringList rows(const QString &sql) const
    {
        QStringList values;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return values;
    }
    QStringList rows(const char *sql) const { return rows(QString::fromUtf8(sql)); }

private slots:
    // The sample catalogue, built once for the checks over its texts and values.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(DataFolderBuilder::build(dataDir(), m_dir.path(), {}, &error), qPrintable(error));
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_dir.filePath(QStringLiteral("Quarvik.MDB"))).constData(), &m_db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
    }
    void cleanupTestCase() { sqlite3_close(m_db); }

    void lostElisions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lost");
        QTest::newRow("water") << "Refroidissement à leau ou à lair." << 2;
        QTest::newRow("apostrophes kept") << "Refroidissement à l'eau ou à l’air." << 0;
        QTest::newRow("modulus") << "Module délasticité" << 1;
        QTest::newRow("until") << "pour l'air jusquà 1000 °C" << 1;
        QTest::newRow("word of the texts") << "Résistance à l'abrasion ; sensible à labrasion" << 1;
        QTest::newRow("ordinary words") << "Les aciers dont les valeurs sont données de la norme" << 0;
        QTest::newRow("short words") << "Non magnétisable, mis en solution" << 0;
    }

    void lostElisions()
    {
        QFETCH(QString, text);
        QFETCH(int, lost);
        QCOMPARE(::lostElisions({text}, {}).size(), lost);
    }

    // Every French text of the catalogue keeps the apostrophes of its elisions.
    void catalogueFrenchTexts()
    {
        QStringList texts;
        const QStringList columns = rows(QStringLiteral(
            "SELECT t.name || '.' || c.name FROM sqlite_master t, pragma_table_info(t.name) c "
            "WHERE t.type = 'table' AND c.name LIKE '%\\_F' ESCAPE '\\'"));
        for (const QString &column : columns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            texts << rows(QStringLiteral("SELECT %2 FROM %1 WHERE typeof(%2) = 'text'")
                              .arg(parts.at(0), parts.at(1)));
        }
        QVERIFY(columns.size() > 10);
        QVERIFY(texts.size() > 500);

        QFile table(dataDir() + QStringLiteral("/languages/french.txt"));
        QSet<QString> dictionary;
        if (table.open(QIODevice::ReadOnly))
            for (const QString &word : wordsOf(QString::fromUtf8(table.readAll())))
                dictionary.insert(word);

        const QStringList lost = ::lostElisions(texts, dictionary);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }

    // The property values of the catalogue are whole: every mechanical value names its condition, the
    // bounds match the classification, and an EN steel lacks mechanical properties only where
    // SOURCES.md says why.
    void catalogueValues()
    {
        const QStringList withoutCondition = rows(
            "SELECT w.ID_Eigenschaftswert FROM tabEigenschaftswerte w JOIN tabEigenschaft e "
            "ON e.Id_Eigenschaft = w.Id_Eigenschaft WHERE e.Id_Eigenschaftstyp = 1 AND w.ID_Zustand IS NULL");
        // 1 minimum, 3 maximum, 4 range.
        const QStringList badBounds = rows(
            "SELECT ID_Eigenschaftswert FROM tabEigenschaftswerte WHERE "
            "(ID_Klassifizierung = 1 AND (Eigenschaft_min IS NULL OR Eigenschaft_max IS NOT NULL)) OR "
            "(ID_Klassifizierung = 3 AND (Eigenschaft_max IS NULL OR Eigenschaft_min IS NOT NULL)) OR "
            "(ID_Klassifizierung = 4 AND (Eigenschaft_min IS NULL OR Eigenschaft_max IS NULL))");
        const QStringList emptyBands = rows(
            "SELECT ID_Eigenschaftswert FROM tabEigenschaftswerte WHERE Abmasse_min >= Abmasse_max");
        const QStringList withoutMechanical = rows(
            "SELECT (SELECT b.Bezeichnung FROM tabStahlbez b WHERE b.Id_Stahl = s.Id_Stahl AND b.Kennung = 'W' "
            "ORDER BY b.Id_Stahlbez LIMIT 1) FROM tabStahl s WHERE s.Id_Land = 16 AND NOT EXISTS ("
            "SELECT 1 FROM zuoStahl_Eigenschaftsmatrix m JOIN tabEigenschaftswerte w "
            "ON w.Id_Eigenschaftswertmatrix = m.Id_Eigenschaftswertmatrix JOIN tabEigenschaft e "
            "ON e.Id_Eigenschaft = w.Id_Eigenschaft WHERE m.Id_Stahl = s.Id_Stahl AND m.Id_Land = 16 "
            "AND e.Id_Eigenschaftstyp = 1) ORDER BY 1");

        QVERIFY2(withoutCondition.isEmpty(), qPrintable(withoutCondition.join(QLatin1Char(' '))));
        QVERIFY2(badBounds.isEmpty(), qPrintable(badBounds.join(QLatin1Char(' '))));
        QVERIFY2(emptyBands.isEmpty(), qPrintable(emptyBands.join(QLatin1Char(' '))));
        // The steels left out in SOURCES.md ("Mechanical properties left out").
        const QStringList leftOut{QStringLiteral("1.0726"), QStringLiteral("1.0762"), QStringLiteral("1.1121"),
                                  QStringLiteral("1.1141"), QStringLiteral("1.3536"), QStringLiteral("1.4112"),
                                  QStringLiteral("1.4116"), QStringLiteral("1.4122"), QStringLiteral("1.4501"),
                                  QStringLiteral("1.4507"), QStringLiteral("1.5023"),
                                  QStringLiteral("1.5918"), QStringLiteral("1.7102"), QStringLiteral("1.7108")};
        QCOMPARE(withoutMechanical, leftOut);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueTexts)
#include "tst_cataloguetexts.moc"
