#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/dao/Workspace.h"
#include "tests/platform/core/OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <functional>

#include <csignal>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int failureOf(const std::function<void()> &f, QString *message = nullptr)
{
    try {
        f();
    } catch (const Failure &e) {
        if (message)
            *message = e.Description();
        return e.Number();
    }
    return 0;
}

// The bytes of a new database file made by `sql`.
QByteArray databaseBytes(const QString &path, const QString &sql)
{
    QFile::remove(path);
    Database::create(path)->ExecuteScript(sql);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `bytes` with the header's change counters of `like`: an open connection then takes its cached
// pages for current, as with a file copied over it while it read.
QByteArray withCountersOf(QByteArray bytes, const QByteArray &like)
{
    for (int offset : {24, 92, 96})
        bytes.replace(offset, 4, like.mid(offset, 4));
    return bytes;
}

bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.resize(0) && f.write(bytes) == bytes.size();
}

QString firstName(const DatabasePtr &db)
{
    return db->OpenRecordset(QStringLiteral("SELECT Name FROM t ORDER BY rowid"))->Field(QStringLiteral("Name")).toString();
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_db;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db = m_dir.filePath(QStringLiteral("cat.mdb"));
        DatabasePtr db = Database::create(m_db);
        db->ExecuteScript(QStringLiteral("CREATE TABLE t(Name TEXT); INSERT INTO t VALUES ('A');"));
    }

    void missingFileIsNeverCreated_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("shared read-only") << false << true;
        QTest::newRow("shared writable") << false << false;
        QTest::newRow("exclusive writable") << true << false;
    }
    void missingFileIsNeverCreated()
    {
        QFETCH(bool, exclusive);
        QFETCH(bool, readOnly);
        const QString path = m_dir.filePath(QStringLiteral("absent.mdb"));
        QString message;
        QCOMPARE(failureOf([&] { Database::open(path, exclusive, readOnly); }, &message), 3024);
        QCOMPARE(message, QStringLiteral("Could not find file '%1'.").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    void notADatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("text.mdb"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QString message;
        QCOMPARE(failureOf([&] { Database::open(path, false, true); }, &message), 3343);
        QCOMPARE(message, QStringLiteral("Unrecognized database format '%1'.").arg(QDir::toNativeSeparators(path)));
        // The failed open let go of its lock.
        QCOMPARE(failureOf([&] { QFile::remove(path); Database::open(m_db, true, true)->Close(); }), 0);
    }

    // first holder (in this program or in another one) against a second open
    void exclusiveAgainstShared_data()
    {
        QTest::addColumn<bool>("otherProgram");
        QTest::addColumn<bool>("firstExclusive");
        QTest::addColumn<bool>("secondExclusive");
        QTest::addColumn<int>("expected");
        for (bool other : {false, true}) {
            const char *where = other ? "other program: " : "same program: ";
            QTest::addRow("%sshared, shared", where) << other << false << false << 0;
            QTest::addRow("%sshared, exclusive", where) << other << false << true << 3045;
            QTest::addRow("%sexclusive, shared", where) << other << true << false << 3045;
            QTest::addRow("%sexclusive, exclusive", where) << other << true << true << 3045;
        }
    }
    void exclusiveAgainstShared()
    {
        QFETCH(bool, otherProgram);
        QFETCH(bool, firstExclusive);
        QFETCH(bool, secondExclusive);
        QFETCH(int, expected);
        OtherProgram other;
        DatabasePtr first;
        if (otherProgram)
            QVERIFY(other.start([&] {
                static DatabasePtr held;
                held = Database::open(m_db, firstExclusive, true);
                return true;
            }));
        else
            first = Database::open(m_db, firstExclusive, true);
        QString message;
        QCOMPARE(failureOf([&] { Database::open(m_db, secondExclusive, true); }, &message), expected);
        if (expected)
            QCOMPARE(message, QStringLiteral("Could not use '%1'; file already in use.").arg(m_db));
        // Once the first holder is gone the file can be opened exclusively.
        if (first)
            first->Close();
        other.stop();
        DatabasePtr again = Database::open(m_db, true, false);
        QVERIFY(again->IsOpen());
    }

    void boundParametersStayData()
    {
        DatabasePtr db = Database::open(m_db, false, false);
        const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
        QCOMPARE(db->Execute(QStringLiteral("INSERT INTO t(Name) VALUES (?1)"), {hostile}), 1);
        RecordsetPtr rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM t WHERE Name = ?1"), {hostile});
        QCOMPARE(rs->RecordCount(), 1);
        QCOMPARE(db->Execute(QStringLiteral("DELETE FROM t WHERE Name = ?1"), {hostile}), 1);
        QCOMPARE(failureOf([&] { db->Execute(QStringLiteral("SELECT ?1, ?2"), {1}); }), 3000);
        QCOMPARE(failureOf([&] { db->OpenRecordset(QStringLiteral("SELECT nonsense FROM t")); }), 3000);
    }

    // A query run again is not parsed again: each run takes its own parameters, and a run that
    // failed while binding or stepping leaves the query usable.
    void repeatedQueryTakesNewParameters()
    {
        DatabasePtr db = Database::open(m_db, false, false);
        db->Execute(QStringLiteral("INSERT INTO t(Name) VALUES ('C')"));
        const QString byName = QStringLiteral("SELECT Name FROM t WHERE Name = ?1");
        QCOMPARE(db->OpenRecordset(byName, {"C"})->Field(0), Variant("C"));
        QCOMPARE(db->OpenRecordset(byName, {"A"})->Field(0), Variant("A"));
        QCOMPARE(db->OpenRecordset(byName, {"none"})->RecordCount(), 0);
        QCOMPARE(failureOf([&] { db->OpenRecordset(byName, {}); }), 3000);
        QCOMPARE(db->OpenRecordset(byName, {"C"})->RecordCount(), 1);
        const QString absolute = QStringLiteral("SELECT abs(?1)");
        QCOMPARE(failureOf([&] { db->OpenRecordset(absolute, {std::numeric_limits<qint64>::min()}); }), 3000);
        QCOMPARE(db->OpenRecordset(absolute, {qint64(-5)})->Field(0), Variant(5));
        db->Execute(QStringLiteral("DELETE FROM t WHERE Name = 'C'"));
        // A changed schema prepares the kept query again.
        db->ExecuteScript(QStringLiteral("CREATE TABLE s(Name TEXT); INSERT INTO s VALUES ('S');"));
        const QString all = QStringLiteral("SELECT * FROM s");
        QCOMPARE(db->OpenRecordset(all)->FieldCount(), 1);
        db->ExecuteScript(QStringLiteral("ALTER TABLE s ADD COLUMN Extra TEXT"));
        QCOMPARE(db->OpenRecordset(all)->FieldCount(), 2);
    }

    // An administrator refreshes a catalogue while programs have it open.
    void replacedFileIsFollowed_data()
    {
        QTest::addColumn<bool>("byRename");
        QTest::newRow("copied over it") << false;
        QTest::newRow("renamed into place") << true;
    }
    void replacedFileIsFollowed()
    {
        QFETCH(bool, byRename);
        const QString rows = QStringLiteral("CREATE TABLE t(Name TEXT); INSERT INTO t VALUES ('%1');");
        const QByteArray before = databaseBytes(m_dir.filePath(QStringLiteral("old.tmp")), rows.arg(QStringLiteral("old")));
        const QByteArray after = withCountersOf(
            databaseBytes(m_dir.filePath(QStringLiteral("new.tmp")), rows.arg(QStringLiteral("new"))), before);
        const QString path = m_dir.filePath(QStringLiteral("refreshed.mdb"));
        QVERIFY(writeInPlace(path, before));
        DatabasePtr db = Database::open(path, false, true);
        QCOMPARE(firstName(db), QStringLiteral("old"));
        if (byRename) {
            const QString next = path + QStringLiteral(".next");
            QVERIFY(writeInPlace(next, after));
            QVERIFY(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0);
        } else {
            QVERIFY(writeInPlace(path, after));
        }
        QCOMPARE(firstName(db), QStringLiteral("new"));
        QCOMPARE(firstName(db), QStringLiteral("new"));
        db->Close();
    }

    // A file changed in place while its size and time stayed the same: the call fails on a page
    // that is not what the cached schema expects, the file is opened again and the call repeated.
    void failedCallIsRepeatedOnReopenedFile()
    {
        const QByteArray before = databaseBytes(
            m_dir.filePath(QStringLiteral("old.tmp")),
            QStringLiteral("CREATE TABLE t(Name TEXT); CREATE TABLE w(k PRIMARY KEY) WITHOUT ROWID;"
                           "INSERT INTO t VALUES ('A');"));
        const QByteArray after = withCountersOf(
            databaseBytes(m_dir.filePath(QStringLiteral("new.tmp")),
                          QStringLiteral("CREATE TABLE w(k PRIMARY KEY) WITHOUT ROWID; CREATE TABLE t(Name TEXT);"
                                         "INSERT INTO t VALUES ('B');")),
            before);
        QCOMPARE(after.size(), before.size());
        const QString path = m_dir.filePath(QStringLiteral("patched.mdb"));
        QVERIFY(writeInPlace(path, before));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        DatabasePtr db = Database::open(path, false, true);
        QVERIFY(writeInPlace(path, after));
        const timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        QCOMPARE(firstName(db), QStringLiteral("B"));
        // A file that stays damaged is reported after the one repetition.
        QVERIFY(writeInPlace(path, QByteArray(after.size(), 'x')));
        QCOMPARE(failureOf([&] { firstName(db); }), 3343);
        QVERIFY(writeInPlace(path, before));
        QCOMPARE(firstName(db), QStringLiteral("A"));
        db->Close();
    }

    void readOnlyRefusesWrites()
    {
        DatabasePtr db = Database::open(m_db, false, true);
        QVERIFY(db->IsReadOnly());
        QCOMPARE(failureOf([&] { db->Execute(QStringLiteral("INSERT INTO t VALUES ('B')")); }), 3027);
    }

    void closedDatabaseFails()
    {
        DatabasePtr db = Database::open(m_db, false, true);
        RecordsetPtr rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM t"));
        db->Close();
        QVERIFY(!db->IsOpen());
        QCOMPARE(failureOf([&] { db->OpenRecordset(QStringLiteral("SELECT 1")); }), 3420);
        QCOMPARE(failureOf([&] { db->Execute(QStringLiteral("SELECT 1")); }), 3420);
        QCOMPARE(failureOf([&] { db->handle(); }), 3420);
        QCOMPARE(rs->Field(QStringLiteral("name")), Variant("A"));
        db->Close();
    }

    void workgroup_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << "QV2010.LG" << "QK2010PRG" << "Wq7nBr5K#m4-P-vXaj61" << 0;
        QTest::newRow("user in other case") << "QV2010.LG" << "qk2010prg" << "Wq7nBr5K#m4-P-vXaj61" << 0;
        QTest::newRow("wrong password") << "QV2010.LG" << "QK2010PRG" << "wq7nBr5K#m4-P-vXaj61" << 3029;
        QTest::newRow("empty password") << "QV2010.LG" << "QK2010PRG" << "" << 3029;
        QTest::newRow("unknown user") << "QV2010.LG" << "admin" << "Wq7nBr5K#m4-P-vXaj61" << 3029;
        QTest::newRow("missing file") << "nothere.LG" << "QK2010PRG" << "Wq7nBr5K#m4-P-vXaj61" << 3028;
        QTest::newRow("no file set") << "" << "QK2010PRG" << "Wq7nBr5K#m4-P-vXaj61" << 3028;
    }
    void workgroup()
    {
        QFETCH(QString, file);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, expected);
        const QString lg = m_dir.filePath(QStringLiteral("QV2010.LG"));
        if (!QFile::exists(lg))
            Engine::createWorkgroupFile(lg, QStringLiteral("QK2010PRG"), QStringLiteral("Wq7nBr5K#m4-P-vXaj61"));
        Engine::setSystemDB(file.isEmpty() ? QString() : m_dir.filePath(file));
        WorkspacePtr ws;
        QString message;
        QCOMPARE(failureOf([&] { ws = Workspace::CreateWorkspace(QStringLiteral("ws"), user, password); }, &message),
                 expected);
        if (expected == 3029)
            QCOMPARE(message, QStringLiteral("Not a valid account name or password (workgroup information file '%1').")
                                  .arg(QDir::toNativeSeparators(lg)));
        // The message names the file the program could not use.
        if (expected == 3028 && !file.isEmpty())
            QVERIFY2(message.contains(QDir::toNativeSeparators(m_dir.filePath(file))), qPrintable(message));
        if (ws) {
            QVERIFY(ws->OpenDatabase(m_db, false, true)->IsOpen());
            ws->Close();
            QCOMPARE(failureOf([&] { ws->OpenDatabase(m_db, false, true); }), 3420);
        }
    }
};

QTEST_APPLESS_MAIN(TestDatabase)
#include "tst_database.moc"
