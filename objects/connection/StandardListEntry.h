#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <memory>

class Application;

// One entry of the standards catalogue.
struct StandardListEntry
{
    qint32 StandardId = 0;
    qint32 StandardType = 0;
    QString Name;
    QString Dokument;
    QString CountryDe;
    QString CountryFr;
    QString CountryEn;
    QString TitleDe;
    QString TitleFr;
    QString TitleEn;
    QString IntConformity;
    QString Replaces;
    QString ReplacedBy;

    // The description of the standard in the interface language: country, document and title
    // lines, then conformity, successor and predecessor where present. Failures reach the caller.
    QString GetInfo(const Application &app) const;
};

using StandardListEntryPtr = std::shared_ptr<StandardListEntry>;
// The standards catalogue: running number 0, 1, 2, ... in the order read -> entry.
using StandardDictionary = QMap<qint32, StandardListEntryPtr>;
