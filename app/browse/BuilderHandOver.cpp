#include "app/browse/BuilderHandOver.h"

// The builder comes with the search part of the library; a program built without it holds none.
#if __has_include("objects/search/CombinationResultBuilder.h")
#include "objects/search/CombinationResultBuilder.h"
#define QUARVIK_HAS_COMBINATION_BUILDER 1
#endif

namespace BuilderHandOver {

void SetDesignationResultSet(const CombinationResultBuilderRef &builder, const RecordsetPtr &rec)
{
#ifdef QUARVIK_HAS_COMBINATION_BUILDER
    if (builder)
        builder->SetDesignationResultSet(rec, true);
#else
    (void)builder;
    (void)rec;
#endif
}

} // namespace BuilderHandOver
