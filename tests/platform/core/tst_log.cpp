#include "platform/core/Failure.h"
#include "platform/core/Log.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <stdexcept>

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

Q_LOGGING_CATEGORY(lcTest, "quarvik.test")

// A failure passed over leaves one warning that names what failed and where; a step that runs
// through leaves none.
class tst_Log : public QObject
{
    Q_OBJECT
private slots:
    void passedOverFailureIsLogged_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("failure with place") << Thrower([] {
            throw Failure(3024, QStringLiteral("Could not find file 'x.mdb'."), QStringLiteral("Material"),
                          QStringLiteral("Load"));
        }) << QStringLiteral("tst_log\\.cpp:\\d+ .*passed over: 3024 Could not find file 'x\\.mdb'\\. \\(Material\\.Load\\)$");
        QTest::newRow("failure without place")
            << Thrower([] { throw Failure(13, QStringLiteral("Type mismatch")); })
            << QStringLiteral("passed over: 13 Type mismatch$");
        QTest::newRow("standard exception")
            << Thrower([] { throw std::runtime_error("disk full"); }) << QStringLiteral("passed over: disk full$");
        QTest::newRow("anything else") << Thrower([] { throw 42; }) << QStringLiteral("passed over: unknown failure$");
    }

    void passedOverFailureIsLogged()
    {
        QFETCH(Thrower, thrower);
        QFETCH(QString, pattern);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
        bool after = false;
        QVERIFY(!Log::attempt(lcTest(), [&] {
            thrower();
            after = true;
        }));
        QVERIFY(!after);
    }

    void ignoredInsideCatchIsLogged()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tst_log\\.cpp:\\d+ .*passed over: gone$")));
        try {
            throw std::runtime_error("gone");
        } catch (...) {
            Log::ignored(lcTest());
        }
    }

    void stepThatRunsThroughLeavesNoWarning()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        int runs = 0;
        QVERIFY(Log::attempt(lcTest(), [&] { ++runs; }));
        QCOMPARE(runs, 1);
    }

    void switchedOffCategoryStaysQuiet()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quarvik.test.warning=false"));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!Log::attempt(lcTest(), [] { throw std::runtime_error("quiet"); }));
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_GUILESS_MAIN(tst_Log)
#include "tst_log.moc"
