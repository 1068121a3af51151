// The checks of a write before its commit: the rows it left under its identifier and in
// its table, the values its row holds, then the widths of the texts it set.
#include "records/write_checks.h"

#include <algorithm>
#include <cstdlib>

#include "KWZUtilities.h"
#include "records/database_schema.h"
#include "editor/records/stored_text.h"

namespace {

const char* const kRecordGone = "The record was removed or changed by another program. Nothing was written.";
const char* const kNotTaken =
    "The database did not take the change (a trigger of the database left the record as it was). Nothing was "
    "written.";
const char* const kDidMore =
    "The database changed more than this record or did not keep it (a trigger or a conflict clause of the database "
    "acted on the write). Nothing was written.";

// The columns of the query after the write that count the table's rows and give the
// first column set that does not hold its value (its place in the statement from 1, 0
// for none); they come first, so a column of the table by the same name cannot stand in
// for them.
const char* const kRowsColumn = "Rows In Table";
const char* const kDifferingColumn = "First Column Not As Written";

CString StoredAnother(const CString& column) {
    return "The database stored another value in " + column +
           " than the one written (a trigger or a rule of the database changed it). Nothing was written.";
}

// The engine's test of each column set against the value the statement wrote there, as
// the statement wrote it: the column's type converts the value as it converted it when
// storing, and texts are compared byte for byte whatever the column's collation.
CString FirstDifferingColumnSql(std::span<const SqlColumn> set) {
    if (set.empty()) return "0";
    CString sql = "CASE";
    for (size_t i = 0; i < set.size(); ++i)
        sql += CString(" WHEN [") + set[i].name + "] IS NOT " + set[i].value + " COLLATE BINARY THEN " +
               LongtoString(static_cast<LONG>(i + 1), 0);
    return sql + " ELSE 0 END";
}

CString Unbracketed(const CString& tableName) { return tableName.Mid(1, tableName.GetLength() - 2); }

// A count the engine gave as text; never below 0.
long long Count(const CString& text) { return std::max(0LL, std::strtoll(text, nullptr, 10)); }

// What the table holds after the write, beside the run.
struct WriteFacts {
    const WriteRun& run;
    long long rowsUnderIdentifier;
    long long tableRowsAfter;  // 0 when no row holds the identifier (the query gives no row then)
    // Whether the rows under the identifier hold every value set, known only when there
    // is a row; else the first column set that one of them does not hold as written, as
    // the table names it (empty when unknown).
    bool holdsWritten;
    CString differingColumn;
};

bool IsEdit(const WriteFacts& f) { return f.run.mode == RecordMode::Edit; }

// The rules in their order; the first that applies refuses the write.
struct WriteRule {
    bool (*applies)(const WriteFacts&);
    CString (*message)(const WriteFacts&);
    bool recordGone;
};

constexpr WriteRule kWriteRules[] = {
    // An edit that rewrote no row: the record went, or is there as it was. (An edit that
    // a view's trigger forwarded rewrote no row of the view, and its row holds what was set.)
    {[](const WriteFacts& f) { return IsEdit(f) && f.run.rowsWritten == 0 && f.rowsUnderIdentifier == 0; },
     [](const WriteFacts&) { return CString(kRecordGone); }, true},
    {[](const WriteFacts& f) { return IsEdit(f) && f.run.rowsWritten == 0 && !f.holdsWritten; },
     [](const WriteFacts&) { return CString(kNotTaken); }, false},
    // Rows share the identifier: the edit rewrote them all.
    {[](const WriteFacts& f) { return IsEdit(f) && f.run.rowsWritten > 1; },
     [](const WriteFacts& f) {
         return "The identifier " + LongtoString(f.run.identifier, 0) +
                " is not unique in this table: the edit would change more than one record. Nothing was written.";
     },
     false},
    // One row holds the identifier, and the table grew by the row added, if any (the
    // count after is never below 0, so taking 1 from it cannot overflow).
    {[](const WriteFacts& f) {
         return f.rowsUnderIdentifier != 1 || f.tableRowsAfter - (IsEdit(f) ? 0 : 1) != f.run.tableRowsBefore;
     },
     [](const WriteFacts&) { return CString(kDidMore); }, false},
    // The row under the identifier holds something else than was written.
    {[](const WriteFacts& f) { return !f.differingColumn.IsEmpty(); },
     [](const WriteFacts& f) { return StoredAnother(f.differingColumn); }, false},
};

// The first text of the row that the write set longer than its column's declared width:
// the dialog's fields in their order first, then any other column of set. A column
// the write left alone stays as stored, however long.
std::optional<Refusal> FindTooLongText(CDaoDatabase& database, const CString& tableName, const CDaoRecordset& row,
                                       std::span<const ColumnField> fields, std::span<const SqlColumn> set) {
    std::vector<TextColumn> columns = TextColumns(database, Unbracketed(tableName));
    std::erase_if(columns, [&](const TextColumn& column) {
        return std::none_of(set.begin(), set.end(),
                            [&](const SqlColumn& written) { return column.name.CompareNoCase(written.name) == 0; });
    });
    std::optional<Refusal> refusal;
    auto check = [&](const TextColumn& column, const CString& fieldName, int controlId) {
        if (refusal || column.width <= 0) return;
        if (CharacterCount(row.GetFieldText(column.name)) > column.width)
            refusal = Refusal{fieldName + " is too long! Please enter at most " + LongtoString(column.width, 0) +
                                  " characters.",
                              controlId};
    };
    for (const ColumnField& field : fields)
        for (const TextColumn& column : columns)
            if (column.name.CompareNoCase(field.column) == 0) check(column, field.fieldName, field.controlId);
    for (const TextColumn& column : columns) check(column, column.name, 0);
    return refusal;
}

}  // namespace

