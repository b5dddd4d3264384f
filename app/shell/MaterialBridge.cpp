#include "app/shell/MaterialBridge.h"

#include "objects/connection/Application.h"

// The material record, the display record and the combination builder are not part of the
// program yet: until they are, no material opens and the shared records stay null.
namespace MaterialBridge {

MaterialRef Open(Application &, const QString &, const QString &, const QString &) { return nullptr; }
QString Footnote(const MaterialRef &) { return QString(); }
QString Info(const MaterialRef &) { return QString(); }
qint32 CompositionCount(const MaterialRef &) { return 0; }
qint32 ComparisonCount(const MaterialRef &) { return 0; }
void ConnectErrors(const MaterialRef &, QObject *, std::function<void(ErrorPtr)>) {}

MaterialDisplayInfoRef CreateDisplayInfo() { return nullptr; }
void ShowDisplayInfo(const MaterialDisplayInfoRef &, const std::shared_ptr<LanguageClass> &, const MaterialRef &,
                     qint32)
{
}
void ClearDisplayInfo(const MaterialDisplayInfoRef &) {}
void ResetDisplayToMaterial(const MaterialDisplayInfoRef &) {}
void ResetSupplierFilter(const MaterialDisplayInfoRef &) {}

CombinationResultBuilderRef CreateBuilder() { return nullptr; }
void ResetBuilder(const CombinationResultBuilderRef &) {}
Includes BuilderIncludes(const CombinationResultBuilderRef &) { return Includes(); }

} // namespace MaterialBridge
