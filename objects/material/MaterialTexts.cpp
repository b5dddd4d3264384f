#include "objects/material/MaterialTexts.h"

#include "objects/material/Designations.h"
#include "objects/material/Standards.h"
#include "platform/common/SystemTools.h"

namespace MaterialTexts {

namespace {

// The record's texts are trimmed of blanks only: a line break at either end belongs to the text.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool isOpen(const Variant &bound, double openValue)
{
    return bound.isMissing() || bound.toDouble() == openValue;
}

bool hasRows(const RecordsetPtr &rs)
{
    return rs && rs->IsOpen() && rs->RecordCount() > 0;
}

} // namespace

QString FormatRange(const Variant &min, const Variant &max, const QString &trailer, bool brackets)
{
    const bool minOpen = isOpen(min, 0.0);
    const bool maxOpen = isOpen(max, 100.0);
    QString range;
    if (maxOpen) {
        if (!minOpen)
            range = QStringLiteral(">=") + min.toString();
    } else if (!minOpen && max.toDouble() == min.toDouble()) {
        range = QStringLiteral("~ ") + max.toString();
    } else {
        range = (minOpen ? QStringLiteral("<=") : min.toString() + QStringLiteral(" - ")) + max.toString();
    }
    if (range.isEmpty())
        return QString();
    QString result = range + QLatin1Char(' ') + trimBlanks(trailer);
    if (brackets)
        result = QLatin1Char('(') + trimBlanks(result) + QLatin1Char(')');
    return trimBlanks(result);
}

QString joinDesignations(const Designations &designations)
{
    QStringList parts;
    for (const auto &item : designations)
        parts.append(item->Designation);
    return parts.join(QStringLiteral("; "));
}

QString joinBezeichnung(const RecordsetPtr &rows)
{
    if (!hasRows(rows))
        return QString();
    const int column = rows->FieldIndex(QStringLiteral("Bezeichnung"));
    QStringList parts;
    for (qint32 r = 0; r < rows->RecordCount(); ++r)
        parts.append(SystemTools::FieldText(rows->value(r, column)));
    return parts.join(QStringLiteral("; "));
}

QString materialNoFromDesignations(const RecordsetPtr &rows)
{
    if (!hasRows(rows))
        return QString();
    const int column = rows->FieldIndex(QStringLiteral("Bezeichnung"));
    QString text;
    for (qint32 r = 0; r < rows->RecordCount(); ++r) {
        const Variant v = rows->value(r, column);
        if (v.isNull())
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        text += v.toString();
    }
    return text;
}

QString standardsText(const Standards &standards, const QString &conformityLabel, const QString &replacesLabel,
                      const QString &replacedByLabel)
{
    QString text;
    for (const auto &s : standards) {
        if (trimBlanks(s->Standard) == QLatin1String("-"))
            text += s->StandardTitle;
        else
            text += s->Standard + CrLf + s->StandardTitle;
        if (!s->StandardIntConformity.isEmpty())
            text += CrLf + conformityLabel + CrLf + s->StandardIntConformity;
        if (!s->StandardReplaces.isEmpty())
            text += CrLf + replacesLabel + CrLf + s->StandardReplaces;
        if (!s->StandardReplacedBy.isEmpty())
            text += CrLf + replacedByLabel + CrLf + s->StandardReplacedBy;
        text += CrLf + CrLf;
    }
    return text;
}

std::array<QString, 4> infoCaptions(const RecordsetPtr &titles)
{
    std::array<QString, 4> captions;
    if (!hasRows(titles))
        return captions;
    const int idColumn = titles->FieldIndex(QStringLiteral("ID_Infotitel"));
    const int titleColumn = titles->FieldIndex(QStringLiteral("Titel"));
    for (qint32 r = 0; r < titles->RecordCount(); ++r) {
        const qint32 id = titles->value(r, idColumn).toLongChecked();
        if (id > 4)
            break;
        if (id >= 1)
            captions[size_t(id - 1)] = SystemTools::FieldText(titles->value(r, titleColumn));
    }
    return captions;
}

QString infoTexts(const RecordsetPtr &texts)
{
    if (!hasRows(texts))
        return QString();
    const int titleColumn = texts->FieldIndex(QStringLiteral("Titel"));
    const int textColumn = texts->FieldIndex(QStringLiteral("Infotext"));
    QString text;
    for (qint32 r = 0; r < texts->RecordCount(); ++r) {
        const Variant title = texts->value(r, titleColumn);
        if (!title.isNull())
            text += title.toString() + CrLf;
        const Variant info = texts->value(r, textColumn);
        if (!info.isNull())
            text += info.toString() + CrLf + CrLf;
    }
    return text;
}

QString printTexts(const RecordsetPtr &texts)
{
    if (!hasRows(texts))
        return QString();
    const int idColumn = texts->FieldIndex(QStringLiteral("ID_Infotitel"));
    const int textColumn = texts->FieldIndex(QStringLiteral("Infotext"));
    QString text;
    for (qint32 r = 0; r < texts->RecordCount(); ++r) {
        const Variant info = texts->value(r, textColumn);
        if (texts->value(r, idColumn).toLongChecked() >= 6 && !info.isNull())
            text += info.toString() + CrLf + CrLf;
    }
    return text;
}

QString info(const InfoBlocks &blocks)
{
    QString text;
    if (blocks.materialNumbers)
        text = blocks.captions[0] + CrLf + *blocks.materialNumbers + CrLf + CrLf;
    if (blocks.steelgroupDetail)
        text += blocks.captions[1] + CrLf + *blocks.steelgroupDetail + CrLf + CrLf;
    if (blocks.symbols)
        text += blocks.captions[2] + CrLf + *blocks.symbols + CrLf + CrLf;
    if (blocks.standards)
        text += blocks.captions[3] + CrLf + *blocks.standards;
    text += blocks.infoTexts;
    if (trimBlanks(text).isEmpty())
        return QString();
    return text;
}

} // namespace MaterialTexts
