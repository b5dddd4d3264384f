// The test program that tst_runtest runs through scripts/run-test.sh: each function ends one way.
#include <QTest>

class SampleSuite : public QObject
{
    Q_OBJECT
private slots:
    void passes() { QVERIFY(true); }
    void skips() { QSKIP("cannot run here"); }
    void skipsToo() { QSKIP("cannot run here either"); }
    void fails() { QFAIL("a wrong result"); }
};

QTEST_GUILESS_MAIN(SampleSuite)
#include "sample_suite.moc"
