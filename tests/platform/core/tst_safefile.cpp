#include "platform/core/SafeFile.h"
#include "tests/platform/core/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SafeFile::Replacement::Moment)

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

    // The new file takes over the permission bits of a plain file of the writer's own that it
    // replaces (a shared folder's file stays writable by the others); never set-id or sticky bits,
    // and nothing from another user's file or from a file with a second name elsewhere.
    void replacedFileTakesOnlyOwnPermissionBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("planted");   // "file", "other user's file", "hard link"
        QTest::addColumn<int>("expected");      // -1: the default mode under the umask
        QTest::newRow("own file 0666") << 0666 << "file" << 0666;
        QTest::newRow("own file 0600") << 0600 << "file" << 0600;
        QTest::newRow("own file 06777") << 06777 << "file" << 0777;
        QTest::newRow("other user's file 06777") << 06777 << "other user's file" << -1;
        QTest::newRow("other user's file 0600") << 0600 << "other user's file" << -1;
        QTest::newRow("hard link to an own file 0600") << 0600 << "hard link" << -1;
    }
    void replacedFileTakesOnlyOwnPermissionBits()
    {
        QFETCH(int, mode);
        QFETCH(QString, planted);
        QFETCH(int, expected);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath(QStringLiteral("shared.ini"));
        const QString other = elsewhere.filePath(QStringLiteral("private"));
        const QByteArray nativePath = QFile::encodeName(path);
        if (planted == QStringLiteral("hard link")) {
            put(other, "private");
            QVERIFY(::link(QFile::encodeName(other).constData(), nativePath.constData()) == 0);
        } else {
            put(path, "old");
        }
        if (planted == QStringLiteral("other user's file") && ::chown(nativePath.constData(), 65534, 65534) != 0)
            QSKIP("a file of another user can only be made by root");
        QVERIFY(::chmod(nativePath.constData(), mode_t(mode)) == 0);
        const mode_t umaskBefore = ::umask(022);
        const bool written = SafeFile::write(path, "new");
        ::umask(umaskBefore);
        QVERIFY(written);
        struct stat st {};
        QVERIFY(::lstat(nativePath.constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), expected < 0 ? 0644 : expected);
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(contents(path), QByteArray("new"));
        if (planted == QStringLiteral("hard link")) {
            QCOMPARE(contents(other), QByteArray("private"));
            QVERIFY(::stat(QFile::encodeName(other).constData(), &st) == 0);
            QCOMPARE(int(st.st_mode & 07777), 0600);
        }
    }

    // Another user of the folder renames the private folder away and puts a link to a folder
    // of someone else under its name, right after it was made or right before it is cleaned up:
    // that folder and everything in it stay as they were, and the file is still replaced.
    void privateFolderSwappedForALink_data()
    {
        QTest::addColumn<SafeFile::Replacement::Moment>("moment");
        QTest::newRow("right after it was made") << SafeFile::Replacement::Moment::Made;
        QTest::newRow("before the clean-up") << SafeFile::Replacement::Moment::CleanUp;
    }
    void privateFolderSwappedForALink()
    {
        QFETCH(SafeFile::Replacement::Moment, moment);
        QTemporaryDir shared, victim;
        const QString path = shared.filePath(QStringLiteral("out.txt"));
        const QString movedAway = shared.filePath(QStringLiteral("moved-away"));
        put(victim.filePath(QStringLiteral("out.txt")), "victim's out");
        put(victim.filePath(QStringLiteral("letter.txt")), "letter");
        QVERIFY(QDir(victim.path()).mkdir(QStringLiteral("documents")));
        put(victim.filePath(QStringLiteral("documents/report.txt")), "report");
        int swaps = 0;
        SafeFile::Replacement::setSeam([&](const QString &folder, SafeFile::Replacement::Moment now) {
            if (now != moment)
                return;
            ++swaps;
            QVERIFY(QFile::rename(folder, movedAway));
            QVERIFY(QFile::link(victim.path(), folder));
        });
        QString error;
        const bool written = SafeFile::write(path, "new", &error);
        SafeFile::Replacement::setSeam({});
        QCOMPARE(swaps, 1);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(contents(path), QByteArray("new"));
        QCOMPARE(QDir(victim.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("documents"), QStringLiteral("letter.txt"), QStringLiteral("out.txt")}));
        QCOMPARE(contents(victim.filePath(QStringLiteral("out.txt"))), QByteArray("victim's out"));
        QCOMPARE(contents(victim.filePath(QStringLiteral("letter.txt"))), QByteArray("letter"));
        QCOMPARE(contents(victim.filePath(QStringLiteral("documents/report.txt"))), QByteArray("report"));
        // The private folder, wherever it was put, was emptied through its descriptor.
        QCOMPARE(QDir(movedAway).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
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
