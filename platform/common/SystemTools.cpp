#include "platform/common/SystemTools.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

std::function<QDate()> &todaySource()
{
    static std::function<QDate()> today;
    return today;
}

QString escapeXml(const QString &text)
{
    QString out = text.toHtmlEscaped();   // & < > "
    out.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return out;
}

bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

ExceptionInfoPtr SystemTools::CreateException(qint32 number, const QString &module, const QString &description,
                                              const QString &procedure)
{
    auto info = std::make_shared<ExceptionInfo>();
    info->Number = number;
    info->Modul = module;
    info->Description = description;
    info->Procedure = procedure;
    return info;
}

double SystemTools::ToDouble(const QString &text)
{
    return Variant(text).toDouble();
}

Variant SystemTools::TextToVariant(const QString &text)
{
    if (text.isEmpty())
        return Variant::null();
    return Variant(text);
}

QString SystemTools::FormatNumber(const Variant &value, int decimals)
{
    if (value.isMissing())
        return QString();
    double number = 0;
    if (value.isText()) {
        bool ok = false;
        const QString t = value.toInvariantString().trimmed();
        number = QLocale().toDouble(t, &ok);
        if (!ok)
            number = QLocale::c().toDouble(t, &ok);
        if (!ok)
            return value.toInvariantString();
    } else {
        number = value.toDouble();
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', qMax(0, decimals));
}

QString SystemTools::DecimalSeparator()
{
    return QLocale().decimalPoint();
}

QString SystemTools::FieldText(const Variant &value)
{
    return value.isMissing() ? QString() : value.toString();
}

qint32 SystemTools::TodayNumber()
{
    const QDate d = todaySource() ? todaySource()() : QDate::currentDate();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

void SystemTools::setClock(std::function<QDate()> today)
{
    todaySource() = std::move(today);
}

bool SystemTools::FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString SystemTools::NormalizeFolder(const QString &path)
{
    QString folder = path.trimmed();
    if (folder.isEmpty())
        return folder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString SystemTools::PrepareXmlText(const QString &xml, const QString &text)
{
    QString s = xml;
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    s.remove(declaration);

    QString clean;
    clean.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        if (allowedInXml(c))
            clean.append(QString::fromUcs4(&c, 1));
    }

    static const QRegularExpression reference(
        QStringLiteral("&(?:[A-Za-z_][A-Za-z0-9._-]*|#[0-9]+|#x[0-9A-Fa-f]+);"));
    static const QStringList known{QStringLiteral("&amp;"), QStringLiteral("&lt;"), QStringLiteral("&gt;"),
                                   QStringLiteral("&quot;"), QStringLiteral("&apos;")};
    const QString note = QStringLiteral("&Hinweis;");
    const QString escapedNote = escapeXml(text);
    QString out;
    out.reserve(clean.size());
    for (qsizetype i = 0; i < clean.size(); ++i) {
        if (clean[i] != QLatin1Char('&')) {
            out.append(clean[i]);
            continue;
        }
        const QRegularExpressionMatch m =
            reference.match(clean, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            out.append(QStringLiteral("&amp;"));
            continue;
        }
        const QString ref = m.captured(0);
        if (ref == note)
            out.append(escapedNote);
        else if (known.contains(ref) || ref.startsWith(QLatin1String("&#")))
            out.append(ref);
        else
            out.append(QStringLiteral("&amp;")).append(ref.mid(1));   // an undeclared entity stays text
        i += ref.size() - 1;
    }
    return out;
}
