#pragma once

#include "platform/dao/Recordset.h"

#include <vector>

// The recordset with the fewest rows, the one an intersection walks (the first of equals); an
// empty recordset is taken at once, since the intersection is then empty anyway. Each recordset
// is left on its first row.
size_t smallestRecordset(const std::vector<RecordsetPtr> &recordsets);
