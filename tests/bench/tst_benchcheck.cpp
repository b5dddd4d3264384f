// The checks every benchmark makes before its figures count: rows that differ from the floor's
// fail the benchmark's exit status, and a catalogue held by another program is named up front.
#include "bench/BenchCommon.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::vector<qint64>)

class tst_BenchCheck : public QObject
{
    Q_OBJECT

private slots:
    void tally_data()
    {
        QTest::addColumn<QList<bool>>("checks");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no check") << QList<bool>{} << 0 << 0;
        QTest::newRow("all the same") << QList<bool>{true, true, true} << 0 << 0;
        QTest::newRow("one differs among the same") << QList<bool>{true, false, true} << 1 << 1;
        QTest::newRow("each differs") << QList<bool>{false, false} << 2 << 1;
    }
    void tally()
    {
        QFETCH(QList<bool>, checks);
        QFETCH(int, failures);
        QFETCH(int, exitCode);
        BenchCheck::Tally tally;
        QString text;
        QTextStream out(&text);
        for (const bool same : checks)
            QCOMPARE(tally.check(same, QStringLiteral("count"), out), same);
        QCOMPARE(tally.failures(), failures);
        QCOMPARE(tally.exitCode(), exitCode);
        QCOMPARE(text.count(QStringLiteral("NOT THE SAME COUNT")), failures);
    }

    void sameSet_data()
    {
        QTest::addColumn<std::vector<qint64>>("keys");
        QTest::addColumn<std::vector<qint64>>("floorKeys");
        QTest::addColumn<bool>("same");
        QTest::newRow("both empty") << std::vector<qint64>{} << std::vector<qint64>{} << true;
        QTest::newRow("another order") << std::vector<qint64>{3, 1, 2} << std::vector<qint64>{1, 2, 3} << true;
        QTest::newRow("one missing") << std::vector<qint64>{3, 1} << std::vector<qint64>{1, 2, 3} << false;
        QTest::newRow("as many, one other") << std::vector<qint64>{3, 1, 4} << std::vector<qint64>{1, 2, 3} << false;
        QTest::newRow("a key twice for two") << std::vector<qint64>{1, 1, 2} << std::vector<qint64>{1, 2, 2} << false;
    }
    void sameSet()
    {
        QFETCH(std::vector<qint64>, keys);
        QFETCH(std::vector<qint64>, floorKeys);
        QFETCH(bool, same);
        QCOMPARE(BenchCheck::sameSet(keys, floorKeys), same);
    }

    // What the benchmarks print beside each figure fails the process's exit status on a different
    // count, and only then.
    void versusFloorFailsTheBenchmark()
    {
        QCOMPARE(BenchCommon::exitCode(), 0);
        QVERIFY(BenchCommon::versusFloor(10, 61791, 5, 61791).contains(QStringLiteral("same count")));
        QCOMPARE(BenchCommon::exitCode(), 0);
        QVERIFY(BenchCommon::versusFloor(10, 61791, 5, 61790).contains(QStringLiteral("NOT THE SAME COUNT")));
        QVERIFY(BenchCommon::exitCode() != 0);
    }

