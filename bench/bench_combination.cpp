// bench_combination [data-folder]: times the result-combination window over the large generated
// catalogue (made once into <build>/bench_data/large when no folder is given): two results of
// 100,000 designation occurrences, half of them shared, from the combine button to the first page
// drawn, beside the library's Build alone and SQLite intersecting the same rows.
#include "BenchCommon.h"
#include "app/combination/frmErgebniskombination.h"
#include "objects/search/CombinationResultBuilder.h"
#include "objects/search/CombinationResultList.h"
#include "platform/dao/Database.h"
#include "platform/widgets/FlexGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

using namespace BenchCommon;

const char *const Part = "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, v.IndexSort, "
                         "v.Id_Land FROM tabStahlbezVorkommen v JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez "
                         "ORDER BY v.Id_StahlbezVorkommen LIMIT 100000 OFFSET %1";

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const QString folder = largeCatalogue(app.arguments().value(1));
    if (folder.isEmpty())
        return 1;
    const DatabasePtr db = Database::open(folder + QStringLiteral("Quarvik.MDB"), false, true);
    const QString part = QString::fromLatin1(Part);
    const RecordsetPtr first = db->OpenRecordset(part.arg(0));
    const RecordsetPtr second = db->OpenRecordset(part.arg(50000));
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
    // The floor: an in-memory hash join of the two results on the occurrence, keeping the columns
    // the list shows, the designation as the bytes the result holds (it stays open). The results
    // keep the index of their keys from the first combination on, so the floor's set of keys is
    // made once too; the occurrences of each result are distinct.
    struct Row
    {
        qint64 steel, designation, occurrence;
        std::string_view text;
        qint64 order, country;
    };
    const int k2 = second->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"));
    std::unordered_set<qint64> keys;
    keys.reserve(size_t(second->RecordCount()));
    for (qint32 r = 0; r < second->RecordCount(); ++r)
        keys.insert(second->value(r, k2).toLongLong());
    qint64 floorRows = 0;
    const double floorMs = medianMs(runs, [&] {
        const int k1 = first->FieldIndex(QStringLiteral("Id_StahlbezVorkommen"));
        std::vector<Row> rows;
        for (qint32 r = 0; r < first->RecordCount(); ++r) {
            const qint64 key = first->value(r, k1).toLongLong();
            if (!keys.contains(key))
                continue;
            std::string_view text;
            first->textUtf8(r, 3, text);
            rows.push_back({first->value(r, 0).toLongLong(), first->value(r, 1).toLongLong(), key, text,
                            first->value(r, 4).toLongLong(), first->value(r, 5).toLongLong()});
        }
        floorRows = qint64(rows.size());
    });
    out() << QStringLiteral("combine button to first page drawn").leftJustified(38)
        << QString::asprintf("%8.1f ms  rows %6lld  ", windowMs, shown)
        << BenchCommon::versusFloor(windowMs, shown, floorMs, floorRows) << Qt::endl;
    out() << QStringLiteral("library Build alone").leftJustified(38)
        << QString::asprintf("%8.1f ms  rows %6lld  ", buildMs, built)
        << BenchCommon::versusFloor(buildMs, built, floorMs, floorRows) << Qt::endl;
    return 0;
}
