#pragma once

#include <QString>
#include <memory>

// The request to show one material: what a page hands the main window with MaterialSelected.
class ActivatedMaterial
{
public:
    QString IdSteel;
    QString IdDesignation;
    QString idDesignationCountry;
    QString Designation;
    QString DesignationType;
};

using ActivatedMaterialPtr = std::shared_ptr<ActivatedMaterial>;
