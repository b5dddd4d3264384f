// The property search's filter builder on any cells the grid can hand over: a filter it gives
// prepares as SQL on the property values and compiles as XPath on the property XML, and a cell
// that is not a number gives no filter at all.
// Input: the six bound cells separated by line feeds, after two bytes (search method, tolerance).
#include "app/property/PropertyFilter.h"
#include "fuzz/FuzzInput.h"

#include <QStringList>

#include <pugixml.hpp>
#include <sqlite3.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static sqlite3 *db = [] {
        sqlite3 *d = nullptr;
        sqlite3_open(":memory:", &d);
        sqlite3_exec(d,
                     "CREATE TABLE tabEigenschaftswerte (Id INTEGER PRIMARY KEY, SID_Eigenschaft INTEGER, "
                     "SID_Zustand INTEGER, Eigenschaft_min REAL, Eigenschaft_max REAL, Abmasse_min REAL, "
                     "Abmasse_max REAL, Such_Temp_min REAL, Such_Temp_max REAL)",
                     nullptr, nullptr, nullptr);
        return d;
    }();
    if (size < 2 || size > 2048)
        return 0;
    const qint32 method = data[0] % 3;
    const double tolerance = data[1] % 101;
    QStringList cells = fuzzText(data + 2, size - 2).split(QLatin1Char('\n'));
    while (cells.size() < 6)
        cells << QString();
    PropertyFilter::Row row;
    row.propertySearchId = 7;
    if (data[0] & 0x80)
        row.conditionSearchId = 3;
    row.valueMin = cells.at(0);
    row.valueMax = cells.at(1);
    row.dimensionMin = cells.at(2);
    row.dimensionMax = cells.at(3);
    row.temperatureMin = cells.at(4);
    row.temperatureMax = cells.at(5);

    bool allNumbers = true;
    for (int i = 0; i < 6; ++i)
        allNumbers = allNumbers && PropertyFilter::numberText(cells.at(i)).has_value();

    const auto sql = PropertyFilter::build(row, method, tolerance, PropertyFilter::Form::Sql);
    const auto xml = PropertyFilter::build(row, method, tolerance, PropertyFilter::Form::Xml);
    FUZZ_CHECK(sql.has_value() == xml.has_value(), cells.join(QLatin1Char('|')));
    FUZZ_CHECK(sql.has_value() == allNumbers, cells.join(QLatin1Char('|')));
    if (!sql)
        return 0;

    const QByteArray select = (QStringLiteral("SELECT Id FROM tabEigenschaftswerte WHERE ")
                               + QString(*sql).remove(QLatin1Char('@')))
                                  .toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, select.constData(), -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    FUZZ_CHECK(rc == SQLITE_OK, QString::fromUtf8(select));

    const QByteArray path = (QStringLiteral("//Eigenschaften/Wert[") + *xml + QLatin1Char(']')).toUtf8();
    const pugi::xpath_query query(path.constData());
    FUZZ_CHECK(bool(query), QString::fromUtf8(path));
    return 0;
}
