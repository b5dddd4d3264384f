#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/dao/Roster.h"
#include "tests/common/OtherUser.h"
#include "tests/common/Planted.h"
#include "tests/platform/core/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <grp.h>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList names(const QString &db)
{
    QList<Roster::User> users;
    const int count = Roster::users(db, &users);
    if (count < 0)
        return {QString::number(count)};
    QStringList out;
    for (const Roster::User &u : users)
        out.append(u.displayName());
    return out;
}

} // namespace

class TestRoster : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_marker;

    // Another program: opens the marker database, or joins the roster as `user` when one is
    // given; reads the roster at each request.
    bool startOther(OtherProgram &other, const QString &user = QString())
    {
        const QString marker = m_marker;
        return other.start(
            [=] {
                static DatabasePtr db;
                static std::shared_ptr<RosterEntry> entry;
                if (user.isEmpty())
                    db = Database::open(marker, false, false);
                else
                    entry = RosterEntry::join(marker, user, QStringLiteral("box"));
                return true;
            },
            [=] { Roster::users(marker, nullptr); });
    }

private slots:
    void initTestCase()
    {
        m_marker = m_dir.filePath(QStringLiteral("000.dat"));
        Database::create(m_marker)->ExecuteScript(QStringLiteral("CREATE TABLE tabMarker(Id INTEGER);"));
    }

    void lockFileBesideTheDatabase()
    {
        QCOMPARE(RosterEntry::lockFilePath(m_marker), m_dir.filePath(QStringLiteral("000.ldb")));
        QCOMPARE(Roster::users(m_dir.filePath(QStringLiteral("none.dat")), nullptr), int(Roster::LockFileMissing));
    }

    void entriesComeAndGo()
    {
        auto a = RosterEntry::join(m_marker, QStringLiteral("anna"), QStringLiteral("ws-01"));
        auto b = RosterEntry::join(m_marker, QStringLiteral("bert"), QStringLiteral("ws-02"));
        QCOMPARE(names(m_marker), (QStringList{QStringLiteral("anna@ws-01"), QStringLiteral("bert@ws-02")}));
        a.reset();
        QCOMPARE(names(m_marker), QStringList{QStringLiteral("bert@ws-02")});
        // The free slot is taken again first.
        auto c = RosterEntry::join(m_marker, QStringLiteral("carla-with-a-very-long-name-äöü-x"), QString());
        QCOMPARE(c->slot(), 0);
        QCOMPARE(names(m_marker).first().toUtf8().size() <= RosterEntry::NameSize, true);
        QVERIFY(names(m_marker).first().startsWith(QStringLiteral("carla-with")));
        b->leave();
        c->leave();
        QCOMPARE(names(m_marker), QStringList());
    }

    // Only a shared, writable opening of a marker database stands in the roster.
    void openingsThatJoin_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("expected");
        QTest::newRow("marker shared writable") << true << false << false << 1;
        QTest::newRow("marker read-only") << true << false << true << 0;
        QTest::newRow("marker exclusive") << true << true << false << 0;
        QTest::newRow("other database") << false << false << false << int(Roster::LockFileMissing);
    }
    void openingsThatJoin()
    {
        QFETCH(bool, marker);
        QFETCH(bool, exclusive);
        QFETCH(bool, readOnly);
        QFETCH(int, expected);
        QString path = m_marker;
        if (!marker) {
            path = m_dir.filePath(QStringLiteral("print.mdb"));
            if (!QFile::exists(path))
                Database::create(path)->Close();
        }
        DatabasePtr db = Database::open(path, exclusive, readOnly);
        QCOMPARE(Roster::users(path, nullptr), expected);
        db->Close();
        QCOMPARE(Roster::users(path, nullptr), expected > 0 ? 0 : expected);
    }

    void otherProgramLeaves_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("closes") << false;
        QTest::newRow("killed") << true;
    }
    void otherProgramLeaves()
    {
        QFETCH(bool, killed);
        DatabasePtr mine = Database::open(m_marker, false, false);
        OtherProgram child;
        QVERIFY(startOther(child));
        const QString me = RosterEntry::currentUser() + QLatin1Char('@') + RosterEntry::machineName();
        QCOMPARE(names(m_marker), (QStringList{me, me}));
        child.stop(killed);
        QCOMPARE(names(m_marker), QStringList{me});
        mine->Close();
        QCOMPARE(names(m_marker), QStringList());
    }
    // The roster file goes while a program is connected: a program starting now makes a new
    // one, and the connected program stands in it again once it reads the roster.
    void rosterLostWhileConnected_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("moved away") << "moved";
        QTest::newRow("cut to zero") << "cut";
    }
    void rosterLostWhileConnected()
    {
        QFETCH(QString, how);
        const QString ldb = RosterEntry::lockFilePath(m_marker);
        OtherProgram running;
        QVERIFY(startOther(running, QStringLiteral("early")));
        if (how == QLatin1String("deleted"))
            QVERIFY(QFile::remove(ldb));
        else if (how == QLatin1String("moved"))
            QVERIFY(QFile::rename(ldb, m_dir.filePath(QStringLiteral("moved.ldb"))));
        else
            QVERIFY(QFile::resize(ldb, 0));
        auto starting = RosterEntry::join(m_marker, QStringLiteral("late"), QStringLiteral("box"));
        QVERIFY(running.request());
        QStringList listed = names(m_marker);
        listed.sort();
        QCOMPARE(listed, (QStringList{QStringLiteral("early@box"), QStringLiteral("late@box")}));
        // This program's own entry comes back the same way.
        QVERIFY(QFile::resize(ldb, 0));
        listed = names(m_marker);
        QVERIFY(listed.contains(QStringLiteral("late@box")));
        running.stop();
        starting.reset();
        QCOMPARE(names(m_marker), QStringList());
        QFile::remove(m_dir.filePath(QStringLiteral("moved.ldb")));
    }

    // Something planted in the roster's place is never written into: it is replaced by a new
    // roster, and the file it leads to keeps every byte.
    void plantedRosterIsReplaced_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::newRow("hard link to another file") << Planted::HardLink;
        QTest::newRow("symbolic link to another file") << Planted::SymbolicLink;
        QTest::newRow("FIFO") << Planted::Fifo;
    }
    void plantedRosterIsReplaced()
    {
        QFETCH(Planted, planted);
        QTemporaryDir dir, elsewhere;
        const QString marker = dir.filePath(QStringLiteral("000.dat"));
        const QString ldb = RosterEntry::lockFilePath(marker);
        const QString victim = elsewhere.filePath(QStringLiteral("letter.txt"));
        const QByteArray words(200, 'w');
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(words);
        }
        const QByteArray nativeLdb = QFile::encodeName(ldb);
        QCOMPARE(plant(planted, ldb, victim), QString());

        auto entry = RosterEntry::join(marker, QStringLiteral("anna"), QStringLiteral("ws-01"));
        QCOMPARE(names(marker), QStringList{QStringLiteral("anna@ws-01")});
        struct stat st {};
        QVERIFY(::lstat(nativeLdb.constData(), &st) == 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(int(st.st_nlink), 1);
        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), words);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral(".new")), QStringList());
    }

    // Every user of the folder writes into the one roster, whatever the umask of the first one;
    // nothing planted in the folder in advance is in the way of making it.
    void rosterIsMadeForEveryUser()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("000.dat"));
        const QString ldb = RosterEntry::lockFilePath(marker);
        // Folders under the names a roster was once made under, for this program and the next ones.
        for (int pid = ::getpid(); pid < ::getpid() + 8; ++pid)
            QVERIFY(QDir().mkdir(ldb + QStringLiteral(".%1.new").arg(pid)));
        const mode_t before = ::umask(022);
        int got = 0;
        QString message;
        try {
            RosterEntry::join(marker, QStringLiteral("anna"), QStringLiteral("ws-01"));
        } catch (const Failure &f) {
            got = f.Number();
            message = f.Description();
        }
        ::umask(before);
        QVERIFY2(got == 0, qPrintable(message));
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(ldb).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0666);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral(".new")), QStringList());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 8);
    }

    // Install mode 2 for several accounts: the roster the first account made under umask 022
    // takes the second one in. Acting as another account needs root.
    void secondAccountJoins()
    {
        if (::geteuid() != 0)
            QSKIP("secondAccountJoins: only root can start a program as another account");
        QTemporaryDir dir;
        // The folder of this test's temporary files may be closed to others: it is opened for
        // search while the test runs, and closed again after.
        const QByteArray temp = QFile::encodeName(QDir::tempPath());
        struct stat tempStat {};
        QVERIFY(::stat(temp.constData(), &tempStat) == 0);
        const bool reopen = tempStat.st_uid == ::geteuid() && !(tempStat.st_mode & S_IXOTH);
        if (reopen)
            QVERIFY(::chmod(temp.constData(), (tempStat.st_mode & 07777) | S_IXOTH) == 0);
        struct Restore
        {
            const QByteArray &path;
            mode_t mode;
            bool active;
            ~Restore()
            {
                if (active)
                    (void)::chmod(path.constData(), mode);
            }
        } restore{temp, mode_t(tempStat.st_mode & 07777), reopen};
        for (QString up = QFileInfo(dir.path()).absolutePath();; up = QFileInfo(up).absolutePath()) {
            if (!(QFileInfo(up).permissions() & QFileDevice::ExeOther))
                QSKIP("secondAccountJoins: the temporary folder is closed to other accounts");
            if (QFileInfo(up).isRoot())
                break;
        }
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString marker = dir.filePath(QStringLiteral("000.dat"));
        const mode_t before = ::umask(022);
        std::shared_ptr<RosterEntry> first;
        try {
            first = RosterEntry::join(marker, QStringLiteral("first"), QStringLiteral("box"));
        } catch (const Failure &) {
        }
        ::umask(before);
        QVERIFY(first);
        const uid_t other = otherUid();
        QVERIFY(other != ::geteuid());
        OtherProgram second;
        QVERIFY(second.start([=] {
            static std::shared_ptr<RosterEntry> entry;
            ::umask(022);
            if (::setgroups(0, nullptr) != 0 || ::setgid(other) != 0 || ::setuid(other) != 0 || ::geteuid() != other)
                return false;
            entry = RosterEntry::join(marker, QStringLiteral("second"), QStringLiteral("box"));
            return true;
        }));
        QCOMPARE(names(marker), (QStringList{QStringLiteral("first@box"), QStringLiteral("second@box")}));
        second.stop();
    }

    // Each reason a program cannot enter the roster has its own message, naming the file and
    // giving the system's reason; none leaves an empty roster file behind.
    void joinFailures_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("every place taken") << "full" << int(Failure::CouldNotLockFile) << "All 255 places";
        QTest::newRow("roster cannot be opened") << "directory" << int(Failure::CouldNotLockFile) << QString::fromLocal8Bit(strerror(EISDIR));
        QTest::newRow("first write fails") << "write" << int(Failure::DiskFull) << QString::fromLocal8Bit(strerror(EFBIG));
        QTest::newRow("first write falls short") << "short" << int(Failure::DiskFull) << QString::fromLocal8Bit(strerror(ENOSPC));
    }
    void joinFailures()
    {
        QFETCH(QString, cause);
        QFETCH(int, number);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("000.dat"));
        const QString ldb = RosterEntry::lockFilePath(marker);
        std::vector<std::shared_ptr<RosterEntry>> present;
        if (cause == QLatin1String("full")) {
            for (int i = 0; i < RosterEntry::MaxSlots; ++i)
                present.push_back(RosterEntry::join(marker, QStringLiteral("u%1").arg(i), QString()));
        } else if (cause == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(ldb));
        }
        rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        if (cause == QLatin1String("write")) {
            // Files may not grow: as on a full disk, the first write fails.
            signal(SIGXFSZ, SIG_IGN);
            rlimit none = before;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        }
        if (cause == QLatin1String("short")) {
            // A nearly full disk takes part of the entry; such a write sets no errno, and what an
            // earlier call left there is no reason.
            RosterEntry::setWriteSeam([](int fd, const void *data, size_t, off_t at) {
                const ssize_t written = ::pwrite(fd, data, 10, at);
                errno = ENOENT;
                return written;
            });
        }
        int got = 0;
        QString message;
        try {
            RosterEntry::join(marker, QStringLiteral("one-more"), QString());
        } catch (const Failure &f) {
            got = f.Number();
            message = f.Description();
        }
        RosterEntry::setWriteSeam(nullptr);
        setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(got, number);
        QVERIFY2(message.contains(text), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(ldb)), qPrintable(message));
        if (cause == QLatin1String("write") || cause == QLatin1String("short"))
            QVERIFY(!QFileInfo::exists(ldb));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral(".new")), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestRoster)
#include "tst_roster.moc"
