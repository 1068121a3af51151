// The editor's test fixture.
#include "editor_fixture.h"

#include <fstream>

#include "platform/dao.h"
#include "platform/sql_script.h"
#include "platform/winapp.h"
#include "support/fixture_db.h"
#include "support/game_fixture.h"

namespace kwztest {

// KWZ_SOURCE_DIR is joined with the literal at compile time, so the schema is read from the source
// tree, not from the build folder.
std::string EditorSchemaPath() { return KWZ_SOURCE_DIR "/editor/schema/userdefined.sql"; }

std::string MakeEditorDatabase(const std::string& folder, const std::string& extraSql) {
    const std::string database = folder + "/userdefined.db";
    // Schema, fixture rows and extraSql run as one script, in that order, so extraSql can change
    // fixture rows.
    CreateEncryptedDatabase(database, ReadTextFile(EditorSchemaPath()) + "\n" +
                                          ReadFixtureFile("editor_rows.sql") + "\n" + extraSql);
    const std::string profile = folder + "/profile.ini";
    // The temporary stream is flushed and closed at the end of this statement, so the profile is
    // complete before the program is pointed at it.
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << folder << "\n\n[DATABASE]\nUSERDEFINED=userdefined.db\n";
    AfxGetApp()->SetProfilePath(profile.c_str());
    return database;
}

void ExecuteOn(const std::string& databasePath, const std::string& sql) {
    CDaoDatabase database;
    // Opened non-exclusive and writable with the same connect string the editor uses.
    database.Open(databasePath.c_str(), FALSE, FALSE, DatabaseConnectString());
    // dbFailOnError makes a failing statement throw instead of being skipped.
    for (const CString& statement : KWZSplitSqlScript(sql)) database.Execute(statement, dbFailOnError);
}

void ResetEditorDatabase(const std::string& databasePath) {
    CDaoDatabase database;
    database.Open(databasePath.c_str(), FALSE, FALSE, DatabaseConnectString());
    std::vector<CString> tables;
    // All names are gathered before any drop, so the table-def indices stay valid while they are
    // read.
    const int count = database.GetTableDefCount();
    for (int i = 0; i < count; ++i) {
        CDaoTableDefInfo info;
        database.GetTableDefInfo(i, info);
        tables.push_back(info.m_strName);
    }
    // A test may have made a view (its triggers go with it) in the place of a table.
    std::vector<CString> views;
    {
        CDaoRecordset rows(&database);
        rows.Open(dbOpenSnapshot, "SELECT name FROM sqlite_master WHERE type = 'view'", dbReadOnly);
        for (; !rows.IsEOF(); rows.MoveNext()) views.push_back(rows.GetFieldText("name"));
    }
    // Views are dropped before tables, then schema and fixture rows are rebuilt, all inside one
    // transaction.
    database.Execute("BEGIN", dbFailOnError);  // one commit for all: much faster
    for (const CString& view : views) database.Execute("DROP VIEW [" + view + "]", dbFailOnError);
    for (const CString& table : tables) database.Execute("DROP TABLE [" + table + "]", dbFailOnError);
    for (const CString& statement :
         KWZSplitSqlScript(ReadTextFile(EditorSchemaPath()) + "\n" + ReadFixtureFile("editor_rows.sql")))
        database.Execute(statement, dbFailOnError);
    database.Execute("COMMIT", dbFailOnError);
}

CString QueryText(const std::string& databasePath, const std::string& sql, const char* column) {
    CDaoDatabase database;
    database.Open(databasePath.c_str(), FALSE, FALSE, DatabaseConnectString());
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot, sql.c_str(), dbReadOnly);
    // A query that finds no row gives "<no row>" instead of throwing, so tests can compare it.
    return rows.IsEOF() ? CString("<no row>") : rows.GetFieldText(column);
}

CString StoredText(const std::string& databasePath, const std::string& table, LONG identifier, const char* column) {
    return QueryText(databasePath, "SELECT * FROM [" + table + "] WHERE [Identifier] = " + std::to_string(identifier),
                     column);
}

std::string StoredBytes(const std::string& databasePath, const std::string& table, LONG identifier,
                        const char* column) {
    // SQLite's hex() gives upper-case digits, e.g. "C3A9" for é in UTF-8.
    return QueryText(databasePath,
                     std::string("SELECT hex([") + column + "]) AS [Bytes] FROM [" + table +
                         "] WHERE [Identifier] = " + std::to_string(identifier),
                     "Bytes")
        .str();
}

void StoreBytes(const std::string& databasePath, const std::string& table, LONG identifier, const char* column,
                const std::string& hex) {
    // CAST of a blob literal to TEXT stores the bytes as they are, with no re-encoding, so invalid
    // UTF-8 can be planted.
    ExecuteOn(databasePath, "UPDATE [" + table + "] SET [" + column + "] = CAST(X'" + hex +
                                "' AS TEXT) WHERE [Identifier] = " + std::to_string(identifier) + ";");
}

void SuiteDatabase::Make() {
    m_dir = std::make_unique<TempDir>();
    m_database = MakeEditorDatabase(m_dir->Path());
    m_profile = AfxGetApp()->GetProfilePath().str();
}

void SuiteDatabase::Remove() {
    AfxDaoTerm();  // the cached connection lets the file go
    m_dir.reset();
}

void SuiteDatabase::Use(bool reset) const {
    // The profile is named again first, as a test may have pointed it elsewhere.
    AfxGetApp()->SetProfilePath(m_profile.c_str());
    if (reset) ResetEditorDatabase(m_database);
}

RecordDialogResult ScriptedDialogs::RunRecordDialog(const RecordDialogRequest& request) {
    // Every request is recorded, also when the script is used up and a default-constructed result
    // is returned.
    requests.push_back(request);
    if (m_answers.empty()) return RecordDialogResult{};
    // Answers are taken first-in, first-out; the action runs before the result goes back, as the
    // dialog's own writing would.
    Answer answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    if (answer.action) answer.action(request);
    return answer.result;
}

}  // namespace kwztest
