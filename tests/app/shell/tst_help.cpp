#include "app/shell/Deklarationen.h"
#include "app/shell/frmHelp.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tests/common/Planted.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The help of the three languages and the window that shows it.
class TestHelp : public QObject
{
    Q_OBJECT
private:
    static QString folder(const QString &language)
    {
        return QStringLiteral(QUARVIK_SOURCE_DIR "/data/help/quarv2010_") + language;
    }
    static QString read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void cleanup() { gHelpFile.clear(); }

    // Every page is listed once in the contents, under a name of its own, and says in a few
    // paragraphs what its window does and how to use it. The three languages have the same pages.
    void pages_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *l : {"german", "french", "english"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void pages()
    {
        QFETCH(QString, language);
        const QDir dir(folder(language));
        QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
        files.removeAll(QStringLiteral("0.html"));
        QCOMPARE(files, QDir(folder(QStringLiteral("german"))).entryList({QStringLiteral("*.html")}, QDir::Files)
                            .filter(QRegularExpression(QStringLiteral("^[1-9]"))));
        const QString contents = read(dir.filePath(QStringLiteral("0.html")));
        QStringList names;
        static const QRegularExpression link(QStringLiteral("<a href=\"([0-9]+\\.html)\">([^<]+)</a>"));
        QStringList linked;
        for (auto it = link.globalMatch(contents); it.hasNext();) {
            const auto m = it.next();
            linked << m.captured(1);
            QVERIFY2(!names.contains(m.captured(2)), qPrintable(m.captured(2)));
            names << m.captured(2);
        }
        linked.sort();
        files.sort();
        QCOMPARE(linked, files);
        static const QRegularExpression paragraph(QStringLiteral("<p>(?!<a href=\"0.html\">)"));
        for (const QString &file : std::as_const(files)) {
            const QString page = read(dir.filePath(file));
            QVERIFY2(page.count(paragraph) >= 2, qPrintable(language + QLatin1Char('/') + file));
        }
    }

    // Opens centred on the window it was asked from, with a title of its own; Escape closes it.
    void window()
    {
        QWidget owner;
        owner.resize(900, 700);
        owner.move(40, 30);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QApplication::setActiveWindow(&owner);
        gHelpFile = folder(QStringLiteral("german"));
        QPointer<frmHelp> help = frmHelp::ShowHelp(16);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help.data()));
        QVERIFY2((help->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 / %5,%6 %7x%8").arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height()).arg(owner.x()).arg(owner.y()).arg(owner.width()).arg(owner.height())));
        QVERIFY2(help->windowTitle().startsWith(QStringLiteral("Hilfe zu Quarvik 2010 - ")), qPrintable(help->windowTitle()));
        QVERIFY(help->windowTitle().contains(help->browser()->documentTitle()));
        // The contents page bears the window's own name: said once.
        frmHelp::ShowHelp(0);
        QCOMPARE(help->windowTitle(), QStringLiteral("Hilfe zu Quarvik 2010"));
        QApplication::setActiveWindow(help.data());
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QTRY_VERIFY(help.isNull() || !help->isVisible());
    }

    // A picture of a page that is a FIFO or a device neither hangs the window nor fills the
    // memory: the page shows without it.
    void pictureThatIsNoFile_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::newRow("a FIFO") << Planted::Fifo;
        QTest::newRow("a link to /dev/zero") << Planted::Device;
    }
    void pictureThatIsNoFile()
    {
        QFETCH(Planted, planted);
        QTemporaryDir dir;
        gHelpFile = dir.filePath(QStringLiteral("quarv2010_german"));
        QVERIFY(QDir().mkpath(gHelpFile));
        QFile page(gHelpFile + QStringLiteral("/0.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>Inhalt</title></head><body><p>Willkommen</p><img src=\"bild.png\"></body></html>");
        page.close();
        const QString picture = gHelpFile + QStringLiteral("/bild.png");
        QCOMPARE(plant(planted, picture), QString());
        QPointer<frmHelp> help = frmHelp::ShowHelp(0);
        QVERIFY(help);
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Willkommen")));
        help->close();
    }

    // A help folder that is missing or holds no contents page: one message naming the folder, no blank window.
    void missingFolder_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::newRow("no folder") << false;
        QTest::newRow("empty folder") << true;
    }
    void missingFolder()
    {
        QFETCH(bool, folderThere);
        QTemporaryDir dir;
        gHelpFile = dir.filePath(QStringLiteral("quarv2010_german"));
        if (folderThere)
            QVERIFY(QDir().mkpath(gHelpFile));
        ScriptedUiServices ui;
        ScriptedUiServices::Scope scope(ui);
        QVERIFY(!frmHelp::ShowHelp(16));
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY2(ui.messages[0].prompt.contains(QDir::toNativeSeparators(gHelpFile)), qPrintable(ui.messages[0].prompt));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmHelp *>(w) || !w->isVisible());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
