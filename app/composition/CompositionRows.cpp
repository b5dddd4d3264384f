#include "app/composition/CompositionRows.h"

#include "platform/core/Variant.h"
#include "platform/widgets/NumericKeySort.h"

#include <QLocale>

namespace CompositionRows {

namespace {

bool filled(const QString &cell) { return !cell.isEmpty(); }

double valueOf(const QString &cell) { return number(cell).value_or(0.0); }

} // namespace

std::optional<double> number(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = c.toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QString storedValue(const QString &typed)
{
    if (const auto d = number(typed))
        return Variant(*d).toString();
    return typed.trimmed();
}

bool isInside(const QString &method) { return method.trimmed().compare(Inside, Qt::CaseInsensitive) == 0; }

qint32 methodCode(const Row &row, bool advanced)
{
    return advanced && isInside(row[ColMethod]) ? CompositionSearchItems::Inside : CompositionSearchItems::Outside;
}

void setCell(Row &row, int col, const QString &typed, bool advanced)
{
    const QString value = col == ColElement || col == ColMethod || col == ColKey ? typed.trimmed() : storedValue(typed);
    row[size_t(col)] = value;
    if (!advanced && col == ColFurther1)
        row[ColFurther2] = value;
}

bool isEmptyRow(const Row &row) { return row[ColElement].trimmed().isEmpty(); }

void removeEmptyRows(Rows &rows) { std::erase_if(rows, isEmptyRow); }

std::optional<size_t> rowWithValuesButNoElement(const Rows &rows)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!isEmptyRow(rows[r]))
            continue;
        for (int c = ColMin; c <= ColFurther2; ++c) {
            if (!rows[r][size_t(c)].trimmed().isEmpty())
                return r;
        }
    }
    return std::nullopt;
}

void completeRowRange(Row &row, bool advanced)
{
    if (!advanced || methodCode(row, true) == CompositionSearchItems::Outside) {
        if (valueOf(row[ColMin]) == 0.0 && valueOf(row[ColMax]) == 0.0) {
            row[ColMin].clear();
            row[ColMax].clear();
        }
    }
    if (filled(row[ColMin]) && !filled(row[ColMax]))
        row[ColMax] = QStringLiteral("100");
    else if (filled(row[ColMax]) && !filled(row[ColMin]))
        row[ColMin] = QStringLiteral("0");
}

void completeRowValues(Row &row, bool advanced)
{
    if (!advanced) {
        row[ColFurther2] = row[ColFurther1];
        return;
    }
    if (filled(row[ColFurther1]) && !filled(row[ColFurther2]))
        row[ColFurther2] = QStringLiteral("100");
    else if (filled(row[ColFurther2]) && !filled(row[ColFurther1]))
        row[ColFurther1] = QStringLiteral("0");
}

QString checkRowMinMax(const Row &row)
{
    if (filled(row[ColMin]) && filled(row[ColMax]) && valueOf(row[ColMin]) > valueOf(row[ColMax]))
        return QStringLiteral("Bei Element '") + row[ColElement]
            + QStringLiteral("' übersteigt der Minimal-Wert den Maximal-Wert!");
    return QString();
}

Validation validateRows(Rows &rows, bool advanced)
{
    Validation v;
    if (rows.empty()) {
        v.ok = false;
        v.textNumber = 44;
        return v;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        completeRowRange(rows[r], advanced);
        completeRowValues(rows[r], advanced);
        const QString message = checkRowMinMax(rows[r]);
        if (!message.isEmpty()) {
            v.ok = false;
            v.message = message;
            v.failedRow = int(r);
            return v;
        }
    }
    return v;
}

std::optional<KnownElement> lookUpElement(const QList<KnownElement> &elements, const QString &typed)
{
    const QString wanted = typed.trimmed().toUpper();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const KnownElement &e : elements) {
        if (e.symbol.toUpper() == wanted)
            return e;
    }
    return std::nullopt;
}

std::optional<KnownElement> exactElement(const QList<KnownElement> &elements, const QString &symbol)
{
    for (const KnownElement &e : elements) {
        if (e.symbol == symbol)
            return e;
    }
    return std::nullopt;
}

bool holdsElementElsewhere(const Rows &rows, const QString &symbol, int ownRow)
{
    const QString wanted = symbol.trimmed().toUpper();
    for (size_t r = 0; r < rows.size(); ++r) {
        if (int(r) != ownRow && rows[r][ColElement].trimmed().toUpper() == wanted)
            return true;
    }
    return false;
}

void sortByKey(Rows &rows)
{
    QStringList keys;
    keys.reserve(qsizetype(rows.size()));
    for (const Row &row : rows)
        keys << row[ColKey];
    Rows sorted;
    sorted.reserve(rows.size());
    for (int i : NumericKeySort::order(keys))
        sorted.push_back(std::move(rows[size_t(i)]));
    rows = std::move(sorted);
}

CompositionSearchItemsPtr searchItems(const Rows &rows, bool advanced)
{
    auto items = std::make_shared<CompositionSearchItems>();
    for (const Row &row : rows) {
        items->Add(row[ColElement].trimmed(), row[ColMin].trimmed(), row[ColMax].trimmed(), row[ColValue].trimmed(),
                   row[ColFurther1].trimmed(), row[ColFurther2].trimmed(), methodCode(row, advanced), row[ColKey]);
    }
    return items;
}

} // namespace CompositionRows