long long TableRows(CDaoDatabase& database, const CString& tableName) {
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot, "SELECT COUNT(*) AS [Rows] FROM " + tableName, dbReadOnly);
    const long long count = Count(rows.GetFieldText("Rows"));
    rows.Close();
    return count;
}

std::optional<Refusal> CheckWrite(CDaoDatabase& database, const CString& tableName, const WriteRun& run,
                                  std::span<const ColumnField> fields, std::span<const SqlColumn> set) {
    CDaoRecordset written(&database);
    written.Open(dbOpenSnapshot,
                 CString("SELECT (SELECT COUNT(*) FROM ") + tableName + ") AS [" + kRowsColumn + "], " +
                     FirstDifferingColumnSql(set) + " AS [" + kDifferingColumn + "], * FROM " + tableName +
                     " WHERE [Identifier] = " + LongtoString(run.identifier, 0),
                 dbReadOnly);
    long long rowsUnderIdentifier = 0;
    long long firstDiffering = 0;
    for (; !written.IsEOF(); written.MoveNext()) {
        ++rowsUnderIdentifier;
        if (firstDiffering == 0) firstDiffering = Count(written.GetFieldText(kDifferingColumn));
    }
    if (rowsUnderIdentifier > 0) written.MoveFirst();
    const long long tableRowsAfter = rowsUnderIdentifier > 0 ? Count(written.GetFieldText(kRowsColumn)) : 0;
    CString differingColumn;
    if (firstDiffering > 0 && static_cast<unsigned long long>(firstDiffering) <= set.size())
        differingColumn = DeclaredColumnName(database, Unbracketed(tableName),
                                             set[static_cast<size_t>(firstDiffering - 1)].name);
    const bool holdsWritten = rowsUnderIdentifier > 0 && firstDiffering == 0;
    const WriteFacts facts{run, rowsUnderIdentifier, tableRowsAfter, holdsWritten, differingColumn};
    for (const WriteRule& rule : kWriteRules)
        if (rule.applies(facts)) return Refusal{rule.message(facts), 0, RefusalSeverity::Stop, rule.recordGone};
    return FindTooLongText(database, tableName, written, fields, set);
}
