#pragma once

#include "app/shell/PageTypes.h"
#include "platform/dao/Recordset.h"

// Hands the selection page's designation result to the shared combination builder; a null
// builder takes nothing.
namespace BuilderHandOver {
void SetDesignationResultSet(const CombinationResultBuilderRef &builder, const RecordsetPtr &rec);
}
