// The editor's test fixture: an encrypted user-defined database made from the editor's
// own schema and tests/fixtures/editor_rows.sql, a profile naming it, and a record-dialog
// runner that answers as a script says.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "editor/dialog_runner.h"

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

}  // namespace kwztest
