#include "app/shell/QtTranslations.h"
#include "app/shell/StartupMessage.h"
#include "platform/common/LocalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The texts a start-up shows when it cannot use its data, and Qt's own button texts in the
// interface language.
class TestStartupMessages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        installQtTranslations(2);
        LocalSettings::setDataFolder(QString());
    }

    // Qt's standard buttons follow the language, and a switch replaces the earlier translator.
    void qtButtons_data()
    {
        QTest::addColumn<QList<int>>("languages");
        QTest::addColumn<QString>("yes");
        QTest::newRow("German") << QList<int>{0} << QStringLiteral("&Ja");
        QTest::newRow("French") << QList<int>{1} << QStringLiteral("&Oui");
        QTest::newRow("English") << QList<int>{2} << QStringLiteral("&Yes");
        QTest::newRow("user-defined over English") << QList<int>{3} << QStringLiteral("&Yes");
        QTest::newRow("German, then French") << QList<int>{0, 1} << QStringLiteral("&Oui");
        QTest::newRow("French, then English") << QList<int>{1, 2} << QStringLiteral("&Yes");
    }
    void qtButtons()
    {
        QFETCH(QList<int>, languages);
        QFETCH(QString, yes);
        for (int language : languages)
            installQtTranslations(language);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    }

    void builtInTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("begins");
        QTest::newRow("folder, German") << int(StartupMessage::DataFolderMissing) << 0 << "Der Datenordner /x/";
        QTest::newRow("folder, French") << int(StartupMessage::DataFolderMissing) << 1 << "Le dossier de données /x/";
        QTest::newRow("folder, English") << int(StartupMessage::DataFolderMissing) << 2 << "The data folder /x/";
        QTest::newRow("folder, own language") << int(StartupMessage::DataFolderMissing) << 3 << "The data folder /x/";
        QTest::newRow("settings, German") << int(StartupMessage::SettingsFileMissing) << 0 << "Die lokale INI-Datei /x/";
        QTest::newRow("settings, English") << int(StartupMessage::SettingsFileMissing) << 2 << "Local INI file missing: /x/";
        QTest::newRow("data, French") << int(StartupMessage::DataUnusable) << 1
                                      << "Les données ne peuvent pas être utilisées :\n/x/";
    }
    void builtInTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, begins);
        const QString text = StartupMessage::compose(
            StartupMessage::builtInText(StartupMessage::Kind(kind), language), QStringLiteral("/x/"));
        QVERIFY2(text.startsWith(begins), qPrintable(text));
    }

    // The language table of the data folder speaks when it can be read; without it the program's
    // own text in the stored language stands in.
    void tableOrBuiltIn()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(folder + QStringLiteral("Daten")));
        {
            QFile ini(folder + QStringLiteral("Quarv2010.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Settings]\nLanguage=1\n");
        }
        LocalSettings::setDataFolder(folder);
        QVERIFY(StartupMessage::text(StartupMessage::DataUnusable, QStringLiteral("f")).startsWith(
            QStringLiteral("Les données")));
        {
            QFile table(folder + QStringLiteral("Daten/french.txt"));
            QVERIFY(table.open(QIODevice::WriteOnly));
            table.write("192\tTable : %1\n");
        }
        QCOMPARE(StartupMessage::text(StartupMessage::DataUnusable, QStringLiteral("f")), QStringLiteral("Table : f"));
    }
};

QTEST_MAIN(TestStartupMessages)
#include "tst_startupmessages.moc"
