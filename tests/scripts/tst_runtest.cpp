// scripts/run-test.sh, through which CTest runs every test program: a skip is shown as a skip
// (exit 77, CTest's SKIP_RETURN_CODE), never as a pass and never over a failure; where every test
// must run, a skip fails unless it is allowed by name, or by the list of allowed skips where its
// condition holds.
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

class TestRunTest : public QObject
{
    Q_OBJECT
private slots:
    void exitCode_data()
    {
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<QString>("mustRun");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("list");        // the list of allowed skips
        QTest::addColumn<bool>("sanitizer");      // as in the sanitizer build
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString none;
        const QString listed = QStringLiteral("# a comment\n\n"
                                              "sanitizer SampleSuite::skips its pools are the sanitizer's\n"
                                              "not-root SampleSuite::skipsToo only root can\n");
        const bool root = ::geteuid() == 0;
        QTest::newRow("passed") << QStringList{"passes"} << none << none << QString() << false << 0
                                << "PASS   : SampleSuite::passes()";
        QTest::newRow("a skip among passes") << QStringList{"passes", "skips"} << none << none << QString() << false
                                             << 77 << "SKIP   : SampleSuite::skips() cannot run here";
        QTest::newRow("a failure beside a skip") << QStringList{"skips", "fails"} << none << none << QString() << false
                                                 << 1 << "FAIL!  : SampleSuite::fails() a wrong result";
        QTest::newRow("must run: a skip fails") << QStringList{"passes", "skips"} << "1" << none << QString() << false
                                                << 1 << "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skips";
        QTest::newRow("must run: an allowed skip") << QStringList{"skips"} << "1"
                                                   << "Other::skips SampleSuite::skips" << QString() << false << 77
                                                   << "SKIP   : ";
        QTest::newRow("must run: only the one allowed") << QStringList{"skips", "skipsToo"} << "1"
                                                        << "SampleSuite::skips" << QString() << false << 1
                                                        << "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skipsToo";
        QTest::newRow("must run: no prefix of a name") << QStringList{"skipsToo"} << "1" << "SampleSuite::skips"
                                                       << QString() << false << 1 << "SampleSuite::skipsToo";
        QTest::newRow("must run off") << QStringList{"skips"} << "0" << none << QString() << false << 77 << "SKIP   : ";
        // The list of allowed skips: each allowed only where its condition holds.
        QTest::newRow("must run: listed, its condition holds")
            << QStringList{"skips"} << "1" << none << listed << true << 77
            << "SKIP ALLOWED HERE (sanitizer): SampleSuite::skips: its pools are the sanitizer's";
        QTest::newRow("must run: listed, its condition does not hold")
            << QStringList{"skips"} << "1" << none << listed << false << 1
            << "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skips";
        QTest::newRow("must run: listed for users but root")
            << QStringList{"skipsToo"} << "1" << none << listed << false << (root ? 1 : 77)
            << (root ? "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skipsToo" : "SKIP ALLOWED HERE (not-root)");
        QTest::newRow("must run off: listed or not, a skip")
            << QStringList{"skips"} << "0" << none << listed << false << 77 << "SKIP   : ";
    }
    void exitCode()
    {
        QFETCH(QStringList, functions);
        QFETCH(QString, mustRun);
        QFETCH(QString, allowed);
        QFETCH(QString, list);
        QFETCH(bool, sanitizer);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QUARVIK_TESTS_MUST_RUN"));
        env.remove(QStringLiteral("QUARVIK_ALLOWED_SKIPS"));
        env.remove(QStringLiteral("QUARVIK_SANITIZER"));
        if (sanitizer)
            env.insert(QStringLiteral("QUARVIK_SANITIZER"), QStringLiteral("1"));
        QTemporaryFile skips;
        QVERIFY(skips.open());
        skips.write(list.toUtf8());
        skips.close();
        env.insert(QStringLiteral("QUARVIK_SKIPS_FILE"), skips.fileName());
        if (!mustRun.isEmpty())
            env.insert(QStringLiteral("QUARVIK_TESTS_MUST_RUN"), mustRun);
        if (!allowed.isEmpty())
            env.insert(QStringLiteral("QUARVIK_ALLOWED_SKIPS"), allowed);
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("bash"), QStringList{QStringLiteral(QUARVIK_SOURCE_DIR "/scripts/run-test.sh"),
                                                      QStringLiteral(QUARVIK_SAMPLE_SUITE)}
                                              + functions);
        QVERIFY(run.waitForFinished(60000));
        // Kept away from this program's own output, where a line starting "SKIP" would count.
        const QString output = QString::fromUtf8(run.readAll());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == exitCode, qPrintable(QStringLiteral("exit %1, output:\n> %2")
                                                            .arg(run.exitCode())
                                                            .arg(output.split(QLatin1Char('\n')).join(QStringLiteral("\n> ")))));
        QVERIFY2(output.contains(said), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestRunTest)
#include "tst_runtest.moc"
