#include "tools/HelpPages.h"

#include "platform/common/Publisher.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <sqlite3.h>

namespace HelpPages {

namespace {

bool count(sqlite3 *db, const char *sql, qint64 *out, QString *error)
{
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    if (ok)
        *out = sqlite3_column_int64(st, 0);
    else if (error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return ok;
}

} // namespace

bool readFigures(const QString &mainDatabase, Figures *figures, QString *error)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(mainDatabase.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        if (error)
            *error = mainDatabase + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    const bool ok =
        count(db, "SELECT COUNT(*) FROM tabStahl", &figures->steels, error)
        && count(db, "SELECT COUNT(*) FROM tabStahlbez", &figures->designations, error)
        && count(db, "SELECT COUNT(DISTINCT Id_Land) FROM tabStahlbezVorkommen", &figures->countries, error)
        && count(db,
                 "SELECT COUNT(*) FROM tabNorm n JOIN tabNormtyp t ON t.Id_Normtyp = n.Id_Normtyp "
                 "WHERE t.Normtyp <> 'Pseudo' AND n.Name NOT LIKE '-%'",
                 &figures->standards, error)
        && count(db, "SELECT COUNT(*) FROM tabAnalyse", &figures->analyses, error)
        && count(db, "SELECT COUNT(*) FROM tabEigenschaftswerte", &figures->propertyValues, error);
    sqlite3_close(db);
    return ok;
}

int languageOfFolder(const QString &folderName)
{
    if (folderName.endsWith(QLatin1String("german")))
        return 0;
    if (folderName.endsWith(QLatin1String("french")))
        return 1;
    return 2;
}

QString formatNumber(qint64 value, int language)
{
    const QLocale locale(language == 0 ? QLocale::German : language == 1 ? QLocale::French : QLocale::English);
    return locale.toString(value);
}

QString fill(const QString &page, const Figures &figures, int language)
{
    const QList<QPair<const char *, qint64>> numbers = {
        {"steels", figures.steels},       {"designations", figures.designations},
        {"countries", figures.countries}, {"standards", figures.standards},
        {"analyses", figures.analyses},   {"propertyValues", figures.propertyValues},
    };
    const QString phone = QString::fromUtf8(Publisher::PhoneLabel(language)) + QLatin1Char(' ')
                          + QString::fromUtf8(Publisher::PhoneNumber);
    const QString fax = QString::fromUtf8(Publisher::FaxLabel(language)) + QLatin1Char(' ')
                        + QString::fromUtf8(Publisher::FaxNumber);
    const QList<QPair<const char *, QString>> publisher = {
        {"publisher.name", QString::fromUtf8(Publisher::Name)},   {"publisher.street", QString::fromUtf8(Publisher::Street)},
        {"publisher.town", QString::fromUtf8(Publisher::Town)},   {"publisher.phone", phone},
        {"publisher.fax", fax},                                   {"publisher.web", QString::fromUtf8(Publisher::WebAddress)},
    };
    QString out = page;
    for (const auto &[name, value] : numbers) {
        const QString key = QStringLiteral("{{") + QLatin1String(name) + QStringLiteral("}}");
        out.replace(key, QStringLiteral("<span class=\"figure\" id=\"%1\">%2</span>")
                             .arg(QLatin1String(name), formatNumber(value, language)));
    }
    for (const auto &[name, value] : publisher)
        out.replace(QStringLiteral("{{") + QLatin1String(name) + QStringLiteral("}}"), value.toHtmlEscaped());
    return out;
}

bool write(const QString &helpDir, const QString &outDir, const Figures &figures, QString *error)
{
    const QDir source(helpDir);
    for (const QString &folder : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int language = languageOfFolder(folder);
        const QDir from(source.filePath(folder));
        const QString to = QDir(outDir).filePath(folder);
        if (!QDir().mkpath(to)) {
            if (error)
                *error = to + QStringLiteral(": cannot be made");
            return false;
        }
        for (const QString &name : from.entryList(QDir::Files)) {
            QFile in(from.filePath(name));
            if (!in.open(QIODevice::ReadOnly)) {
                if (error)
                    *error = in.fileName() + QStringLiteral(": ") + in.errorString();
                return false;
            }
            QByteArray content = in.readAll();
            if (name.endsWith(QLatin1String(".html")))
                content = fill(QString::fromUtf8(content), figures, language).toUtf8();
            QSaveFile out(QDir(to).filePath(name));
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
                if (error)
                    *error = out.fileName() + QStringLiteral(": ") + out.errorString();
                return false;
            }
        }
    }
    return true;
}

} // namespace HelpPages
