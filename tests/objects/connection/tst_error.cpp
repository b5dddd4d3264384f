#include "objects/connection/Error.h"
#include "objects/connection/GlobalFunctions.h"
#include "platform/core/Failure.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(Variant)

class TestError : public QObject
{
    Q_OBJECT
private slots:
    void freshRecordIsEmpty()
    {
        const Error e;
        QCOMPARE(e.Number(), 0);
        QVERIFY(e.Modul().isEmpty() && e.Procedure().isEmpty() && e.Description().isEmpty());
    }

    // Filling takes number and message from the failure, place from the trapping procedure.
    void fillAtFailure()
    {
        auto e = std::make_shared<Error>();
        e->fill(Failure(3024, QStringLiteral("Could not find file 'x'."), QStringLiteral("Database"),
                        QStringLiteral("open")),
                QStringLiteral("Connection"), QStringLiteral("connectDB"));
        QCOMPARE(e->Number(), 3024);
        QCOMPARE(e->Description(), QStringLiteral("Could not find file 'x'."));
        QCOMPARE(e->Modul(), QStringLiteral("Connection"));
        QCOMPARE(e->Procedure(), QStringLiteral("connectDB"));
    }

    // Copying keeps the place where the failure arose and replaces all four fields.
    void copy()
    {
        ExceptionInfo info{-2147217900, QStringLiteral("CountryManager"), QStringLiteral("GetCountries"),
                           QStringLiteral("no such table")};
        Error target;
        target.fill(1, QStringLiteral("old"), QStringLiteral("Old"), QStringLiteral("old"));
        target.copyFrom(info);
        QCOMPARE(target.Number(), -2147217900);
        QCOMPARE(target.Modul(), QStringLiteral("CountryManager"));
        QCOMPARE(target.Procedure(), QStringLiteral("GetCountries"));
        QCOMPARE(target.Description(), QStringLiteral("no such table"));
        Error second;
        second.copyFrom(target);
        QCOMPARE(second.Number(), target.Number());
        QCOMPARE(second.Modul() + second.Procedure() + second.Description(),
                 target.Modul() + target.Procedure() + target.Description());
        second.copyFrom(Error());
        QCOMPARE(second.Number(), 0);
        QVERIFY(second.Description().isEmpty());
    }

    void cvarstr_data()
    {
        QTest::addColumn<Variant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << Variant::null() << "";
        QTest::newRow("empty variant") << Variant() << "";
        QTest::newRow("empty text") << Variant("") << "";
        QTest::newRow("blanks around") << Variant("  abc  ") << "abc";
        QTest::newRow("blanks only") << Variant("   ") << "";
        QTest::newRow("inner blanks kept") << Variant(" a  b ") << "a  b";
        QTest::newRow("tab kept") << Variant("\tx ") << "\tx";
        QTest::newRow("integer") << Variant(12) << "12";
        QTest::newRow("negative") << Variant(qint64(-7)) << "-7";
        QTest::newRow("double") << Variant(0.5) << "0.5";
        QTest::newRow("boolean") << Variant(true) << "True";
    }
    void cvarstr()
    {
        QFETCH(Variant, value);
        QFETCH(QString, expected);
        QCOMPARE(GlobalFunctions::CVarStr(value), expected);
    }

    void cvarstrUsesSystemSeparator()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(GlobalFunctions::CVarStr(Variant(1.25)), QStringLiteral("1,25"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_APPLESS_MAIN(TestError)
#include "tst_error.moc"
