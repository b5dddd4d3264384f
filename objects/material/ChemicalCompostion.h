#pragma once

#include "objects/material/Elements.h"

#include <QString>
#include <memory>

// One chemical analysis of a steel with its element ranges.
struct ChemicalCompostion
{
    QString ID_Composition;
    QString CompositonDesignation;
    std::shared_ptr<::Elements> Elements = std::make_shared<::Elements>();
};
