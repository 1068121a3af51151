// The user-defined database, opened by the name the profile gives it.
#include "records/editor_database.h"

#include "KWZUtilities.h"
#include "editor/editor_codes.h"
#include "platform/winapp.h"

bool OpenEditorDatabase(CDaoDatabase& database) {
    const CString file = AfxGetApp()->GetProfileString(PROFILE_DATABASE, EDITOR_DATABASE, "");
    return OpenDatabase(&database, GetDatabaseDir(file)) != FALSE;
}

bool EditorDatabaseOpens() {
    CDaoDatabase database;
    if (!OpenEditorDatabase(database)) return false;
    database.Close();
    return true;
}
