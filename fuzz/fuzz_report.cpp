// The report design reader through binding and layout: any text is a design or fails with
// Failure; a design bound to tables that have every column it could name is laid out into pages.
#include "fuzz/FuzzInput.h"
#include "platform/core/Failure.h"
#include "platform/report/ReportBinder.h"
#include "platform/report/ReportLayout.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_report";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);
    if (size > 8192)
        return 0;

    const QString text = fuzzText(data, size);
    ReportDefinition definition;
    try {
        definition = ReportDefinition::parse(text);
    } catch (const Failure &) {
        return 0;
    }
    // Every word of the design may name a column: each table has them all, in two rows, one of
    // numbers and one of texts (with a line break), so that every kind of cell is laid out.
    QStringList columns;
    QSet<QString> seen;
    const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    for (auto it = word.globalMatch(text); it.hasNext() && columns.size() < 64;) {
        const QString w = it.next().captured();
        if (!seen.contains(w.toLower())) {
            seen.insert(w.toLower());
            columns << w;
        }
    }
    QList<Variant> numbers, texts;
    for (int i = 0; i < columns.size(); ++i) {
        numbers << Variant(qint64(i + 1));
        texts << Variant(QStringLiteral("Text %1\nsecond line").arg(i));
    }
    const auto rows = [&](const QString &) { return Recordset::fromRows(columns, {numbers, texts}); };
    try {
        const ReportContent content = ReportBinder::bind(definition, rows, QDate(2026, 12, 12));
        const QList<ReportPage> pages = ReportLayout::layout(content);
        FUZZ_CHECK(!pages.isEmpty(), QStringLiteral("no page"));
    } catch (const Failure &) {
    }
    return 0;
}
