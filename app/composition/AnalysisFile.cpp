#include "app/composition/AnalysisFile.h"

#include "platform/common/SystemTools.h"

#include <QSet>
#include <QStringDecoder>

#include <cmath>

namespace AnalysisFile {

namespace {

using namespace CompositionRows;

// Windows-1252 by table: Qt's own decoders depend on the ICU build, this does not.
QString decodeWindows1252(const QByteArray &bytes)
{
    static const char16_t High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(High[b - 0x80]) : QChar(char16_t(b)));
    }
    return out;
}

QString header(const QStringList &lines, int index) { return index < lines.size() ? lines.at(index) : QString(); }

// A number field as the grid keeps it: the text as written, with the system's decimal separator.
QString withSystemSeparator(QString field)
{
    const QString separator = SystemTools::DecimalSeparator();
    field.replace(QLatin1Char(','), separator);
    field.replace(QLatin1Char('.'), separator);
    return field;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    for (const auto &[mark, encoding] : {std::pair{QByteArrayView("\xFF\xFE"), QStringDecoder::Utf16LE},
                                         std::pair{QByteArrayView("\xFE\xFF"), QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(mark)) {
            QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
            return utf16.decode(QByteArrayView(bytes).sliced(2));
        }
    }
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(body);
}

namespace {

// A detail for a message box: a field of a megabyte is not shown whole.
QString clipped(const QString &field)
{
    constexpr int Shown = 40;
    return field.size() <= Shown ? field : field.left(Shown) + QChar(0x2026);
}

} // namespace

ParseResult parse(const QByteArray &bytes, const QList<KnownElement> &elements)
{
    ParseResult result;
    auto fail = [&result](Fault fault, int line, const QString &detail = QString()) {
        result.fault = fault;
        result.errorLine = line;
        result.detail = detail;
        result.content = Content();
        return result;
    };
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        return fail(NotText, 0);
    QString text = decode(bytes);
    // A NUL inside UTF-16 is no text either: written again it could not be read back.
    if (text.contains(QChar(0)))
        return fail(NotText, 0);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the end of the last line
    if (lines.size() < 4) {
        return fail(MissingHeader, int(lines.size()) + 1);
    }
    Content &content = result.content;
    content.countrySymbol = header(lines, 1).trimmed();
    content.designation = header(lines, 2).trimmed();
    content.materialNo = header(lines, 3).trimmed();

    QSet<QString> seen;
    const qsizetype mostRows = elements.isEmpty() ? MaximumRows : elements.size();
    qsizetype rows = 0;
    for (int i = 4; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        if (lines.at(i).trimmed().isEmpty())
            continue;
        if (++rows > mostRows)
            return fail(TooManyRows, lineNo, QString::number(mostRows));
        const QStringList fields = lines.at(i).split(QLatin1Char(';'));
        if (fields.size() < 5 || fields.size() > 7) {
            return fail(FieldCount, lineNo, QString::number(fields.size()));
        }
        QStringList f;
        for (const QString &field : fields)
            f << field.trimmed();
        while (f.size() < 7)
            f << QString();
        for (int n = 1; n <= 5; ++n) {
            if (f.at(n).isEmpty())
                continue;
            const std::optional<double> value = number(f.at(n));
            // "nan" and "inf" read as numbers; no content is either.
            if (!value || !std::isfinite(*value))
                return fail(NotANumber, lineNo, clipped(f.at(n)));
            if (*value < 0)
                return fail(Negative, lineNo, clipped(f.at(n)));
        }
        Line line{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6).isEmpty() ? Outside : f.at(6)};
        if (!line.element.isEmpty()) {
            if (line.element.size() > MaximumElementName || (!elements.isEmpty() && !lookUpElement(elements, line.element)))
                return fail(UnknownElement, lineNo, clipped(line.element));
            const QString key = line.element.toUpper();
            if (seen.contains(key))
                return fail(ElementTwice, lineNo, line.element);
            seen.insert(key);
        }
        content.lines << line;
    }
    return result;
}

bool isStandardComposition(const QList<Line> &lines)
{
    auto same = [](const QString &a, const QString &b) {
        const auto x = number(a);
        const auto y = number(b);
        return x && y ? *x == *y : a == b;
    };
    for (const Line &line : lines) {
        if (isInside(line.method) && line.value.isEmpty() && !same(line.minimum, line.maximum))
            return false;
        if (!line.further2.isEmpty() && !same(line.further2, line.further1))
            return false;
    }
    return true;
}

Rows gridRows(const QList<Line> &lines, bool advanced, const QList<KnownElement> &elements)
{
    Rows rows;
    for (const Line &line : lines) {
        if (line.element.isEmpty())
            continue;
        Row row;
        row[ColElement] = line.element;
        row[ColMin] = withSystemSeparator(line.minimum);
        row[ColMax] = withSystemSeparator(line.maximum);
        row[ColValue] = withSystemSeparator(line.value);
        row[ColFurther1] = withSystemSeparator(line.further1);
        if (advanced) {
            row[ColFurther2] = withSystemSeparator(line.further2);
            QString method = line.method;
            if (!row[ColValue].isEmpty()) {
                row[ColMin] = row[ColMax] = row[ColValue];
                row[ColValue].clear();
                method = Inside;
            }
            row[ColMethod] = isInside(method) ? Inside : Outside;
        } else {
            row[ColFurther2] = row[ColFurther1];
            row[ColMethod] = Outside;
            if (!row[ColMin].isEmpty() && row[ColMin] == row[ColMax] && isInside(line.method)) {
                row[ColValue] = row[ColMin];
                row[ColMin].clear();
                row[ColMax].clear();
            }
        }
        if (const auto known = exactElement(elements, line.element))
            row[ColKey] = QString::number(known->order);
        rows.push_back(row);
    }
    return rows;
}

WriteResult write(const Content &header, const Rows &rows, bool advanced)
{
    WriteResult result;
    auto unsafe = [](const QString &s) {
        return s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
    };
    for (const QString &h : {header.countrySymbol, header.designation, header.materialNo}) {
        if (h.contains(QLatin1Char('\r')) || h.contains(QLatin1Char('\n'))) {
            result.unsafeValue = h;
            return result;
        }
    }
    QString text = QStringLiteral("Analyse\r\n") + header.countrySymbol + QStringLiteral("\r\n") + header.designation
        + QStringLiteral("\r\n") + header.materialNo + QStringLiteral("\r\n");
    for (const Row &row : rows) {
        if (isEmptyRow(row))
            continue;
        QStringList fields;
        for (int c = ColElement; c <= ColFurther2; ++c)
            fields << row[size_t(c)];
        fields << (!advanced && !row[ColValue].trimmed().isEmpty() ? Inside : row[ColMethod]);
        for (const QString &field : fields) {
            if (unsafe(field)) {
                result.unsafeValue = row[ColElement];
                return result;
            }
        }
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    result.ok = true;
    result.bytes = text.toUtf8();
    return result;
}

} // namespace AnalysisFile
