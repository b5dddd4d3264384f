#include "objects/search/SmallestRecordset.h"

size_t smallestRecordset(const std::vector<RecordsetPtr> &recordsets)
{
    size_t result = 0;
    qint32 minimum = 0;
    for (size_t i = 0; i < recordsets.size(); ++i) {
        Recordset &rs = *recordsets[i];
        if (rs.Bof() && rs.Eof())
            return i;
        rs.MoveLast();
        const qint32 count = rs.RecordCount();
        rs.MoveFirst();
        if (i == 0 || count < minimum) {
            result = i;
            minimum = count;
        }
    }
    return result;
}
