#pragma once

#include <QString>

// One designation of a steel: a material number, a symbol or a trade name.
struct Designation
{
    QString Designation;
    QString Designation_ID;
};
