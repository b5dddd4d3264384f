// scripts/run-test.sh, through which CTest runs every test program: a skip is shown as a skip
// (exit 77, CTest's SKIP_RETURN_CODE), never as a pass and never over a failure; where every test
// must run, a skip fails unless it is allowed by name.
#include <QProcess>
#include <QTest>

class TestRunTest : public QObject
{
    Q_OBJECT
private slots:
    void exitCode_data()
    {
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<QString>("mustRun");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString none;
        QTest::newRow("passed") << QStringList{"passes"} << none << none << 0 << "PASS   : SampleSuite::passes()";
        QTest::newRow("a skip among passes") << QStringList{"passes", "skips"} << none << none << 77
                                             << "SKIP   : SampleSuite::skips() cannot run here";
        QTest::newRow("a failure beside a skip") << QStringList{"skips", "fails"} << none << none << 1
                                                 << "FAIL!  : SampleSuite::fails() a wrong result";
        QTest::newRow("must run: a skip fails") << QStringList{"passes", "skips"} << "1" << none << 1
                                                << "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skips";
        QTest::newRow("must run: an allowed skip") << QStringList{"skips"} << "1"
                                                   << "Other::skips SampleSuite::skips" << 77 << "SKIP   : ";
        QTest::newRow("must run: only the one allowed") << QStringList{"skips", "skipsToo"} << "1"
                                                        << "SampleSuite::skips" << 1
                                                        << "must run (QUARVIK_TESTS_MUST_RUN=1): SampleSuite::skipsToo";
        QTest::newRow("must run: no prefix of a name") << QStringList{"skipsToo"} << "1" << "SampleSuite::skips" << 1
                                                       << "SampleSuite::skipsToo";
        QTest::newRow("must run off") << QStringList{"skips"} << "0" << none << 77 << "SKIP   : ";
    }
    void exitCode()
    {
        QFETCH(QStringList, functions);
        QFETCH(QString, mustRun);
        QFETCH(QString, allowed);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QUARVIK_TESTS_MUST_RUN"));
        env.remove(QStringLiteral("QUARVIK_ALLOWED_SKIPS"));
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