    // A floor's SQLite that fails stops the benchmark with status 1, whether the file does not
    // open, the statement does not prepare or a step ends in an error: a floor that read nothing
    // must not stand beside a program that found nothing. (In a process of its own: it ends.)
    void floorFailureStopsTheBenchmark_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("status");
        QTest::newRow("a query that runs") << "" << "SELECT 1 UNION ALL SELECT 2" << 0;
        QTest::newRow("a file that does not open") << "missing/Quarvik.MDB" << "SELECT 1" << 1;
        QTest::newRow("a statement that does not prepare") << "" << "SELECT Bezeichnung FROM tabNirgends" << 1;
        QTest::newRow("a step that ends in an error") << "" << "SELECT 1 UNION ALL SELECT abs(-9223372036854775807 - 1)"
                                                      << 1;
    }
    void floorFailureStopsTheBenchmark()
    {
        QFETCH(QString, file);
        QFETCH(QString, sql);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(file.isEmpty() ? QStringLiteral("floor.db") : file);
        if (file.isEmpty()) {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        BenchCommon::out().flush();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            sqlite3 *db = BenchCommon::openReadOnly(path);
            const qint64 rows = BenchCommon::sqliteRows(db, sql);
            sqlite3_close(db);
            ::_exit(rows == 2 ? 0 : 2);
        }
        int wstatus = 0;
        QCOMPARE(::waitpid(child, &wstatus, 0), child);
        QVERIFY(WIFEXITED(wstatus));
        QCOMPARE(WEXITSTATUS(wstatus), status);
    }

    // Each figure is timed as often as the benchmark says, unless QUARVIK_BENCH_RUNS says
    // otherwise (CTest runs each benchmark once).
    void repetitions_data()
    {
        QTest::addColumn<QByteArray>("runs");
        QTest::addColumn<int>("timed");
        QTest::newRow("not set") << QByteArray() << 7;
        QTest::newRow("once") << QByteArray("1") << 1;
        QTest::newRow("three times") << QByteArray("3") << 3;
        QTest::newRow("no number") << QByteArray("x") << 7;
        QTest::newRow("none") << QByteArray("0") << 7;
    }
    void repetitions()
    {
        QFETCH(QByteArray, runs);
        QFETCH(int, timed);
        if (runs.isNull())
            qunsetenv("QUARVIK_BENCH_RUNS");
        else
            qputenv("QUARVIK_BENCH_RUNS", runs);
        int calls = 0;
        const std::vector<double> ms = BenchCommon::timeRuns(7, [&calls] { ++calls; });
        qunsetenv("QUARVIK_BENCH_RUNS");
        QCOMPARE(calls, timed);
        QCOMPARE(int(ms.size()), timed);
    }

    // Install mode 1: another program holds a database of the catalogue for itself. The benchmark
    // says so before it starts and gets no folder to work on.
    void heldCatalogue_data()
    {
        QTest::addColumn<QStringList>("held");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("the catalogue") << QStringList{QStringLiteral("Quarvik.MDB")};
        QTest::newRow("the filter database") << QStringList{QStringLiteral("Filter.mdb")};
        QTest::newRow("both") << QStringList{QStringLiteral("Quarvik.MDB"), QStringLiteral("Filter.mdb")};
    }
    void heldCatalogue()
    {
        QFETCH(QStringList, held);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        for (const char *name : {"Quarvik.MDB", "Filter.mdb"}) {
            QFile file(folder + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Held as another program holds it: a lock of its own on the file, outside this process's
        // table of locks.
        std::vector<int> locks;
        for (const QString &name : held) {
            const int fd = ::open(QFile::encodeName(folder + name).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
            locks.push_back(fd);
        }
        QString text;
        QTextStream out(&text);
        const bool free = BenchCheck::catalogueFree(folder, out);
        const QString folderGiven = BenchCommon::largeCatalogue(folder);
        for (const int fd : locks)
            ::close(fd);

        QCOMPARE(free, held.isEmpty());
        QCOMPARE(folderGiven.isEmpty(), !held.isEmpty());
        for (const QString &name : held)
            QVERIFY2(text.contains(folder + name), qPrintable(text));
        if (!held.isEmpty())
            QVERIFY2(text.contains(QStringLiteral("install mode 1")), qPrintable(text));
        else
            QVERIFY(text.isEmpty());
        // Released, the catalogue is free again and no lock of the check stays behind.
        QVERIFY(BenchCheck::catalogueFree(folder, out));
        const int fd = ::open(QFile::encodeName(folder + QStringLiteral("Quarvik.MDB")).constData(), O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        ::close(fd);
    }
};

QTEST_GUILESS_MAIN(tst_BenchCheck)
#include "tst_benchcheck.moc"
