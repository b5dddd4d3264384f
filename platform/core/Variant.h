#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

// A value that may be Empty (never assigned), Null (a database Null), a Boolean, an integer,
// a double or a text. Empty and Null are different states.
class Variant
{
public:
    enum class Type { Empty, Null, Boolean, Integer, Double, Text };

    Variant() = default;
    Variant(bool b) : m_value(b) {}
    Variant(int i) : m_value(qint64(i)) {}
    Variant(qint64 i) : m_value(i) {}
    Variant(long i) : m_value(qint64(i)) {}
    Variant(double d) : m_value(d) {}
    Variant(const QString &s) : m_value(s) {}
    Variant(const char *s) : m_value(QString::fromUtf8(s)) {}

    static Variant null();

    Type type() const { return Type(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    // Empty or Null: no value at all.
    bool isMissing() const { return isEmpty() || isNull(); }
    bool isNumeric() const { return type() == Type::Integer || type() == Type::Double; }
    bool isText() const { return type() == Type::Text; }

    // Text form: "" for Empty and Null, "True"/"False", numbers with the system's decimal
    // separator (QLocale()) and no fixed number of decimals.
    QString toString() const;
    // Text form with "." as decimal point and no exponent, for SQL and XPath we build ourselves.
    QString toInvariantString() const;
    // Lenient conversions: Empty/Null give 0 / false / 0.0; text is parsed with the system's
    // separator or with ".", unparsable text gives 0.
    double toDouble() const;
    qint64 toLongLong() const;
    qint32 toLong() const { return qint32(toLongLong()); }
    bool toBool() const;

    // Strict conversions: a Null or Empty, or a text that is no number, throws a Failure
    // (94 "Invalid use of Null", 13 "Type mismatch").
    qint32 toLongChecked() const;
    double toDoubleChecked() const;
    QString toStringChecked() const;

    // True when both have the same type and value; numbers compare by value across
    // integer and double; Empty equals Empty, Null equals Null.
    bool operator==(const Variant &other) const;
    bool operator!=(const Variant &other) const { return !(*this == other); }

private:
    struct NullTag { bool operator==(const NullTag &) const = default; };
    std::variant<std::monostate, NullTag, bool, qint64, double, QString> m_value;
};

// "." as decimal point, no exponent, no trailing zeros.
QString formatInvariantNumber(double value);
// Parses a number written with "." (and optional sign); returns false when the text is no number.
bool parseInvariantNumber(const QString &text, double *value);
