// The editor's test fixture.
#include "editor_fixture.h"

#include <fstream>

#include "platform/dao.h"
#include "platform/sql_script.h"
#include "platform/winapp.h"
#include "support/fixture_db.h"
#include "support/game_fixture.h"

namespace kwztest {

std::string EditorSchemaPath() { return KWZ_SOURCE_DIR "/editor/schema/userdefined.sql"; }

std::string MakeEditorDatabase(const std::string& folder, const std::string& extraSql) {
    const std::string database = folder + "/userdefined.db";
    CreateEncryptedDatabase(database, ReadTextFile(EditorSchemaPath()) + "\n" +
                                          ReadFixtureFile("editor_rows.sql") + "\n" + extraSql);
    const std::string profile = folder + "/profile.ini";
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << folder << "\n\n[DATABASE]\nUSERDEFINED=userdefined.db\n";
    AfxGetApp()->SetProfilePath(profile.c_str());
    return database;
}

void ExecuteOn(const std::string& databasePath, const std::string& sql) {
    CDaoDatabase database;
    database.Open(databasePath.c_str(), FALSE, FALSE, DatabaseConnectString());
    for (const CString& statement : KWZSplitSqlScript(sql)) database.Execute(statement, dbFailOnError);
}

RecordDialogResult ScriptedDialogs::RunRecordDialog(const RecordDialogRequest& request) {
    requests.push_back(request);
    if (m_answers.empty()) return RecordDialogResult{};
    Answer answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    if (answer.action) answer.action(request);
    return answer.result;
}

}  // namespace kwztest
