#pragma once

#include "platform/service/PropertyXml.h"

#include <QList>
#include <QString>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <span>

// The same property values in an in-memory SQLite table and in the XML the property search
// filters, so that the SQL and the XPath form of a filter can be run over the same values.
class PropertyValueRows
{
public:
    using Opt = std::optional<double>;
    // One property value with the columns the search filters test.
    struct Row
    {
        int id;
        Opt sidProperty, sidCondition, valueMin, valueMax, dimMin, dimMax, tempMin, tempMax;
    };

    PropertyValueRows() = default;
    PropertyValueRows(const PropertyValueRows &) = delete;
    PropertyValueRows &operator=(const PropertyValueRows &) = delete;
    ~PropertyValueRows() { sqlite3_close(m_db); }

    // Both forms filled with `rows`; what went wrong, or "".
    QString load(std::span<const Row> rows)
    {
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK
            || sqlite3_exec(m_db,
                            "CREATE TABLE tabEigenschaftswerte (Id INTEGER PRIMARY KEY, SID_Eigenschaft INTEGER, "
                            "SID_Zustand INTEGER, Eigenschaft_min REAL, Eigenschaft_max REAL, Abmasse_min REAL, "
                            "Abmasse_max REAL, Such_Temp_min REAL, Such_Temp_max REAL)",
                            nullptr, nullptr, nullptr)
                   != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_stmt *insert = nullptr;
        if (sqlite3_prepare_v2(m_db, "INSERT INTO tabEigenschaftswerte VALUES (?,?,?,?,?,?,?,?,?)", -1, &insert,
                               nullptr)
            != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(m_db));
        QList<PropertyXml::Row> xmlRows;
        for (const Row &v : rows) {
            sqlite3_bind_int(insert, 1, v.id);
            const Opt columns[] = {v.sidProperty, v.sidCondition, v.valueMin, v.valueMax,
                                   v.dimMin,      v.dimMax,       v.tempMin,  v.tempMax};
            for (int i = 0; i < 8; ++i) {
                if (columns[i])
                    sqlite3_bind_double(insert, i + 2, *columns[i]);
                else
                    sqlite3_bind_null(insert, i + 2);
            }
            if (sqlite3_step(insert) != SQLITE_DONE) {
                const QString error = QString::fromUtf8(sqlite3_errmsg(m_db));
                sqlite3_finalize(insert);
                return error;
            }
            sqlite3_reset(insert);
            xmlRows << xmlRow(v);
        }
        sqlite3_finalize(insert);
        const QByteArray xml = PropertyXml::write(xmlRows, {}).toUtf8();
        if (!m_doc.load_buffer(xml.constData(), size_t(xml.size())))
            return QStringLiteral("the values' XML does not load");
        return QString();
    }

    // The ids the SQL form selects ("@" before the field names), ascending; {-1} when SQLite
    // refuses it.
    QList<int> sqlIds(const QString &filter) const
    {
        const QByteArray sql = (QStringLiteral("SELECT Id FROM tabEigenschaftswerte WHERE ")
                                + QString(filter).remove(QLatin1Char('@')) + QStringLiteral(" ORDER BY Id"))
                                   .toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            qWarning("%s: %s", sqlite3_errmsg(m_db), sql.constData());
            return {-1};
        }
        QList<int> ids;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ids << sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return ids;
    }

    // The ids the XPath predicate selects, ascending; {-2} when pugixml refuses it (never equal
    // to what a refused SQL form gives).
    QList<int> xpathIds(const QString &filter) const
    {
        QList<int> ids;
        try {
            const QByteArray path = (QStringLiteral("//Eigenschaften/Wert[") + filter + QLatin1Char(']')).toUtf8();
            for (const pugi::xpath_node &node : m_doc.select_nodes(path.constData()))
                ids << node.node().attribute("E").as_int();
        } catch (const pugi::xpath_exception &e) {
            qWarning("%s: %s", e.what(), qPrintable(filter));
            return {-2};
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private:
    static Variant toVariant(const Opt &value) { return value ? Variant(*value) : Variant::null(); }
    static PropertyXml::Row xmlRow(const Row &v)
    {
        return {{QStringLiteral("Id_Eigenschaft"), Variant(v.id)},
                {QStringLiteral("SID_Eigenschaft"), toVariant(v.sidProperty)},
                {QStringLiteral("SID_Zustand"), toVariant(v.sidCondition)},
                {QStringLiteral("Eigenschaft_min"), toVariant(v.valueMin)},
                {QStringLiteral("Eigenschaft_max"), toVariant(v.valueMax)},
                {QStringLiteral("Abmasse_min"), toVariant(v.dimMin)},
                {QStringLiteral("Abmasse_max"), toVariant(v.dimMax)},
                {QStringLiteral("Such_Temp_min"), toVariant(v.tempMin)},
                {QStringLiteral("Such_Temp_max"), toVariant(v.tempMax)}};
    }

    sqlite3 *m_db = nullptr;
    pugi::xml_document m_doc;
};
