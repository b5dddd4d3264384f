#pragma once

#include "objects/material/PropertyBag.h"

#include <initializer_list>
#include <memory>

// Small property bags for the property grid and page tests.
namespace PropertyFixtures {

inline std::shared_ptr<Property> prop(const QString &name, const QString &status, const QString &form,
                                          Variant valueMin, Variant valueMax, const QString &unit = QStringLiteral("MPa"))
{
    auto p = std::make_shared<Property>();
    p->Name = name;
    p->Status = status;
    p->FORM = form;
    p->Value_min = std::move(valueMin);
    p->Value_max = std::move(valueMax);
    p->Unit = unit;
    return p;
}

inline std::shared_ptr<PropertyBag> bag(qint32 type, const QString &typeName, qint32 standardId,
                                        const QString &name, const QString &title,
                                        std::initializer_list<std::shared_ptr<Property>> properties = {})
{
    auto b = std::make_shared<PropertyBag>();
    b->PropertyType = type;
    b->PropertyTypeName = typeName;
    b->Standard_ID = standardId;
    b->StandardName = name;
    b->StandardShortName = name;
    b->StandardTitle = title;
    for (const auto &p : properties)
        b->Properties->Add(p);
    return b;
}

inline void addFootnote(PropertyBag &b, const QString &symbol, const QString &text)
{
    auto f = std::make_shared<Footnote>();
    f->Symbol = symbol;
    f->Footnote = text;
    b.Footnotes->Add(f);
}

} // namespace PropertyFixtures
