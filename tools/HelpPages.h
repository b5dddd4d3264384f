#pragma once

#include <QString>

// The help pages as they go beside the program: the pages of data/help with the figures of the
// catalogue and the publisher's address put in where a page asks for them. A page asks with
// "{{name}}": the figures steels, designations, countries, standards, analyses, propertyValues,
// and publisher.name, publisher.street, publisher.town, publisher.phone, publisher.fax,
// publisher.web. A figure comes out as <span class="figure" id="name">1.234</span>, the number
// written as the page's language writes it.
namespace HelpPages {

struct Figures
{
    qint64 steels = 0;
    qint64 designations = 0;
    qint64 countries = 0;       // countries in which a designation occurs
    qint64 standards = 0;       // real standards, without the tables that only group steels
    qint64 analyses = 0;
    qint64 propertyValues = 0;
};

// The figures of a main database, by plain SQL; false and *error when it cannot be read.
bool readFigures(const QString &mainDatabase, Figures *figures, QString *error);

// 0 German, 1 French, 2 English: the language of a help folder quarv2010_german and so on.
int languageOfFolder(const QString &folderName);
QString formatNumber(qint64 value, int language);
// The page with every known "{{name}}" filled; an unknown name stays as it is.
QString fill(const QString &page, const Figures &figures, int language);

// Copies the help folders of `helpDir` (data/help) into `outDir`, every page filled.
bool write(const QString &helpDir, const QString &outDir, const Figures &figures, QString *error);

} // namespace HelpPages
