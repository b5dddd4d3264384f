#include "app/shell/CombinationBridge.h"

// The combination builder is not part of the library yet: until it is, the window holds none.
namespace CombinationBridge {

CombinationResultBuilderRef CreateBuilder() { return nullptr; }
void ResetBuilder(const CombinationResultBuilderRef &) {}
Includes BuilderIncludes(const CombinationResultBuilderRef &) { return Includes(); }

} // namespace CombinationBridge
