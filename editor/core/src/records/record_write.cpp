// The write sequence: open the user-defined database, begin a transaction, check that
// the database is sound (once for each connection opened on it), give a new record the
// next free identifier, run the record's statement through the search processor on that
// database, check what it did (its one row written, no other, holding the values set,
// and the texts it set fitting their columns), create and drop sub-tables, and commit;
// anything that fails rolls all of it back.
#include "editor/records/record_write.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "KWZUtilities.h"
#include "database/search_processor.h"
#include "database/table_names.h"
#include "editor/tables/editor_codes.h"
#include "records/database_schema.h"
#include "records/editor_database.h"
#include "records/write_checks.h"

namespace {

constexpr const char* kSubTableColumn = "Sub-Table";
// The engine's numbers for a table that has no identifier left to give, for a table
// name that cannot be used, and for a damaged database.
constexpr LONG kErrNoFreeIdentifier = 3022;
constexpr LONG kErrBadTableName = 3125;
constexpr LONG kErrDamaged = 3049;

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

CString Bracketed(const CString& name) { return "[" + name + "]"; }

bool IdentifierUsed(CDaoDatabase& database, const CString& tableName, LONG identifier) {
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot,
              "SELECT COUNT(*) AS [Rows] FROM " + tableName + " WHERE [Identifier] = " + LongtoString(identifier, 0),
              dbReadOnly);
    const bool used = std::strtoll(rows.GetFieldText("Rows"), nullptr, 10) > 0;
    rows.Close();
    return used;
}

// The identifier to write and the table's rows before the write.
struct Target {
    LONG identifier;
    long long tableRows;
};

// For a new record: one above the table's highest identifier read as a number (a table
// may hold them as texts, which MAX would compare as texts, or hold a text such as "x"
// among them), and one that no row holds; never above the highest record number the
// window shows. The engine reads a number beyond 64 bits, text or real, as the highest
// 64-bit one. The table's rows are counted by the same query.
Target NewRecordTarget(CDaoDatabase& database, const CString& tableName) {
    constexpr LONG kHighest = std::numeric_limits<LONG>::max();
    CDaoRecordset last(&database);
    last.Open(dbOpenSnapshot,
              "SELECT MAX(CAST([Identifier] AS INTEGER)) AS [Last], COUNT(*) AS [Rows] FROM " + tableName, dbReadOnly);
    const long long highest = std::strtoll(last.GetFieldText("Last"), nullptr, 10);
    const long long rows = std::strtoll(last.GetFieldText("Rows"), nullptr, 10);
    last.Close();
    if (highest < kHighest)
        for (LONG next = highest < 1 ? 1 : static_cast<LONG>(highest) + 1;; ++next) {
            if (!IdentifierUsed(database, tableName, next)) return {next, rows};
            if (next == kHighest) break;
        }
    throw CDaoException(kErrNoFreeIdentifier, "The table " + tableName + " has no identifier left for a new record.");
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

WriteOutcome WriteRecord(RecordWrite& write, RecordMode mode, LONG currentNumber) {
    WriteOutcome outcome;
    auto refused = [&](const CString& message) {
        outcome.refusal = Refusal{message, 0, RefusalSeverity::Stop};
        return outcome;
    };
    CDaoDatabase database;
    if (!OpenEditorDatabase(database)) return refused(MSG_NO_FURTHER_INFORMATION);
    CSearchProcessor* processor = GetSearchProcessor();  // it has said so when there is none
    if (!processor) return outcome;

    const bool add = mode == RecordMode::Add;
    try {
        const CString tableName = TBL_Base::GetTableName(write.tableType);
        if (tableName.IsEmpty())
            throw CDaoException(kErrBadTableName, "The table \"" + write.tableType + "\" cannot be written: its name "
                                                  "holds \"[\", \"]\" or a control character.");
        WriteTransaction transaction(database);
        if (const std::optional<CString> damage = EditorDatabaseDamage(database))
            throw CDaoException(kErrDamaged, "The database is damaged (the engine's check says: " + *damage +
                                                 "). Nothing was written.");
        const Target target =
            add ? NewRecordTarget(database, tableName) : Target{currentNumber, TableRows(database, tableName)};
        const LONG identifier = target.identifier;
        write.table->SetIdentifier(identifier);
        // The columns and values the statement is built from, for the check of the row.
        const std::vector<SqlColumn> set = add ? write.table->InsertColumns() : write.table->UpdateColumns();
        if (add)
            processor->AddRecord(write.table.get(), &database);
        else
            processor->UpdateRecord(write.table.get(), &database);
        const WriteRun run{mode, identifier, database.GetRecordsAffected(), target.tableRows};
        outcome.refusal = CheckWrite(database, tableName, run, write.fields, set);
        for (const SubTableChange& change : write.subTables) {
            if (outcome.refusal) break;
            if (ChangeSubTable(*processor, database, write, change, tableName, identifier, outcome.refusal))
                outcome.subTablesChanged = true;
        }
        if (outcome.refusal) return WriteOutcome{.refusal = std::move(outcome.refusal)};  // rolled back
        transaction.Commit();
        outcome.written = true;
        outcome.identifier = identifier;
        return outcome;
    } catch (CDaoException& e) {
        outcome = WriteOutcome{};  // rolled back
        return refused(e.GetErrorMessage());
    }
}
