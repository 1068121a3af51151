// Reading the first row of a query into a flat record through a recordset of the row's
// shape: the direct readers of skills and of equipment keep one table of these per
// record kind, keyed by the table code that names the shape.
#pragma once
#include <cstddef>
#include <type_traits>

#include "KWZUtilities.h"
#include "platform/dao.h"

template <class Record>
using FirstRowReader = bool (*)(CDaoDatabase& database, const CString& sql, Record& record);

// One row of a reader table: the code of a table and the reader of its row shape.
template <class Record>
struct FirstRowShape {
    const CString& code;
    FirstRowReader<Record> read;
};

// The reader that the table gives code, or otherwise when no row names it.
template <class Record, std::size_t N>
FirstRowReader<Record> FindFirstRowReader(const FirstRowShape<Record> (&shapes)[N], const CString& code,
                                          std::type_identity_t<FirstRowReader<Record>> otherwise) {
    for (const FirstRowShape<Record>& shape : shapes)
        if (shape.code == code) return shape.read;
    return otherwise;
}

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
