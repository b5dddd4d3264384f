#pragma once

#include "app/shell/PageTypes.h"
#include "platform/common/LanguageClass.h"
#include "objects/connection/Error.h"

#include <QString>
#include <functional>

class QObject;

// The main window's calls on the material record, the display record of the current material
// and the combination builder, gathered in one place so that the window itself needs none of
// their headers. Every function accepts a null object and then does nothing (or returns empty).
namespace MaterialBridge {

MaterialRef Open(Application &application, const QString &idSteel, const QString &idDesignation,
                 const QString &idDesignationCountry);
QString Footnote(const MaterialRef &material);
QString Info(const MaterialRef &material);
qint32 CompositionCount(const MaterialRef &material);
qint32 ComparisonCount(const MaterialRef &material);
// Routes the material's Error signal to `handler` for as long as `receiver` lives.
void ConnectErrors(const MaterialRef &material, QObject *receiver, std::function<void(ErrorPtr)> handler);

MaterialDisplayInfoRef CreateDisplayInfo();
// Language object, material and page, then Show.
void ShowDisplayInfo(const MaterialDisplayInfoRef &info, const std::shared_ptr<LanguageClass> &language,
                     const MaterialRef &material, qint32 page);
void ClearDisplayInfo(const MaterialDisplayInfoRef &info);
void ResetDisplayToMaterial(const MaterialDisplayInfoRef &info);
// ShowSupplier false, then FilterAddress empty; the supplier id stays.
void ResetSupplierFilter(const MaterialDisplayInfoRef &info);

struct Includes
{
    bool designation = false;
    bool composition = false;
    bool extComposition = false;
    bool property = false;
};
// Created and reset.
CombinationResultBuilderRef CreateBuilder();
void ResetBuilder(const CombinationResultBuilderRef &builder);
Includes BuilderIncludes(const CombinationResultBuilderRef &builder);

} // namespace MaterialBridge
