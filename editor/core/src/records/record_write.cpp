// The write sequence: open the user-defined database, begin a transaction, give a new
// record the next free identifier, run the record's statement through the search
// processor on that database, check that an edit rewrote exactly its one row and that
// the written texts fit their columns, create and drop sub-tables, and commit; anything
// that fails rolls all of it back.
#include "editor/record_write.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "KWZUtilities.h"
#include "database/search_processor.h"
#include "database/table_names.h"
#include "editor/editor_codes.h"
#include "platform/msgbox.h"
#include "records/database_schema.h"
#include "records/editor_database.h"
#include "records/stored_text.h"

namespace {

constexpr const char* kSubTableColumn = "Sub-Table";
// The engine's numbers for a table that has no identifier left to give, and for a table
// name that cannot be used.
constexpr LONG kErrNoFreeIdentifier = 3022;
constexpr LONG kErrBadTableName = 3125;

const char* const kRecordGone = "The record was removed or changed by another program. Nothing was written.";

// Begun on construction; rolled back on destruction unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(CDaoDatabase& database) : m_database(database) {
        m_database.Execute("BEGIN IMMEDIATE", dbFailOnError);
    }
    ~WriteTransaction() {
        if (m_committed) return;
        try {
            m_database.Execute("ROLLBACK", dbFailOnError);
        } catch (CDaoException&) {
            // A transaction the engine has ended already leaves nothing to roll back.
        }
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit() {
        m_database.Execute("COMMIT", dbFailOnError);
        m_committed = true;
    }

private:
    CDaoDatabase& m_database;
    bool m_committed = false;
};

// A refusal of the write that is no engine error: its message, the box's type, the
// field to focus, and whether the record edited is no longer there.
struct Refusal {
    CString message;
    int focusId;
    UINT type = MB_OK;
    bool recordGone = false;
};

CString Bracketed(const CString& name) { return "[" + name + "]"; }

CString Unbracketed(const CString& tableName) { return tableName.Mid(1, tableName.GetLength() - 2); }

bool IdentifierUsed(CDaoDatabase& database, const CString& tableName, LONG identifier) {
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot,
              "SELECT COUNT(*) AS [Rows] FROM " + tableName + " WHERE [Identifier] = " + LongtoString(identifier, 0),
              dbReadOnly);
    const bool used = std::strtoll(rows.GetFieldText("Rows"), nullptr, 10) > 0;
    rows.Close();
    return used;
}

// One above the table's highest identifier read as a number (a table may hold them as
// texts, which MAX would compare as texts, or hold a text such as "x" among them), and
// one that no row holds; never above the highest record number the window shows. The
// engine reads a number beyond 64 bits, text or real, as the highest 64-bit one.
LONG NextIdentifier(CDaoDatabase& database, const CString& tableName) {
    constexpr LONG kHighest = std::numeric_limits<LONG>::max();
    CDaoRecordset last(&database);
    last.Open(dbOpenSnapshot, "SELECT MAX(CAST([Identifier] AS INTEGER)) AS [Last] FROM " + tableName, dbReadOnly);
    const long long highest = std::strtoll(last.GetFieldText("Last"), nullptr, 10);
    last.Close();
    if (highest < kHighest)
        for (LONG next = highest < 1 ? 1 : static_cast<LONG>(highest) + 1;; ++next) {
            if (!IdentifierUsed(database, tableName, next)) return next;
            if (next == kHighest) break;
        }
    throw CDaoException(kErrNoFreeIdentifier, "The table " + tableName + " has no identifier left for a new record.");
}

// An UPDATE rewrites the one row of its identifier: none means another program removed
// the record or gave it another identifier since it was shown; more than one means rows
// share the identifier, and the edit would overwrite them all.
std::optional<Refusal> CheckRowsRewritten(LONG rows, LONG identifier) {
    if (rows == 1) return std::nullopt;
    if (rows == 0) return Refusal{kRecordGone, 0, MB_ICONSTOP, true};
    return Refusal{"The identifier " + LongtoString(identifier, 0) +
                       " is not unique in this table: the edit would change more than one record. Nothing was "
                       "written.",
                   0, MB_ICONSTOP};
}

// The first text that the write set longer than its column's declared width: the
// dialog's fields in their order first, then any other column the statement set. A
// column the write left alone stays as stored, however long.
std::optional<Refusal> FindTooLongText(CDaoDatabase& database, const CString& tableName, LONG identifier,
                                       std::span<const ColumnField> fields, const std::vector<CString>& columnsSet) {
    std::vector<TextColumn> columns = TextColumns(database, Unbracketed(tableName));
    std::erase_if(columns, [&](const TextColumn& column) {
        return std::none_of(columnsSet.begin(), columnsSet.end(),
                            [&](const CString& set) { return set.CompareNoCase(column.name) == 0; });
    });
    CDaoRecordset row(&database);
    row.Open(dbOpenSnapshot, "SELECT * FROM " + tableName + " WHERE [Identifier] = " + LongtoString(identifier, 0),
             dbReadOnly);
    std::optional<Refusal> refusal;
    auto check = [&](const TextColumn& column, const CString& fieldName, int controlId) {
        if (refusal || column.width <= 0 || row.IsEOF()) return;
        if (CharacterCount(row.GetFieldText(column.name)) > column.width)
            refusal = Refusal{fieldName + " is too long! Please enter at most " + LongtoString(column.width, 0) +
                                  " characters.",
                              controlId};
    };
    for (const ColumnField& field : fields)
        for (const TextColumn& column : columns)
            if (column.name.CompareNoCase(field.column) == 0) check(column, field.fieldName, field.controlId);
    for (const TextColumn& column : columns) check(column, column.name, 0);
    row.Close();
    return refusal;
}

