#include "objects/material/SupplierExport.h"

#include "platform/common/SystemTools.h"
#include "platform/core/SafeFile.h"

#include <QStringList>

#include <iterator>

namespace SupplierExport {

namespace {

bool isRunningNumber(const QString &column)
{
    return column.compare(QLatin1String("lfdnr"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString field(const QString &value, const QString &splitter)
{
    const bool quote = (!splitter.isEmpty() && value.contains(splitter)) || value.contains(QLatin1Char('"'))
        || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    if (!quote)
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

qint32 headerTextNumber(const QString &column)
{
    static const char *const columns[] = {"Name1", "Name2", "Strasse", "PLZ", "Ort",
                                          "Land", "Telefon", "Telefax", "Email", "Internet"};
    for (qint32 i = 0; i < qint32(std::size(columns)); ++i) {
        if (column.compare(QLatin1String(columns[i]), Qt::CaseInsensitive) == 0)
            return 160 + i;
    }
    return 0;
}

QByteArray fileText(const RecordsetPtr &rows, const QString &splitter, bool includeHeader,
                    const std::function<QString(const QString &)> &headerName)
{
    QString text;
    if (!rows)
        return QByteArray();
    const int slotCount = rows->FieldCount();
    QList<int> written;
    for (int c = 0; c < slotCount; ++c) {
        if (!isRunningNumber(rows->FieldName(c)))
            written.append(c);
    }
    auto line = [&](auto valueOf) {
        QStringList parts;
        parts.reserve(slotCount);
        for (int c : written)
            parts.append(field(valueOf(c), splitter));
        while (parts.size() < slotCount)
            parts.append(QString());
        text += parts.join(splitter) + QStringLiteral("\r\n");
    };
    if (includeHeader)
        line([&](int c) {
            const QString name = rows->FieldName(c);
            const QString shown = headerName ? headerName(name) : QString();
            return shown.isEmpty() ? name : shown;
        });
    for (qint32 r = 0; r < rows->RecordCount(); ++r)
        line([&](int c) { return SystemTools::FieldText(rows->value(r, c)); });
    return text.toUtf8();
}

bool write(const QString &fileName, const QByteArray &text, QString *error)
{
    // A short write (disk full, size limit) fails before the old file is replaced.
    return SafeFile::write(fileName, text, error);
}

} // namespace SupplierExport
