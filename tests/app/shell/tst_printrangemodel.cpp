#include "app/shell/PrintRangeModel.h"

#include <QTest>

namespace {

// Four entries whose order differs from their insertion: by order they run 6, 7, 5, 8.
std::shared_ptr<ListItemDictionary> entries()
{
    auto list = std::make_shared<ListItemDictionary>();
    const std::pair<const char *, int> rows[] = {{"5", 3}, {"6", 1}, {"7", 2}, {"8", 4}};
    for (const auto &[id, order] : rows) {
        auto item = std::make_shared<ListItem>();
        item->setId(QString::fromLatin1(id));
        item->setDesignation(QStringLiteral("entry ") + QString::fromLatin1(id));
        item->setOrder(order);
        list->addKeyed(QString::fromLatin1(id), item);
    }
    return list;
}

std::shared_ptr<ListItemDictionary> chosen(const QString &ids)
{
    auto list = std::make_shared<ListItemDictionary>();
    for (const QString &id : ids.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        auto item = std::make_shared<ListItem>();
        item->setId(id);
        list->addKeyed(id, item);
    }
    return list;
}

QString joined(const QStringList &ids) { return ids.join(QLatin1Char(' ')); }

} // namespace

class TestPrintRangeModel : public QObject
{
    Q_OBJECT
private slots:
    void lists_data()
    {
        QTest::addColumn<QString>("chosen");
        // Moves "0:6,5" (from list 0, these ids), separated by ";".
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("notPrinted");
        QTest::addColumn<QString>("printed");

        QTest::newRow("nothing chosen: all in list 0 by order") << "" << "" << "6 7 5 8" << "";
        QTest::newRow("split by the caller's items") << "8 7" << "" << "6 5" << "7 8";
        QTest::newRow("a chosen id that is no entry") << "99 5" << "" << "6 7 8" << "5";
        QTest::newRow("moved over, sorted by order") << "" << "0:8,6" << "7 5" << "6 8";
        QTest::newRow("moved into a filled list") << "7" << "0:5,6" << "8" << "6 7 5";
        QTest::newRow("an unknown id ends the move") << "" << "0:99,7" << "6 5 8" << "7";
        QTest::newRow("an id of the other list stays") << "7" << "0:7" << "6 5 8" << "7";
        QTest::newRow("the same id twice moves once") << "" << "0:5,5" << "6 7 8" << "5";
        QTest::newRow("three there and back") << "8" << "0:6,7,5;1:6,7,5" << "6 7 5" << "8";
        QTest::newRow("everything back") << "5 6" << "1:5,6" << "6 7 5 8" << "";
        QTest::newRow("an empty selection moves nothing") << "5" << "0:;1:" << "6 7 8" << "5";
    }
    void lists()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, moves);
        PrintRangeModel model(*entries(), *::chosen(chosen));
        for (const QString &move : moves.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = move.split(QLatin1Char(':'));
            model.move(parts.at(0).toInt(), parts.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts));
        }
        QTEST(joined(model.ids(PrintRangeModel::NotPrinted)), "notPrinted");
        QTEST(joined(model.ids(PrintRangeModel::Printed)), "printed");
        QCOMPARE(model.items(0).size() + model.items(1).size(), 4);
    }

    void confirm_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");

        QTest::newRow("all: an empty selection") << "5 6" << true << true << "";
        QTest::newRow("all with nothing chosen") << "" << true << true << "";
        QTest::newRow("the chosen entries in their order") << "5 6" << false << true << "6 5";
        QTest::newRow("nothing chosen is refused") << "" << false << false << "";
        QTest::newRow("only unknown ids chosen is refused") << "99" << false << false << "";
    }
    void confirm()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, all);
        const PrintRangeModel model(*entries(), *::chosen(chosen));
        const auto result = model.confirm(all);
        QTEST(result.has_value(), "ok");
        QStringList ids;
        if (result) {
            for (const ListItemPtr &item : **result)
                ids << item->Id().toString();
        }
        QTEST(joined(ids), "result");
    }
};

QTEST_APPLESS_MAIN(TestPrintRangeModel)
#include "tst_printrangemodel.moc"
