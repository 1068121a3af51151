// The records about a record number, from one query on the table.
#include "main_window/record_neighbours.h"

#include <algorithm>

#include "KWZUtilities.h"
#include "model/code_tables.h"
#include "platform/dao.h"
#include "records/editor_database.h"
#include "records/row_order.h"

bool RecordNeighbours::Covers(LONG shown) const {
    return shown == from || shown == 0 || shown == before || shown == after;
}

NavigationStates RecordNeighbours::StatesAt(LONG shown) const {
    if (shown == from) return {before != 0, after != 0};
    if (shown == 0) return {false, before != 0 || at || after != 0};  // every record lies after none
    if (shown == after) return {at || before != 0, twoAfter};
    return {twoBefore, at || after != 0};  // shown == before
}

namespace {

// The rows that hold a record number, each as its number and whether its [ID] holds at
// least one byte, as its text is read.
class NumberedRows : public CDaoRecordset {
public:
    explicit NumberedRows(CDaoDatabase* database) : CDaoRecordset(database) { m_nFields = 2; }
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Long(pFX, "[Number]", m_Number);
        DFX_Long(pFX, "[Named]", m_Named);
    }
    LONG m_Number = 0;
    LONG m_Named = 0;
};

}  // namespace

// The rows whose [Identifier] equals a number from 1 to 2147483647, compared as the
// look-up compares it with that number (the "+ 0" leaves the number without a column
// type, as a written number is), come sorted by their number and, under one number, in
// the order the look-up reads them (records/row_order.h): the first row of each number
// decides whether it is a record. One sort, however many rows share a number and whatever
// the table's shape, and only the engine's arithmetic, in 64 bits on numbers it has
// checked; the numbers read are from 1 to 2147483647.
RecordNeighbours FindRecordNeighbours(const CString& table, LONG from) {
    RecordNeighbours around;
    around.from = from;
    const CString tableName = GetTableNameForType(table);
    CDaoDatabase database;
    if (tableName.IsEmpty() || !OpenEditorDatabase(database)) return around;
    const CString order = RowOrderOf(database, table);
    if (order.IsEmpty()) return around;
    const CString identifier = tableName + ".[Identifier]";
    const CString number = "CAST(" + identifier + " AS INTEGER)";
    const CString sql = "SELECT " + number + " AS [Number], IFNULL(LENGTH(CAST(" + tableName +
                        ".[ID] AS BLOB)), 0) > 0 AS [Named] FROM " + tableName + " WHERE " + identifier + " = " +
                        number + " + 0 AND " + number + " BETWEEN 1 AND 2147483647 ORDER BY 1, " + order;
    NumberedRows rows(&database);
    if (!OpenRecordSet(&rows, sql)) return around;
    int before = 0, after = 0;  // records counted either way, up to two
    for (LONG last = 0; !rows.IsEOF() && after < 2; rows.MoveNext()) {
        if (rows.m_Number == last) continue;  // not the number's first row
        last = rows.m_Number;
        if (!rows.m_Named) continue;
        if (last < from) {
            around.before = last;
            before = std::min(before + 1, 2);
        } else if (last == from) {
            around.at = true;
        } else if (++after == 1) {
            around.after = last;
        }
    }
    around.twoBefore = before > 1;
    around.twoAfter = after > 1;
    rows.Close();
    database.Close();
    return around;
}
