#include "platform/common/LanguageClass.h"
#include "platform/core/Failure.h"
#include "tests/common/Planted.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLanguageClass : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile f(m_path + name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void initTestCase()
    {
        m_path = m_dir.path() + QStringLiteral("/Daten/");
        QVERIFY(QDir().mkpath(m_path));
        writeFile(QStringLiteral("german.txt"),
                  "\xEF\xBB\xBF# Deutsch\n"
                  "1\tDatei\n"
                  "\n"
                  "2\tZeile eins\\nZeile zwei\r\n"
                  "3\tPfad C:\\\\Daten\\tEnde\n"
                  "frmMain\tQuarvik 2010\n"
                  "frmMain.cmdOK\tOK\n"
                  "frmMain.optMode(1)\tGenau\n"
                  "kein Tabulator\n"
                  "96\tRest\n");
        writeFile(QStringLiteral("french.txt"), "1\tFichier\n96\tReste\nfrmMain.cmdOK\tD'accord\n");
        writeFile(QStringLiteral("english.txt"), "1\tFile\n096\tBalance\n");
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("german") << 0 << 1 << "Datei";
        QTest::newRow("french") << 1 << 1 << "Fichier";
        QTest::newRow("english") << 2 << 1 << "File";
        QTest::newRow("other number is english") << 7 << 1 << "File";
        QTest::newRow("line break") << 0 << 2 << "Zeile eins\nZeile zwei";
        QTest::newRow("backslash and tab") << 0 << 3 << "Pfad C:\\Daten\tEnde";
        QTest::newRow("leading zero in key") << 2 << 96 << "Balance";
        // A text the table lacks is the program's own, never an empty box.
        QTest::newRow("missing number") << 1 << 2 << QString::fromUtf8("Aucune propriété mécanique n'est disponible pour ce matériau.");
        QTest::newRow("missing everywhere") << 1 << 99999 << "";
        QTest::newRow("negative number") << 0 << -1 << "";
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(int, number);
        QFETCH(QString, text);
        LanguageClass l;
        l.setLanguage(language);
        l.setDataPath(m_path);
        l.Load();
        QCOMPARE(l.Text(number), text);
    }

    void captions()
    {
        LanguageClass l;
        l.setDataPath(m_path);
        l.Load();
        QCOMPARE(l.Caption(QStringLiteral("frmMain")), QStringLiteral("Quarvik 2010"));
        QCOMPARE(l.Caption(QStringLiteral("frmMain.optMode(1)")), QStringLiteral("Genau"));
        QVERIFY(!l.hasCaption(QStringLiteral("kein Tabulator")));
        QCOMPARE(l.entries().size(), 7);
        l.setLanguage(1);   // switching reloads at once
        QCOMPARE(l.Caption(QStringLiteral("frmMain.cmdOK")), QStringLiteral("D'accord"));
        QVERIFY(!l.hasCaption(QStringLiteral("frmMain")));
    }

    void missingTableFails()
    {
        LanguageClass l;
        l.setDataPath(m_dir.path() + QStringLiteral("/nowhere/"));
        try {
            l.Load();
            QFAIL("a missing language table must fail");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 53);
        }
        QVERIFY(!l.isLoaded());
        QCOMPARE(l.Text(1), QString());
    }

    // The user's own file lies over the chosen language and can be switched off again.
    void ownLanguage()
    {
        LanguageClass l;
        l.setDataPath(m_path);
        l.setLanguage(0);
        l.setOwnLanguage(true);
        l.Load();   // no own file yet: the chosen language alone
        QCOMPARE(l.Text(1), QStringLiteral("Datei"));

        l.SaveOwnLanguage({{QStringLiteral("1"), QStringLiteral("Akte\nneu")}, {QStringLiteral("500"), QStringLiteral("Eigen\\")}});
        QCOMPARE(l.Text(1), QStringLiteral("Akte\nneu"));
        QCOMPARE(l.Text(96), QStringLiteral("Rest"));
        QCOMPARE(l.Text(500), QStringLiteral("Eigen\\"));

        LanguageClass fresh;
        fresh.setDataPath(m_path);
        fresh.setLanguage(2);
        fresh.Load();
        QCOMPARE(fresh.Text(1), QStringLiteral("File"));
        fresh.setOwnLanguage(true);
        QCOMPARE(fresh.Text(1), QStringLiteral("Akte\nneu"));
        QCOMPARE(fresh.Text(96), QStringLiteral("Balance"));
        fresh.setOwnLanguage(false);
        QCOMPARE(fresh.Text(1), QStringLiteral("File"));
        QCOMPARE(fresh.Text(500), QString());
        QFile::remove(l.ownLanguagePath());
    }

    void fileFormatRoundTrip()
    {
        const QList<LanguageEntry> entries{{QStringLiteral("7"), QStringLiteral("a\\b\tc\nd")},
                                           {QStringLiteral("frmX.lbl"), QStringLiteral("Ä ö ß é")},
                                           {QStringLiteral("#8"), QStringLiteral("not a comment")},
                                           {QStringLiteral("\\#9"), QStringLiteral("backslash first")}};
        // A first key that begins with a byte-order mark is not taken for the file's own.
        const QList<LanguageEntry> mark{{QString(QChar(0xFEFF)) + QStringLiteral("t#"), QStringLiteral("x")}};
        QCOMPARE(LanguageFile::parse(LanguageFile::format(mark)), mark);
        // Nor is a text's first character.
        const QList<LanguageEntry> markedText{{QStringLiteral("3"), QString(QChar(0xFEFF)) + QStringLiteral("y")}};
        QCOMPARE(LanguageFile::parse(LanguageFile::format(markedText)), markedText);
        // Keys are trimmed also behind the backslash, so that they are written as they were read.
        const QList<LanguageEntry> blank = LanguageFile::parse("\\ key\tx\n");
        QCOMPARE(blank, (QList<LanguageEntry>{{QStringLiteral("key"), QStringLiteral("x")}}));
        QCOMPARE(LanguageFile::parse(LanguageFile::format(blank)), blank);
        QCOMPARE(LanguageFile::parse(LanguageFile::format(entries)), entries);
        QCOMPARE(LanguageFile::parse("5\tone\n5\ttwo\n"), (QList<LanguageEntry>{{QStringLiteral("5"), QStringLiteral("two")}}));
    }

    // A device, a FIFO or a folder in place of the chosen table or of the user's own table is
    // refused at once: the start neither hangs nor fills the memory.
    void tableThatIsNoFileRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Planted>("planted");
        for (const char *table : {"english.txt", "ownlanguage.txt"}) {
            for (const auto &[name, planted] : {std::pair{"link to /dev/zero", Planted::Device},
                                                std::pair{"FIFO", Planted::Fifo}, std::pair{"folder", Planted::Folder}})
                QTest::newRow(qPrintable(QStringLiteral("%1 as a %2").arg(QLatin1String(table), QLatin1String(name))))
                    << QString::fromLatin1(table) << planted;
        }
    }
    void tableThatIsNoFileRefused()
    {
        QFETCH(QString, table);
        QFETCH(Planted, planted);
        QTemporaryDir dir;
        const QString path = dir.filePath(table);
        if (table != QStringLiteral("english.txt")) {
            QFile english(dir.filePath(QStringLiteral("english.txt")));
            QVERIFY(english.open(QIODevice::WriteOnly));
            english.write("1\tFile\n");
        }
        QCOMPARE(plant(planted, path), QString());
        LanguageClass l;
        l.setDataPath(dir.path() + QLatin1Char('/'));
        l.setLanguage(2);
        l.setOwnLanguage(true);
        try {
            l.Load();
            QFAIL("a table that is no file was read");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 75);
            QVERIFY2(e.Description().contains(path), qPrintable(e.Description()));
        }
    }

    void hugeTableRefused()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("huge.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(LanguageFile::MaximumSize + 1));
        f.close();
        try {
            LanguageFile::read(f.fileName());
            QFAIL("a table over the size limit was read");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 7);
            QVERIFY(e.Description().contains(f.fileName()));
        }
    }
};

QTEST_APPLESS_MAIN(TestLanguageClass)
#include "tst_languageclass.moc"