// True when a row other than the one written names the sub-table in its [Sub-Table], in
// any table that has that column (the engine finds tables without regard to case).
bool NamedByAnotherRow(CDaoDatabase& database, const CString& subTable, const CString& writtenTable,
                       LONG identifier) {
    for (const CString& table : TableNames(database)) {
        if (!IsBracketableTableName(table) || !HasColumn(database, table, kSubTableColumn)) continue;
        CString sql = "SELECT COUNT(*) AS [Rows] FROM " + Bracketed(table) + " WHERE [Sub-Table] = '" +
                      TBL_Base::EscapeQuotes(subTable) + "' COLLATE NOCASE";
        if (Bracketed(table).CompareNoCase(writtenTable) == 0)
            sql += " AND [Identifier] <> " + LongtoString(identifier, 0);
        CDaoRecordset rows(&database);
        rows.Open(dbOpenSnapshot, sql, dbReadOnly);
        const bool named = std::strtoll(rows.GetFieldText("Rows"), nullptr, 10) > 0;
        rows.Close();
        if (named) return true;
    }
    return false;
}

// Runs one sub-table change; true when a table was created or dropped.
bool ChangeSubTable(CSearchProcessor& processor, CDaoDatabase& database, RecordWrite& write,
                    const SubTableChange& change, const CString& writtenTable, LONG identifier,
                    std::optional<Refusal>& refusal) {
    TBL_Base& table = *write.table;
    table.SetType(change.name);
    if (change.op == SubTableChange::Op::Drop) {
        if (change.name.IsEmpty() || table.GetDropTableSQL().IsEmpty() || !TableExists(database, change.name) ||
            NamedByAnotherRow(database, change.name, writtenTable, identifier))
            return false;
        processor.DropTable(&table, &database);
        return true;
    }
    if (TableExists(database, change.name)) {
        refusal = Refusal{"A table named \"" + change.name + "\" already exists! Please enter another Sub-Table Name.",
                          change.controlId};
        return false;
    }
    processor.CreateTable(&table, &database);
    return true;
}

}  // namespace

WriteOutcome WriteRecord(IPrompt& prompt, RecordWrite& write, int mode, LONG currentNumber) {
    WriteOutcome outcome;
    if (mode != 1 && mode != 2) return outcome;
    CDaoDatabase database;
    if (!OpenEditorDatabase(database)) {
        prompt.MessageBox(MSG_NO_FURTHER_INFORMATION, MB_ICONSTOP);
        return outcome;
    }
    CSearchProcessor* processor = GetSearchProcessor();  // it has said so when there is none
    if (!processor) return outcome;

    std::optional<Refusal> refusal;
    try {
        const CString tableName = TBL_Base::GetTableName(write.tableType);
        if (tableName.IsEmpty())
            throw CDaoException(kErrBadTableName, "The table \"" + write.tableType + "\" cannot be written: its name "
                                                  "holds \"[\", \"]\" or a control character.");
        WriteTransaction transaction(database);
        const LONG identifier = mode == 1 ? NextIdentifier(database, tableName) : currentNumber;
        write.table->SetIdentifier(identifier);
        if (mode == 1) {
            processor->AddRecord(write.table.get(), &database);
        } else {
            processor->UpdateRecord(write.table.get(), &database);
            refusal = CheckRowsRewritten(database.GetRecordsAffected(), identifier);
        }
        const std::vector<CString> columnsSet =
            ColumnsSetBy(mode == 1 ? write.table->GetInsertSQL() : write.table->GetUpdateSQL());
        if (!refusal) refusal = FindTooLongText(database, tableName, identifier, write.fields, columnsSet);
        for (const SubTableChange& change : write.subTables) {
            if (refusal) break;
            if (ChangeSubTable(*processor, database, write, change, tableName, identifier, refusal))
                outcome.subTablesChanged = true;
        }
        if (!refusal) {
            transaction.Commit();
            outcome.written = true;
            outcome.identifier = identifier;
            return outcome;
        }
    } catch (CDaoException& e) {
        prompt.MessageBox(e.GetErrorMessage(), MB_ICONSTOP);
        return WriteOutcome{};
    }
    prompt.MessageBox(refusal->message, refusal->type);
    return WriteOutcome{false, 0, false, refusal->focusId, refusal->recordGone};
}
