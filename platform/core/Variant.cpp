#include "platform/core/Variant.h"

#include "platform/core/Failure.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

Variant Variant::null()
{
    Variant v;
    v.m_value = NullTag{};
    return v;
}

QString formatInvariantNumber(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("0");
    // The shortest plain decimal that reads back as the same double, however small or large the
    // value: filters and XPath take no exponent. The widest is a subnormal, about 1,080 chars.
    char buffer[1100];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return QStringLiteral("0");
    QString s = QString::fromLatin1(buffer, end - buffer);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// The C locale without group separators: "1,000" is no number rather than a thousand.
static QLocale strictCLocale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(c.numberOptions() | QLocale::RejectGroupSeparator);
    return c;
}

bool parseInvariantNumber(const QString &text, double *value)
{
    bool ok = false;
    const double d = strictCLocale().toDouble(text.trimmed(), &ok);
    if (ok && value)
        *value = d;
    return ok;
}

static QString localiseNumber(const QString &invariant)
{
    const QString sep = QLocale().decimalPoint();
    if (sep == QLatin1String("."))
        return invariant;
    QString s = invariant;
    s.replace(QLatin1Char('.'), sep);
    return s;
}

QString Variant::toInvariantString() const
{
    switch (type()) {
    case Type::Empty:
    case Type::Null:
        return QString();
    case Type::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
        return QString::number(std::get<qint64>(m_value));
    case Type::Double:
        return formatInvariantNumber(std::get<double>(m_value));
    case Type::Text:
        return std::get<QString>(m_value);
    }
    return QString();
}

QString Variant::toString() const
{
    if (type() == Type::Double)
        return localiseNumber(formatInvariantNumber(std::get<double>(m_value)));
    return toInvariantString();
}

static bool parseText(const QString &text, double *value)
{
    bool ok = false;
    const QString t = text.trimmed();
    // No group separators: with them a German system would read "1.4301" as 14301.
    QLocale system;
    system.setNumberOptions(system.numberOptions() | QLocale::RejectGroupSeparator);
    double d = system.toDouble(t, &ok);
    if (!ok)
        d = strictCLocale().toDouble(t, &ok);
    if (ok)
        *value = d;
    return ok;
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_value) ? -1.0 : 0.0;
    case Type::Integer:
        return double(std::get<qint64>(m_value));
    case Type::Double:
        return std::get<double>(m_value);
    case Type::Text: {
        double d = 0;
        return parseText(std::get<QString>(m_value), &d) ? d : 0.0;
    }
    default:
        return 0.0;
    }
}

qint64 Variant::toLongLong() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<qint64>(m_value);
    case Type::Boolean:
        return std::get<bool>(m_value) ? -1 : 0;
    default:
        return qint64(std::llround(toDouble()));
    }
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_value);
    case Type::Text: {
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return toDouble() != 0.0;
    }
    default:
        return toDouble() != 0.0;
    }
}

qint32 Variant::toLongChecked() const
{
    if (type() == Type::Integer) {
        const qint64 i = std::get<qint64>(m_value);
        if (i < std::numeric_limits<qint32>::min() || i > std::numeric_limits<qint32>::max())
            throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
        return qint32(i);
    }
    const double d = toDoubleChecked();
    if (d < -2147483648.5 || d >= 2147483647.5)
        throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
    return qint32(std::llround(d));
}

double Variant::toDoubleChecked() const
{
    switch (type()) {
    case Type::Empty:
        return 0.0;
    case Type::Null:
        throw Failure(Failure::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    case Type::Text: {
        double d = 0;
        if (!parseText(std::get<QString>(m_value), &d))
            throw Failure(Failure::TypeMismatch, QStringLiteral("Type mismatch"));
        return d;
    }
    default:
        return toDouble();
    }
}

QString Variant::toStringChecked() const
{
    if (isNull())
        throw Failure(Failure::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return toString();
}

bool Variant::operator==(const Variant &other) const
{
    if (isNumeric() && other.isNumeric())
        return toDouble() == other.toDouble();
    return m_value == other.m_value;
}
