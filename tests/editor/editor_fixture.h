// The editor's test fixture: an encrypted user-defined database made from the editor's
// own schema and tests/fixtures/editor_rows.sql, a profile naming it, a test suite's
// share of one, a record-dialog runner and a file chooser that answer as a script says.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/dialog_runner.h"
#include "editor/dialogs/file_chooser.h"
#include "platform/wintypes.h"
#include "support/temp_dir.h"

namespace kwztest {

// The path of the editor's schema script in the source tree.
std::string EditorSchemaPath();

// In folder: makes "userdefined.db" from the schema, the fixture rows and extraSql,
// writes "profile.ini" with [FILE LOCATIONS] DATABASE = folder and [DATABASE]
// USERDEFINED = "userdefined.db", and points the running program's profile at it.
// Returns the database's path.
std::string MakeEditorDatabase(const std::string& folder, const std::string& extraSql = std::string());

// Runs SQL statements on a database made by MakeEditorDatabase.
void ExecuteOn(const std::string& databasePath, const std::string& sql);

// Puts a database made by MakeEditorDatabase back as it was made (without extraSql):
// every view and table is dropped and the schema and the fixture rows run again. Cheap,
// as the opened database is kept, so tests that write can share one database.
void ResetEditorDatabase(const std::string& databasePath);

// A column of the first row a query finds; "<no row>" when it finds none.
CString QueryText(const std::string& databasePath, const std::string& sql, const char* column);
// A column of the row of table whose [Identifier] is identifier; "<no row>" when none is.
CString StoredText(const std::string& databasePath, const std::string& table, LONG identifier, const char* column);
// The same column's bytes in hexadecimal ("C3A9"); and bytes so written put into it as a
// text, as another program may have stored them.
std::string StoredBytes(const std::string& databasePath, const std::string& table, LONG identifier,
                        const char* column);
void StoreBytes(const std::string& databasePath, const std::string& table, LONG identifier, const char* column,
                const std::string& hex);

// The editor database a test suite shares: made in a folder of its own when the suite
// starts, removed with the folder when it ends. Use() names it in the profile again (a
// test may have pointed the profile elsewhere) and, asked to, puts its rows back.
class SuiteDatabase {
public:
    void Make();
    void Remove();
    void Use(bool reset = false) const;
    const std::string& Path() const { return m_database; }
    // A file of the suite's folder.
    std::string File(const std::string& name) const { return m_dir->File(name); }

private:
    std::unique_ptr<TempDir> m_dir;
    std::string m_database;
    std::string m_profile;
};

// A record-dialog runner that keeps every request and answers with the next result of
// its script (IDCANCEL once the script is used up); an action may run first, as the
// dialog's own writing would.
class ScriptedDialogs : public IRecordDialogRunner {
public:
    struct Answer {
        RecordDialogResult result;
        std::function<void(const RecordDialogRequest&)> action;
    };
    void Push(RecordDialogResult result, std::function<void(const RecordDialogRequest&)> action = nullptr) {
        m_answers.push_back({result, std::move(action)});
    }
    RecordDialogResult RunRecordDialog(const RecordDialogRequest& request) override;

    std::vector<RecordDialogRequest> requests;

private:
    std::vector<Answer> m_answers;
};

// Answers every file choice with the path it is given (empty: the user chose none).
class ScriptedFileChooser : public IFileChooser {
public:
    CString ChooseFile(const CString& caption, const CString& folder, const CString& filter) override {
        asked.push_back({caption, folder, filter});
        return answer;
    }
    struct Question {
        CString caption, folder, filter;
    };
    CString answer;
    std::vector<Question> asked;
};

}  // namespace kwztest
