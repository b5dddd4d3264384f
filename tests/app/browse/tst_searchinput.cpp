// What Enter in the search box does with a text, and how the list finds the text it positions on.
#include "BrowseFixtures.h"

#include "app/browse/DesignationFinder.h"
#include "app/browse/SearchInput.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/service/MaterialManager.h"

#include <QtTest>

#include <cstdio>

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

    // A list in search order is searched by halves; every text must land on the row the walk
    // over all rows finds, also where wildcards after the beginning skip rows sharing it.
    void finderAgreesWithWalk_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byHalves");
        QTest::addColumn<int>("row");
        const QStringList sorted{QStringLiteral("1.4021"),  QStringLiteral("1.4301"),  QStringLiteral("1.4307"),
                                 QStringLiteral("C45"),     QStringLiteral("C45E"),    QStringLiteral("C45R"),
                                 QStringLiteral("GROSS"),   QStringLiteral("O'NEIL"),  QStringLiteral("X5CRNI18-10"),
                                 QStringLiteral("X5CRNIMO17-12-2"), QStringLiteral("Z'X"), QStringLiteral("ÄRA"),
                                 QStringLiteral("ÖL")};
        QTest::newRow("first row") << sorted << "1" << true << 0;
        QTest::newRow("middle row") << sorted << "c45" << true << 3;
        QTest::newRow("whole text") << sorted << "C45R" << true << 5;
        QTest::newRow("last row") << sorted << "öl" << true << 12;
        QTest::newRow("umlaut in lower case") << sorted << "ära" << true << 11;
        QTest::newRow("sharp s as its search form") << sorted << "groß" << true << 6;
        QTest::newRow("wildcard skips rows of the run") << sorted << "C4#R" << true << 5;
        QTest::newRow("no row of the run matches") << sorted << "C45?R" << true << -1;
        QTest::newRow("question mark after the beginning") << sorted << "C45?" << true << 4;
        QTest::newRow("digit wildcard after the beginning") << sorted << "1.43#7" << true << 2;
        QTest::newRow("set after the beginning") << sorted << "C45[R-Z]" << true << 5;
        QTest::newRow("star inside") << sorted << "X5*MO" << true << 9;
        QTest::newRow("apostrophe") << sorted << "Z'" << true << 10;
        QTest::newRow("beginning before every row") << sorted << "0" << true << -1;
        QTest::newRow("beginning between rows") << sorted << "D" << true << -1;
        QTest::newRow("beginning after every row") << sorted << "ZZZ" << true << -1;
        QTest::newRow("longer than every row") << sorted << "C45EX" << true << -1;
        QTest::newRow("leading wildcard walks") << sorted << "*NI" << true << 8;
        QTest::newRow("empty text") << sorted << "" << true << 0;
        QTest::newRow("unclosed bracket is literal") << sorted << "[" << true << -1;
        const QStringList unsorted{QStringLiteral("X5CRNI18-10"), QStringLiteral("C45"), QStringLiteral("C45E")};
        QTest::newRow("list out of order is walked") << unsorted << "C45" << false << 1;
        const QStringList lower{QStringLiteral("C45"), QStringLiteral("c45e"), QStringLiteral("C45R")};
        QTest::newRow("lower-case rows are walked") << lower << "C45E" << false << 1;
        const QStringList withNull{QStringLiteral("C45"), QString(), QStringLiteral("C45R")};
        QTest::newRow("a Null row is walked") << withNull << "C45R" << false << 2;
    }
    void finderAgreesWithWalk()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, text);
        QFETCH(bool, byHalves);
        QFETCH(int, row);
        QList<QList<Variant>> rows;
        for (const QString &s : list)
            rows.append({s.isNull() ? Variant::null() : Variant(s)});
        const RecordsetPtr rec = Recordset::fromRows({QStringLiteral("SuchBezeichnung")}, rows);
        DesignationFinder::Finder finder(rec, 0);
        QCOMPARE(finder.searchesByHalves(), byHalves);
        QCOMPARE(finder.findFirstBeginning(text), row);
        QCOMPARE(DesignationFinder::findFirstBeginning(*rec, 0, text), row);
    }

    // The finder answers only for the list it was made for.
    void finderBelongsToItsList()
    {
        const RecordsetPtr rec = Recordset::fromRows({QStringLiteral("SuchBezeichnung")}, {{QStringLiteral("C45")}});
        const DesignationFinder::Finder finder(rec, 0);
        QVERIFY(finder.isFor(rec, 0));
        QVERIFY(!finder.isFor(rec, 1));
        const RecordsetPtr other = Recordset::fromRows({QStringLiteral("SuchBezeichnung")}, {{QStringLiteral("C45")}});
        QVERIFY(!finder.isFor(other, 0));
    }

    // The whole list read from a filter file while the rest of it is still being read (nobody asked
    // for it): positioned on the row the walk over every row finds, its cells shown, and, numbered
    // as the builder numbers it, answered by the file's index without waiting for the rest. With a
    // number left out, or after the catalogue was replaced, the list positions once its rows are in.
    void positionedWhileTheListIsRead_data()
    {
        QTest::addColumn<bool>("gap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromIndex");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("first row") << false << "a" << true << false;
        QTest::newRow("far row") << false << "r2345" << true << false;
        QTest::newRow("wildcard after the beginning") << false << "r29?7" << true << false;
        QTest::newRow("beginning no row has") << false << "q" << true << false;
        QTest::newRow("leading wildcard waits") << false << "*777" << false << false;
        QTest::newRow("far row, a number left out") << true << "r2345" << false << false;
        QTest::newRow("far row, the catalogue replaced") << false << "r2345" << false << true;
    }
    void positionedWhileTheListIsRead()
    {
        QFETCH(bool, gap);
        QFETCH(QString, text);
        QFETCH(bool, fromIndex);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Filter.mdb"));
        BrowseFixtures::writeSearchList(path, 6000, gap);
        const DatabasePtr db = Database::open(path, false, true);
        const RecordsetPtr plain = db->OpenRecordset(
            MaterialManager::buildQuery(-1, -1, -1, -1, -1, true, true, true, QString()).sql);
        MaterialManager manager;
        const RecordsetPtr rec = manager.GetMaterials(db, -1, -1, -1, -1, -1, true, true, true, QString());
        QVERIFY(rec);
        QCOMPARE(rec->RecordCount(), plain->RecordCount());
        QVERIFY(rec->beingRead());
        if (replaced) {
            // A new edition renamed into place, every designation another.
            const QString next = dir.filePath(QStringLiteral("Filter.new"));
            BrowseFixtures::writeSearchList(next, 6000);
            Database::open(next, false, false)->Execute(QStringLiteral("UPDATE tabSuchliste SET Bezeichnung = 'N' || Bezeichnung"));
            QVERIFY(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0);
        }

        const int search = rec->FieldIndex(QStringLiteral("SuchBezeichnung"));
        const int designation = rec->FieldIndex(QStringLiteral("Bezeichnung"));
        const qint32 expected = DesignationFinder::findFirstBeginning(*plain, search, text);
        DesignationFinder::Finder finder(rec, search);
        QCOMPARE(finder.findFirstBeginning(text), expected);
        for (qint32 row = std::max(0, expected); row < std::min(expected + 60, plain->RecordCount()); ++row)
            QCOMPARE(rec->value(row, designation), plain->value(row, designation));
        QCOMPARE(rec->beingRead(), fromIndex);
        QCOMPARE(rec->value(rec->RecordCount() - 1, designation), plain->value(plain->RecordCount() - 1, designation));
    }
};

QTEST_APPLESS_MAIN(TestSearchInput)
#include "tst_searchinput.moc"
