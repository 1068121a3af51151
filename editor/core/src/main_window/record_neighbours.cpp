// The records about a record number, from one query on the table.
#include "main_window/record_neighbours.h"

#include "KWZUtilities.h"
#include "model/code_tables.h"
#include "platform/dao.h"
#include "records/editor_database.h"

bool RecordNeighbours::Covers(LONG shown) const {
    return shown == from || shown == 0 || shown == before || shown == after;
}

NavigationStates RecordNeighbours::StatesAt(LONG shown) const {
    if (shown == from) return {before != 0, after != 0};
    if (shown == 0) return {false, before != 0 || at || after != 0};  // every record lies after none
    if (shown == after) return {at || before != 0, twoAfter};
    return {twoBefore, at || after != 0};  // shown == before
}

// The table's rows are grouped by the number their [Identifier] equals, compared as the
// look-up compares it with that number (the "+ 0" leaves the number without a column
// type, as a written number is); the first row of a number is the one the look-up finds
// first, the lowest in the table's own order (its rowid), and the number is a record when
// that row's [ID] holds at least one byte, as its text is read. A view gives no rowid:
// there the number's own look-up finds its first row, as the display's does. All the
// arithmetic is the engine's, in 64 bits, on numbers it has checked; the answers are
// numbers from 1 to 2147483647 and yes/no.
RecordNeighbours FindRecordNeighbours(const CString& table, LONG from) {
    RecordNeighbours around;
    around.from = from;
    const CString tableName = GetTableNameForType(table);
    CDaoDatabase database;
    if (tableName.IsEmpty() || !OpenEditorDatabase(database)) return around;
    const CString number = "CAST(t.[Identifier] AS INTEGER)";
    const CString shown = LongtoString(from, 0);
    // The bytes of the [ID] of a number's first row: 0 for a NULL, no value only when
    // the table gave no rowid.
    const CString nameBytes = "SELECT IFNULL(LENGTH(CAST(r.[ID] AS BLOB)), 0) FROM " + tableName + " AS r WHERE ";
    const CString sql = "SELECT MAX(CASE WHEN f.[Number] < " + shown + " THEN f.[Number] END) AS [Before], " +
                        "MIN(CASE WHEN f.[Number] > " + shown + " THEN f.[Number] END) AS [After], " +
                        "COUNT(CASE WHEN f.[Number] = " + shown + " THEN 1 END) > 0 AS [At], " +
                        "COUNT(CASE WHEN f.[Number] < " + shown + " THEN 1 END) > 1 AS [Two Before], " +
                        "COUNT(CASE WHEN f.[Number] > " + shown + " THEN 1 END) > 1 AS [Two After] " +
                        "FROM (SELECT " + number + " AS [Number], MIN(t.rowid) AS [First] FROM " + tableName +
                        " AS t WHERE t.[Identifier] = " + number + " + 0 AND " + number +
                        " BETWEEN 1 AND 2147483647 GROUP BY 1) AS f WHERE COALESCE((" + nameBytes +
                        "r.rowid = f.[First]), (" + nameBytes + "r.[Identifier] = f.[Number] + 0 LIMIT 1)) > 0";
    CDaoRecordset rows(&database);
    if (!OpenRecordSet(&rows, sql)) return around;
    if (!rows.IsEOF()) {
        around.before = StringtoLong(rows.GetFieldText("Before"));
        around.after = StringtoLong(rows.GetFieldText("After"));
        around.at = rows.GetFieldText("At") == "1";
        around.twoBefore = rows.GetFieldText("Two Before") == "1";
        around.twoAfter = rows.GetFieldText("Two After") == "1";
    }
    rows.Close();
    database.Close();
    return around;
}
