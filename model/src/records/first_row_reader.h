// Reading the first row of a query into a flat record through a recordset of the row's
// shape: the direct readers of skills and of equipment keep one table of these per
// record kind.
#pragma once

#include "KWZUtilities.h"
#include "platform/dao.h"

template <class Record>
using FirstRowReader = bool (*)(CDaoDatabase& database, const CString& sql, Record& record);

// Opens a recordset of the row shape on the query and copies its first row, if any;
// false when the recordset does not open.
template <class Record, class Recordset, void (*Copy)(const Recordset&, Record&)>
bool ReadFirstRow(CDaoDatabase& database, const CString& sql, Record& record) {
    Recordset recordset(&database);
    if (!OpenRecordSet(&recordset, sql)) return false;
    if (!recordset.IsEOF()) Copy(recordset, record);
    recordset.Close();
    return true;
}
