#include "app/browse/BuilderHandOver.h"

#include "objects/search/CombinationResultBuilder.h"

namespace BuilderHandOver {

void SetDesignationResultSet(const CombinationResultBuilderRef &builder, const RecordsetPtr &rec)
{
    if (builder)
        builder->SetDesignationResultSet(rec, true);
}

} // namespace BuilderHandOver
