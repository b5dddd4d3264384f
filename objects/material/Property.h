#pragma once

#include "objects/material/References.h"
#include "platform/core/Variant.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// One property value of a bag. Variant fields stay Empty where a builder found nothing, and
// are Null where the source gave an empty value.
struct Property
{
    qint32 propertyId = 0;
    QString Name;
    QString Status;
    QString FORM;
    Variant StatusTemp_min;
    Variant StatusTemp_max;
    Variant Metrics_min;
    Variant Metrics_max;
    Variant Value_min;
    Variant Value_max;
    QString Unit;
    QString Specimen;
    Variant Temp_min;
    Variant Temp_max;
    Variant Duration_min;
    Variant Duration_max;
    QString DurationUnit;
    QString Cooling;
    Variant Formula_Sign;
    QString Classification;
    QString Footnote_Symbol;
    std::shared_ptr<References> FootnoteReferences = std::make_shared<References>();
};
