#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/dao/Roster.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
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

// Another program that opens the marker database and stays until it is told to go or killed.
struct Child
{
    pid_t pid = -1;
    int toChild = -1;

    bool start(const QString &db)
    {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            char ok = '0';
            try {
                DatabasePtr marker = Database::open(db, false, false);
                ok = '1';
                (void)!::write(up[1], &ok, 1);
                char c;
                (void)!::read(down[0], &c, 1);
                marker->Close();
            } catch (...) {
                (void)!::write(up[1], &ok, 1);
            }
            _exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        toChild = down[1];
        char ok = 0;
        const bool started = ::read(up[0], &ok, 1) == 1 && ok == '1';
        ::close(up[0]);
        return started;
    }
    void finish(bool kill)
    {
        if (kill)
            ::kill(pid, SIGKILL);
        ::close(toChild);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }
    ~Child()
    {
        if (pid > 0)
            finish(true);
    }
};

} // namespace

class TestRoster : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_marker;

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
        Child child;
        QVERIFY(child.start(m_marker));
        const QString me = RosterEntry::currentUser() + QLatin1Char('@') + RosterEntry::machineName();
        QCOMPARE(names(m_marker), (QStringList{me, me}));
        child.finish(killed);
        QCOMPARE(names(m_marker), QStringList{me});
        mine->Close();
        QCOMPARE(names(m_marker), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestRoster)
#include "tst_roster.moc"
