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

private slots:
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
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        QVERIFY2(DataFolderBuilder::build(dataDir(), dir.path(), {}, &error), qPrintable(error));

        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(dir.filePath(QStringLiteral("Quarvik.MDB"))).constData(), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        const auto rows = [db](const QString &sql) {
            QStringList values;
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    if (sqlite3_column_type(st, 0) == SQLITE_TEXT)
                        values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            return values;
        };
        QStringList texts;
        const QStringList columns = rows(QStringLiteral(
            "SELECT t.name || '.' || c.name FROM sqlite_master t, pragma_table_info(t.name) c "
            "WHERE t.type = 'table' AND c.name LIKE '%\\_F' ESCAPE '\\'"));
        for (const QString &column : columns) {
            const QStringList parts = column.split(QLatin1Char('.'));
            texts << rows(QStringLiteral("SELECT %2 FROM %1").arg(parts.at(0), parts.at(1)));
        }
        sqlite3_close(db);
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
};

QTEST_GUILESS_MAIN(TestCatalogueTexts)
#include "tst_cataloguetexts.moc"
