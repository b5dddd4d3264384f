#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The filter texts of one row of the property search grid. Each row gives one condition twice:
// as SQL on the columns of tabEigenschaftswerte (field names with a leading "@", which the search
// engine removes) and as an XPath predicate on the attributes of a property value in the property
// XML, so that the values shown for a hit are the ones that made it a hit. In SQL a missing bound
// is a null column, in the XML an empty attribute.
//
// No window and no database: the page looks the search ids up and hands over the cell texts.
namespace PropertyFilter {

enum class Form { Sql, Xml };

// searchMethod 1 is the fuzzy search with a tolerance in percent; any other value the normal one.
constexpr qint32 FuzzySearch = 1;
constexpr qint32 NormalSearch = 2;

// The cells of one grid row that a filter reads. Bounds are cell texts as typed ("" = no bound).
struct Row
{
    qint32 propertySearchId = 0;
    // Present only when a condition was chosen.
    std::optional<qint32> conditionSearchId;
    QString valueMin;          // columns 2, 3
    QString valueMax;
    QString dimensionMin;      // columns 9, 10
    QString dimensionMax;
    QString temperatureMin;    // columns 13, 14
    QString temperatureMax;
};

// The parts of the row joined by " and ". Every bound is read as a number ("," or "." as decimal
// point) and written with "." and without exponent, since XPath 1.0 knows no other form; nullopt
// when a bound is not a finite number, so no typed text ever reaches a filter.
std::optional<QString> build(const Row &row, qint32 searchMethod, double adjustmentValue, Form form);

// A cell as a filter takes it: "" stays "", a number becomes its plain decimal text ("2,5" ->
// "2.5", "1e3" -> "1000"), anything else nullopt.
std::optional<QString> numberText(const QString &cell);
// The number in a cell: "," or "." as decimal point; nullopt for "" and for anything that is not a
// finite number.
std::optional<double> cellNumber(const QString &cell);
// A tolerance factor as written into a fuzzy filter: 20 % gives "0.8" and "1.2", 0 % "1".
QString factorText(double factor);

} // namespace PropertyFilter
