// bench_combination [data-folder]: times the result-combination window over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): two results of
// 100,000 designation occurrences per 100,000 steels of the catalogue, half of them shared, from the
// combine button to the first page drawn, and the library's Build alone, each beside the floor: the
// same join as a merge of two plain vectors of the rows in key order.
#include "BenchCommon.h"
#include "app/combination/frmErgebniskombination.h"
#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/CombinationResultList.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace BenchCommon;

const char *const Part = "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, "
                         "v.Id_Land FROM tabStahlbezVorkommen v JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
                         "ORDER BY v.Id_StahlbezVorkommen LIMIT %1 OFFSET %2";

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QString folder = largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    const DatabasePtr db = openShared(folder + QStringLiteral("Quarvik.MDB"));
    if (!db)
        return 1;
    const QString part = QString::fromLatin1(Part);
    // Results that grow with the catalogue, so that each scale is its own work.
    const RecordsetPtr steels = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM tabStahl"));
    const qint64 size = std::max<qint64>(1, (steels->value(0, 0).toLongLong() + 50000) / 100000) * 100000;
    const RecordsetPtr first = db->OpenRecordset(part.arg(size).arg(0));
    const RecordsetPtr second = db->OpenRecordset(part.arg(size).arg(size / 2));
    out() << "results of " << first->RecordCount() << " and " << second->RecordCount() << " rows" << Qt::endl;

    auto builder = std::make_shared<CombinationResultBuilder>();
    frmErgebniskombination window;
    window.setCombinationResultBuilder(builder);
    window.resize(400, 600);
    window.show();
    QCoreApplication::processEvents();

    const int runs = 7;
    qint64 shown = 0;
    const double windowMs = medianMs(runs, [&] {
        // A new result withdraws the ticks, so every run combines afresh.
        builder->SetDesignationResultSet(first, true);
        builder->SetCompositionResultSet(second, true);
        window.choice(0)->setChecked(true);
        window.choice(1)->setChecked(true);
        window.combineButton()->click();
        window.grid()->repaint();
        shown = window.grid()->Rows() - window.grid()->FixedRows();
    });
    qint64 built = 0;
    const double buildMs = medianMs(runs, [&] {
        CombinationResultBuilder b;
        b.SetDesignationResultSet(first, true);
        b.SetCompositionResultSet(second, true);
        b.setIncludeDesignation(true);
        b.setIncludeComposition(true);
        built = b.Build()->Count();
    });
    // The floor: the same join over the two results held as plain vectors of their rows (the
    // columns the list shows, the designation as its bytes), made once as the results are: both
    // come in key order, so one merge walks them side by side.
    struct Row
    {
        qint64 steel, designation, occurrence;
        std::string text;
        qint64 order, country;
    };
    auto plainRows = [](const Recordset &rs) {
        std::vector<Row> rows;
        rows.reserve(size_t(rs.RecordCount()));
        const int key = rs.FieldIndex(QStringLiteral("Id_StahlbezVorkommen"));
        for (qint32 r = 0; r < rs.RecordCount(); ++r) {
            std::string_view text;
            rs.textUtf8(r, 3, text);
            rows.push_back({rs.value(r, 0).toLongLong(), rs.value(r, 1).toLongLong(), rs.value(r, key).toLongLong(),
                            std::string(text), rs.value(r, 4).toLongLong(), rs.value(r, 5).toLongLong()});
        }
        return rows;
    };
    const std::vector<Row> firstRows = plainRows(*first);
    const std::vector<Row> secondRows = plainRows(*second);
    bool inKeyOrder = true;
    for (const std::vector<Row> *rows : {&firstRows, &secondRows}) {
        for (size_t i = 1; i < rows->size(); ++i)
            inKeyOrder = inKeyOrder && (*rows)[i - 1].occurrence < (*rows)[i].occurrence;
    }
    qint64 floorRows = 0;
    const double floorMs = medianMs(runs, [&] {
        struct Shown
        {
            qint64 steel, designation, occurrence;
            std::string_view text;
            qint64 order, country;
        };
        // The join holds no more rows than the shorter result: room for them is made once.
        std::vector<Shown> rows;
        rows.reserve(std::min(firstRows.size(), secondRows.size()));
        size_t j = 0;
        for (const Row &a : firstRows) {
            while (j < secondRows.size() && secondRows[j].occurrence < a.occurrence)
                ++j;
            if (j < secondRows.size() && secondRows[j].occurrence == a.occurrence)
                rows.push_back({a.steel, a.designation, a.occurrence, a.text, a.order, a.country});
        }
        floorRows = qint64(rows.size());
    });
    if (!inKeyOrder)
        out() << "the results are NOT IN KEY ORDER: the merge floor does not hold" << Qt::endl;
    out() << QStringLiteral("combine button to first page drawn").leftJustified(38)
        << QString::asprintf("%8.1f ms  rows %6lld  ", windowMs, shown)
        << BenchCommon::versusFloor(windowMs, shown, floorMs, floorRows) << Qt::endl;
    out() << QStringLiteral("library Build alone").leftJustified(38)
        << QString::asprintf("%8.1f ms  rows %6lld  ", buildMs, built)
        << BenchCommon::versusFloor(buildMs, built, floorMs, floorRows) << Qt::endl;
    return BenchCommon::exitCode();
}
