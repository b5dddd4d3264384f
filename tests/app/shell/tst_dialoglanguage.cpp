#include "app/shell/DialogLanguage.h"
#include "platform/common/LanguageClass.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

class TestDialogLanguage : public QObject
{
    Q_OBJECT
private slots:
    void eventsReachEveryListenerBeforeTheCallReturns()
    {
        DialogLanguage holder;
        holder.setLanguage(0);
        QStringList log;
        // Two pages: one keeps its selection before the switch, both re-read after it.
        connect(&holder, &DialogLanguage::BeforeLanguageChange, this,
                [&] { log << QStringLiteral("page1 before %1").arg(holder.Language()); });
        connect(&holder, &DialogLanguage::BeforeLanguageChange, this,
                [&] { log << QStringLiteral("page2 before %1").arg(holder.Language()); });
        connect(&holder, &DialogLanguage::AfterLanguageChange, this,
                [&] { log << QStringLiteral("page1 after %1").arg(holder.Language()); });
        connect(&holder, &DialogLanguage::AfterLanguageChange, this,
                [&] { log << QStringLiteral("page2 after %1").arg(holder.Language()); });

        holder.ExecBeforeLanguageChange();
        QCOMPARE(log, (QStringList{QStringLiteral("page1 before 0"), QStringLiteral("page2 before 0")}));
        holder.setLanguage(2);
        holder.ExecAfterLanguageChange();
        QCOMPARE(log, (QStringList{QStringLiteral("page1 before 0"), QStringLiteral("page2 before 0"),
                                   QStringLiteral("page1 after 2"), QStringLiteral("page2 after 2")}));
    }

    void eachCallRaisesOnlyItsOwnEvent()
    {
        DialogLanguage holder;
        QSignalSpy before(&holder, &DialogLanguage::BeforeLanguageChange);
        QSignalSpy after(&holder, &DialogLanguage::AfterLanguageChange);
        holder.ExecAfterLanguageChange();
        QCOMPARE(before.count(), 0);
        QCOMPARE(after.count(), 1);
        holder.ExecBeforeLanguageChange();
        QCOMPARE(before.count(), 1);
        QCOMPARE(after.count(), 1);
    }

    void withoutListenersNothingHappens()
    {
        DialogLanguage holder;
        holder.ExecBeforeLanguageChange();
        holder.ExecAfterLanguageChange();
        QCOMPARE(holder.Language(), 0);
        QVERIFY(!holder.LanguageClass());
    }

    void languageIsStoredAsGiven_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("own language file") << 3;
        QTest::newRow("above the menu") << 4;
        QTest::newRow("negative") << -1;
    }
    void languageIsStoredAsGiven()
    {
        QFETCH(int, language);
        DialogLanguage holder;
        holder.setLanguage(language);
        QCOMPARE(holder.Language(), language);
    }

    void languageObjectIsShared()
    {
        auto language = std::make_shared<LanguageClass>();
        DialogLanguage holder;
        holder.setLanguageClass(language);
        QCOMPARE(holder.LanguageClass().get(), language.get());
        // A switch made through one holder is what every holder sees.
        holder.LanguageClass()->setLanguage(1);
        QCOMPARE(language->Language(), 1);
    }
};

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
