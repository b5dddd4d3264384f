#include "app/property/PropertyFilter.h"

#include "platform/core/Variant.h"

#include <QStringList>

#include <cmath>

namespace PropertyFilter {

namespace {

enum Case { MinOnly, MaxOnly, Range, Contains };

// One form's templates. A head opens one parenthesis more than it closes and a body closes one
// more than it opens; the fuzzy head that admits empty bounds needs a closing ")" of its own.
struct Templates
{
    const char *exact[4];
    const char *normalBody[4];
    const char *head;
    const char *headWithEmpty;
    const char *fuzzyBody[4];
};

const Templates Sql = {
    {"({Feld}_min >={Min})", "({Feld}_max <={Max})", "({Feld}_min >={Min} AND {Feld}_max <={Max})",
     "({Feld}_min <={Min} AND {Feld}_max >={Max})"},
    {"({Feld}_min >= {Min}))", "({Feld}_max <= {Max}))", "({Feld}_min >= {Min} AND {Feld}_max <= {Max}))",
     "(({Feld}_min <= {Min} OR {Feld}_min is null) AND ({Feld}_max >= {Max} OR {Feld}_max is null)))"},
    "(({Feld}_min is not null or {Feld}_max is not null) AND ",
    "(({Feld}_min is null and {Feld}_max is null) OR (",
    {"(({Feld}_min is not null AND {Feld}_min >= {Min} AND ({Feld}_min * {Subfactor}) <= {Min}) OR "
     "({Feld}_min is null AND {Feld}_max >= {Min} AND ({Feld}_max * {Subfactor}) >= {Min})))",
     "(({Feld}_max is not null AND {Feld}_max <= {Max} AND ({Feld}_max * {Addfactor}) >= {Max}) OR "
     "({Feld}_max is null AND {Feld}_min <= {Max} AND ({Feld}_min * {Addfactor}) >= {Max})))",
     "(({Feld}_min is not null AND {Feld}_max is not null AND ({Feld}_min * {Addfactor}) >= {Min} AND "
     "({Feld}_max * {Subfactor}) <= {Max}) OR "
     "({Feld}_min is not null AND {Feld}_max is null AND ({Feld}_min * {Addfactor}) >= {Min} AND "
     "({Feld}_min * {Subfactor}) <= {Max}) OR "
     "({Feld}_min is null AND {Feld}_max is not null AND ({Feld}_max * {Subfactor}) <= {Max} AND "
     "({Feld}_max * {Addfactor}) >= {Min})))",
     "(({Feld}_min is not null AND {Feld}_max is not null AND ({Feld}_min * {Subfactor}) <= {Min} AND "
     "({Feld}_max * {Addfactor}) >= {Max}) OR "
     "({Feld}_min is not null AND {Feld}_max is null AND ({Feld}_min * {Subfactor}) <= {Min} AND "
     "({Feld}_min * {Addfactor}) >= {Min}) OR "
     "({Feld}_min is null AND {Feld}_max is not null AND ({Feld}_max * {Addfactor}) >= {Max} AND "
     "({Feld}_max * {Subfactor}) <= {Max})))"},
};

const Templates Xml = {
    {"({AttributeMin}>={Min})", "({AttributeMax}<={Max})", "({AttributeMin}>={Min} and {AttributeMax}<={Max})",
     "({AttributeMin}<={Min} and {AttributeMax}>={Max})"},
    {"({AttributeMin} >= {Min}))", "({AttributeMax} <= {Max}))",
     "({AttributeMin} >= {Min} and {AttributeMax} <= {Max}))",
     "(({AttributeMin} <= {Min} or {AttributeMin} ='') and ({AttributeMax} >= {Max} or {AttributeMax} ='')))"},
    "(({AttributeMin}!='' or {AttributeMax}!='') and ",
    "(({AttributeMin}='' and {AttributeMax}='') or (",
    {"(({AttributeMin}!='' and {AttributeMin}>={Min} and ({AttributeMin} * {Subfactor})<={Min}) or "
     "({AttributeMin}='' and {AttributeMax}>={Min} and ({AttributeMax} * {Subfactor})>={Min})))",
     "(({AttributeMax}!='' and {AttributeMax}<={Max} and ({AttributeMax} * {Addfactor})>={Max}) or "
     "({AttributeMax}='' and {AttributeMin}<={Max} and ({AttributeMin} * {Addfactor})>={Max})))",
     "(({AttributeMin}!='' and {AttributeMax}!='' and ({AttributeMin} * {Addfactor})>={Min} and "
     "({AttributeMax} * {Subfactor})<={Max}) or "
     "({AttributeMin}!='' and {AttributeMax}='' and ({AttributeMin} * {Addfactor})>={Min} and "
     "({AttributeMin} * {Subfactor})<={Max}) or "
     "({AttributeMin}='' and {AttributeMax}!='' and ({AttributeMax} * {Subfactor})<={Max} and "
     "({AttributeMax} * {Addfactor})>={Min})))",
     "(({AttributeMin}!='' and {AttributeMax}!='' and ({AttributeMin} * {Subfactor})<={Min} and "
     "({AttributeMax}* {Addfactor})>= {Max}) or "
     "({AttributeMin}!='' and {AttributeMax}='' and ({AttributeMin} * {Subfactor})<={Min} and "
     "({AttributeMin} * {Addfactor})>={Min}) or "
     "({AttributeMin}='' and {AttributeMax}!='' and ({AttributeMax} * {Addfactor})>={Max} and "
     "({AttributeMax} * {Subfactor})<={Max})))"},
};

// One pair of grid columns and its names in both forms.
struct Pair
{
    const QString *min;
    const QString *max;
    const char *field;
    const char *attributeMin;
    const char *attributeMax;
    bool exact;
    bool withEmpty;
};

QString rangeFilter(const Pair &pair, const QString &minText, const QString &maxText, qint32 searchMethod,
                    double adjustmentValue, Form form)
{
    const Templates &t = form == Form::Sql ? Sql : Xml;
    Case c;
    if (!minText.isEmpty() && maxText.isEmpty())
        c = MinOnly;
    else if (minText.isEmpty() && !maxText.isEmpty())
        c = MaxOnly;
    else
        c = *cellNumber(minText) != *cellNumber(maxText) ? Range : Contains;

    QString s;
    if (pair.exact) {
        s = QLatin1String(t.exact[c]);
    } else if (searchMethod != FuzzySearch) {
        s = QLatin1String(t.head) + QLatin1String(t.normalBody[c]);
    } else {
        s = QLatin1String(pair.withEmpty ? t.headWithEmpty : t.head) + QLatin1String(t.fuzzyBody[c]);
        if (pair.withEmpty)
            s += QLatin1Char(')');
        s.replace(QLatin1String("{Subfactor}"), factorText((100.0 - adjustmentValue) / 100.0));
        s.replace(QLatin1String("{Addfactor}"), factorText((100.0 + adjustmentValue) / 100.0));
    }
    if (form == Form::Sql) {
        s.replace(QLatin1String("{Feld}"), QLatin1String(pair.field));
    } else {
        s.replace(QLatin1String("{AttributeMin}"), QLatin1String(pair.attributeMin));
        s.replace(QLatin1String("{AttributeMax}"), QLatin1String(pair.attributeMax));
    }
    s.replace(QLatin1String("{Min}"), minText);
    s.replace(QLatin1String("{Max}"), maxText);
    return s;
}

} // namespace

std::optional<double> cellNumber(const QString &cell)
{
    QString text = cell.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0;
    if (!parseInvariantNumber(text, &value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> numberText(const QString &cell)
{
    if (cell.trimmed().isEmpty())
        return QString();
    const std::optional<double> value = cellNumber(cell);
    if (!value)
        return std::nullopt;
    return formatInvariantNumber(*value);
}

QString factorText(double factor)
{
    return formatInvariantNumber(factor);
}

std::optional<QString> build(const Row &row, qint32 searchMethod, double adjustmentValue, Form form)
{
    const bool sql = form == Form::Sql;
    QStringList parts;
    parts << (sql ? QStringLiteral("@SID_Eigenschaft=") : QStringLiteral("@SE=")) + QString::number(row.propertySearchId);
    if (row.conditionSearchId)
        parts << (sql ? QStringLiteral("@SID_Zustand=") : QStringLiteral("@SZ=")) + QString::number(*row.conditionSearchId);

    const Pair pairs[] = {
        {&row.valueMin, &row.valueMax, "@Eigenschaft", "@n", "@x", false, false},
        {&row.dimensionMin, &row.dimensionMax, "@Abmasse", "@An", "@Ax", false, true},
        {&row.temperatureMin, &row.temperatureMax, "@Such_Temp", "@STn", "@STx", true, false},
    };
    for (const Pair &pair : pairs) {
        const std::optional<QString> minText = numberText(*pair.min);
        const std::optional<QString> maxText = numberText(*pair.max);
        if (!minText || !maxText)
            return std::nullopt;
        if (minText->isEmpty() && maxText->isEmpty())
            continue;
        parts << rangeFilter(pair, *minText, *maxText, searchMethod, adjustmentValue, form);
    }
    return parts.join(QStringLiteral(" and "));
}

} // namespace PropertyFilter
