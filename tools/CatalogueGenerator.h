#pragma once

#include <QString>
#include <QtGlobal>

// Writes a data folder with a large synthetic catalogue of the sample's schema, for benchmarks.
// At scale 1.0: 100,000 steels, about 500,000 designation occurrences, 150,000 analyses and
// 1,000,000 property values. The reference lists (countries, groups, elements, properties, pick
// lists, search mask) come from data/catalogue/00_reference.sql. The same scale gives the same
// catalogue on every run (fixed seed).
class CatalogueGenerator
{
public:
    struct Sizes
    {
        qint64 steels = 0;
        qint64 designations = 0;
        qint64 occurrences = 0;
        qint64 analyses = 0;
        qint64 analysisElements = 0;
        qint64 matrices = 0;
        qint64 propertyValues = 0;
        qint64 standards = 0;
        qint64 suppliers = 0;
    };

    static bool generate(const QString &dataDir, const QString &outDir, double scale, Sizes *sizes,
                         QString *error = nullptr);
};
