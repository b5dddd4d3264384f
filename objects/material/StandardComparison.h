#pragma once

#include <QString>
#include <QtGlobal>

// One equivalent designation of a steel in the standard of some country.
struct StandardComparison
{
    QString Desig_ID;
    QString Steel_ID;
    QString DesigCountryId;
    qint32 Standard_ID = 0;
    QString MaterialDesignation;
    QString Designation;
    QString DesignationType;
    QString Country;
    QString StandardDesignation;
};
