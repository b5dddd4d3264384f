#include "platform/core/SafeFile.h"
#include "tests/platform/core/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestSafeFile : public QObject
{
    Q_OBJECT
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void writeReplacesWhatStandsThere_data()
    {
        QTest::addColumn<QString>("before");   // "", "file", "link", "dangling link"
        QTest::newRow("nothing") << "";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a dangling link") << "dangling link";
    }
    void writeReplacesWhatStandsThere()
    {
        QFETCH(QString, before);
        QTemporaryDir dir, other;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const QString target = other.filePath(QStringLiteral("target"));
        if (before == QStringLiteral("file"))
            put(path, "old");
        if (before == QStringLiteral("link")) {
            put(target, "someone else's");
            QVERIFY(QFile::link(target, path));
        }
        if (before == QStringLiteral("dangling link"))
            QVERIFY(QFile::link(target, path));
        QString error;
        QVERIFY2(SafeFile::write(path, "new", &error), qPrintable(error));
        QCOMPARE(contents(path), QByteArray("new"));
        QVERIFY(!SafeFile::isLink(path));
        if (before == QStringLiteral("link"))
            QCOMPARE(contents(target), QByteArray("someone else's"));
        else
            QVERIFY(!QFile::exists(target));
        // Nothing is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("out.txt")});
    }

    // A shared folder's file stays writable by the others after a program replaced it.
    void replacedFileKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.ini"));
        put(path, "old");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        QVERIFY(SafeFile::write(path, "new"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0666);
    }

    void failedWriteLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        put(path, "old");
        {
            ReadOnlyFolder readOnly(dir.path());
            if (!readOnly.why().isEmpty())
                QSKIP(qPrintable(readOnly.why()));
            QString error;
            QVERIFY(!SafeFile::write(path, "new", &error));
            QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        }
        QCOMPARE(contents(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kept.txt")});
    }

    void readTakesNoLinkAndNoLargeFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        const QString link = dir.filePath(QStringLiteral("link"));
        put(file, "12345");
        QVERIFY(QFile::link(file, link));
        bool tooLarge = true;
        QCOMPARE(SafeFile::read(file, 5, &tooLarge), QByteArray("12345"));
        QVERIFY(!tooLarge);
        QVERIFY(SafeFile::read(link, 5).isNull());
        QVERIFY(SafeFile::read(file, 4, &tooLarge).isNull());
        QVERIFY(tooLarge);
        QVERIFY(SafeFile::read(dir.filePath(QStringLiteral("missing")), 5).isNull());
        QVERIFY(SafeFile::openNoFollow(link, O_RDONLY) < 0);
        put(dir.filePath(QStringLiteral("empty")), "");
        QVERIFY(!SafeFile::read(dir.filePath(QStringLiteral("empty")), 5).isNull());
    }
};

QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
