// What Enter in the search box does with a text, and how the list finds the text it positions on.
#include "app/browse/DesignationFinder.h"
#include "app/browse/SearchInput.h"
#include "platform/dao/Recordset.h"

#include <QtTest>

Q_DECLARE_METATYPE(SearchInput::Action)

class TestSearchInput : public QObject
{
    Q_OBJECT
private slots:
    void classify_data()
    {
        using A = SearchInput::Action;
        QTest::addColumn<QString>("text");
        QTest::addColumn<A>("action");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("empty box: full list") << "" << A::ShowFullList << "";
        QTest::newRow("blanks alone position") << "  " << A::Position << "";
        QTest::newRow("plain text positions") << "x12cr" << A::Position << "";
        QTest::newRow("material number positions") << "1.4301" << A::Position << "";
        QTest::newRow("apostrophe is plain text") << "O'Neil" << A::Position << "";
        QTest::newRow("blanks removed, star appended") << "x 12 cr?" << A::Query << "x12cr?*";
        QTest::newRow("tab and line break around a pattern") << "\t1.43?1 \n" << A::Query << "1.43?1*";
        QTest::newRow("star alone kept as typed") << "*13" << A::Query << "*13";
        QTest::newRow("trailing star kept") << "x5cr*" << A::Query << "x5cr*";
        QTest::newRow("bracket with star kept") << "1.4[0-5]*" << A::Query << "1.4[0-5]*";
        QTest::newRow("digit wildcard gets star") << "1.4#01" << A::Query << "1.4#01*";
        QTest::newRow("closing bracket alone") << "1.4]0" << A::Query << "1.4]0*";
        QTest::newRow("apostrophe in a pattern") << "d'x*" << A::Query << "d'x*";
        QTest::newRow("closing before opening") << "1.4]0[" << A::Ignore << "";
        QTest::newRow("unclosed bracket") << "1.4[0" << A::Ignore << "";
        QTest::newRow("unclosed bracket with star") << "1.4[0*" << A::Ignore << "";
    }
    void classify()
    {
        QFETCH(QString, text);
        QFETCH(SearchInput::Action, action);
        QFETCH(QString, pattern);
        const SearchInput::Classified c = SearchInput::classify(text);
        QCOMPARE(c.action, action);
        QCOMPARE(c.pattern, pattern);
    }

    // The list positions on the first row whose search form begins with the text, regardless of
    // case, with wildcards acting and apostrophes ordinary.
    void findFirstBeginning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("exact prefix") << "X5CR" << 2;
        QTest::newRow("lower case") << "x5crni18" << 2;
        QTest::newRow("whole text") << "X5CRNI18-10" << 2;
        QTest::newRow("empty finds the first row") << "" << 0;
        QTest::newRow("apostrophe") << "O'N" << 4;
        QTest::newRow("question mark") << "1.43?1" << 1;
        QTest::newRow("digit wildcard") << "1.#" << 0;
        QTest::newRow("no match") << "ZZ" << -1;
        QTest::newRow("later row than an earlier null") << "Z'" << 5;
    }
    void findFirstBeginning()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        const auto rec = Recordset::fromRows({QStringLiteral("SuchBezeichnung")},
                                             {{QStringLiteral("1.4021")},
                                              {QStringLiteral("1.4301")},
                                              {QStringLiteral("X5CRNI18-10")},
                                              {Variant::null()},
                                              {QStringLiteral("O'NEIL")},
                                              {QStringLiteral("Z'X")}});
        QCOMPARE(DesignationFinder::findFirstBeginning(*rec, 0, text), row);
    }
};

QTEST_APPLESS_MAIN(TestSearchInput)
#include "tst_searchinput.moc"
