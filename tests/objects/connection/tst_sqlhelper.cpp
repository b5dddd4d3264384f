#include "objects/connection/SqlHelper.h"
#include "platform/core/Failure.h"
#include "platform/dao/Roster.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString User = QStringLiteral("QK2010PRG");
const QString Password = QStringLiteral("Wq7nBr5K#m4-P-vXaj61");
}

class TestSqlHelper : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_lg;

private slots:
    void initTestCase()
    {
        m_lg = m_dir.filePath(QStringLiteral("QV2010.LG"));
        Engine::createWorkgroupFile(m_lg, User, Password);
    }
    void cleanup() { SqlHelper::setRosterFunction({}); }

    void workgroupFileOnlyReplacedWhenGiven()
    {
        Engine::setSystemDB(m_lg);
        WorkspacePtr ws = SqlHelper::createWorkspace(QStringLiteral("User"), User, Variant(Password), QString());
        QCOMPARE(Engine::SystemDB(), m_lg);
        QCOMPARE(ws->Name(), QStringLiteral("User"));
        const QString other = m_dir.filePath(QStringLiteral("other.LG"));
        try {
            SqlHelper::createWorkspace(QStringLiteral("User"), User, Variant(Password), other);
            QFAIL("a missing workgroup file must fail");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 3028);
        }
        QCOMPARE(Engine::SystemDB(), other);
        Engine::setSystemDB(m_lg);
    }

    void openDatabaseFlags()
    {
        Engine::setSystemDB(m_lg);
        WorkspacePtr ws = SqlHelper::createWorkspace(QStringLiteral("User"), User, Variant(Password), m_lg);
        const QString path = m_dir.filePath(QStringLiteral("Quarvik.MDB"));
        Database::create(path)->Close();
        DatabasePtr shared = SqlHelper::openDatabase(ws, path, false, true);
        QVERIFY(shared->IsReadOnly());
        try {
            SqlHelper::openDatabase(ws, path, true, true);
            QFAIL("an exclusive open of a file held by another must fail");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 3045);
        }
        shared->Close();
        try {
            SqlHelper::openDatabase(nullptr, path, false, true);
            QFAIL("no workspace must fail");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), 91);
        }
    }

    void rosterResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("-1") << -1 << "Can't open the LDB file!";
        QTest::newRow("-2") << -2 << "No user connected";
        QTest::newRow("-8") << -8 << "Out of memory";
        QTest::newRow("-9") << -9 << "Invalid argument";
        QTest::newRow("-10") << -10 << "LDB is suspected as corrupted";
        QTest::newRow("-11") << -11 << "Invalid argument";
        QTest::newRow("-14") << -14 << "Can't find the LDB file";
        QTest::newRow("-15") << -15 << "";
        QTest::newRow("-1000") << -1000 << "";
        QTest::newRow("0") << 0 << "-";
        QTest::newRow("3") << 3 << "-";
    }
    void rosterResults()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        QString seenPath;
        SqlHelper::setRosterFunction([&](QStringList &names, const QString &path) {
            seenPath = path;
            // What the caller passes in: two empty entries.
            if (names != QStringList{QString(), QString()})
                return -99;
            if (result > 0) {
                names.clear();
                for (int i = 0; i < result; ++i)
                    names.append(QStringLiteral("u%1").arg(i));
            }
            return result;
        });
        QStringList names{QStringLiteral("stale")};
        try {
            const qint16 count = SqlHelper::getLdbUsers(QStringLiteral("/data/000.dat"), names);
            QCOMPARE(message, QStringLiteral("-"));
            QCOMPARE(int(count), result);
            QCOMPARE(names.size(), result > 0 ? result : 2);
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), result);
            QCOMPARE(e.Description(), message);
            QCOMPARE(e.Modul(), QStringLiteral("Kalvacom.SqlHelper"));
        }
        QCOMPARE(seenPath, QStringLiteral("/data/000.dat"));
    }

    void rosterOfLockFile()
    {
        const QString marker = m_dir.filePath(QStringLiteral("000.dat"));
        QStringList names;
        try {
            SqlHelper::getLdbUsers(marker, names);
            QFAIL("no lock file yet");
        } catch (const Failure &e) {
            QCOMPARE(e.Number(), -14);
        }
        Database::create(marker)->ExecuteScript(QStringLiteral("CREATE TABLE tabMarker(Id INTEGER);"));
        auto other = RosterEntry::join(marker, QStringLiteral("eva"), QStringLiteral("lab-3"));
        DatabasePtr db = Database::open(marker, false, false);
        QCOMPARE(int(SqlHelper::getLdbUsers(marker, names)), 2);
        QCOMPARE(names.first(), QStringLiteral("eva@lab-3"));
        db->Close();
        other->leave();
        QCOMPARE(int(SqlHelper::getLdbUsers(marker, names)), 0);
    }
};

QTEST_APPLESS_MAIN(TestSqlHelper)
#include "tst_sqlhelper.moc"
