#pragma once

#include "objects/material/Material.h"
#include "objects/material/PrintSteel.h"

#include <memory>

// Header only, so that the data-sheet tool and the layout test, which both link the objects
// library and nothing else of the tools, print the same sheet: every section chosen, all the
// steel's property standards, and each property of the three kinds once.
inline void chooseWholeDataSheet(PrintSteel &print, const MaterialPtr &material,
                                 const std::shared_ptr<LanguageClass> &language)
{
    print.setMaterial(material);
    print.setLanguageClass(language);
    for (auto setter : {&PrintSteel::setPrintSuppliers, &PrintSteel::setPrintAddress, &PrintSteel::setPrintShapes,
                        &PrintSteel::setPrintComposition, &PrintSteel::setPrintMechanicalProperties,
                        &PrintSteel::setPrintStandardsComparsion, &PrintSteel::setPrintHeatTreatment,
                        &PrintSteel::setPrintPhysicalProperties, &PrintSteel::setPrintRangeOfApplication,
                        &PrintSteel::setPrintStandards, &PrintSteel::setPrintSteelgroup,
                        &PrintSteel::setPrintTradename, &PrintSteel::setPrintInfo})
        (print.*setter)(true);
    print.setPropertyStandardList(material->GetPropertyStandardList());
    auto properties = std::make_shared<ListItemDictionary>();
    for (qint32 type : {1, 2, 3}) {
        const auto list = material->GetPropertyList(type);
        for (const auto &item : *list) {
            if (!properties->containsKey(item->Id().toString()))
                properties->addKeyed(item->Id().toString(), item);
        }
    }
    print.setPropertyList(properties);
}
